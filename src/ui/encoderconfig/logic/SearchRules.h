// What the Log and Files pages decide without a device: the name the log export is written
// under, the backup requests of the ticked record files and pictures, and the picture list's
// texts.
#pragma once

#include "module/Playback/PictureFile.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qDizid::EncoderSearch
{
constexpr int s_nMostRecordBackup = 20;
constexpr int s_nMostPictureBackup = 50;
// Device type whose log entries carry no description worth showing.
constexpr int s_nNoLogDescriptionType = 2301;

// The chosen export path with ".xml" appended unless it holds ".xml" somewhere already (case
// counts); empty stays empty.
QString LogExportPath(const QString& chosen);

// How a selection for a backup stands: ticked counts every ticked row, the request holds the
// first `most` of them.
enum class Selection
{
    Fits,
    None,
    TooMany,
};
Selection JudgeSelection(int ticked, int most);

struct tagRecordBackup
{
    tagDEZ_BACKUP_NAME_PARAM request{};
    int ticked = 0;
    int64_t totalMB = 0; // each file's whole mebibytes, rounded down
};
tagRecordBackup RecordBackup(const std::vector<DEZ_FINDDATA_V30>& ticked);

struct tagPictureBackup
{
    tagDEZ_BACKUP_PICTURE_PARAM request{};
    int ticked = 0;
    int64_t totalKB = 0; // each picture's whole kibibytes, rounded down
};
tagPictureBackup PictureBackup(const std::vector<const Dizid::CPictureFile*>& ticked);

// The picture's time as the device keeps it (local); all zero for a negative time.
DEZ_TIME PictureDeviceTime(long time);
// The list's texts: "%Y-%m-%d %H:%M:%S" in local time ("0000-00-00 00:00:00" before 1970),
// and the size in whole kibibytes, at least 1, as "%dK".
QString PictureTimeText(long time);
QString PictureSizeText(uint32_t bytes);
} // namespace qDizid::EncoderSearch
