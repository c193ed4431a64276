#include "ui/encoderconfig/logic/SearchRules.h"

#include <QDateTime>

#include <algorithm>
#include <cstring>

namespace qDizid::EncoderSearch
{
namespace
{
// Copies text into a field of width bytes, always leaving its terminating zero.
void CopyTerminated(char* field, size_t width, const std::string& text)
{
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), std::min(text.size(), width - 1));
}
} // namespace

QString LogExportPath(const QString& chosen)
{
    if (chosen.isEmpty() || chosen.contains(QLatin1String(".xml")))
        return chosen;
    return chosen + QLatin1String(".xml");
}

Selection JudgeSelection(int ticked, int most)
{
    if (ticked == 0)
        return Selection::None;
    return ticked > most ? Selection::TooMany : Selection::Fits;
}

tagRecordBackup RecordBackup(const std::vector<DEZ_FINDDATA_V30>& ticked)
{
    tagRecordBackup backup;
    for (const DEZ_FINDDATA_V30& file : ticked)
    {
        if (backup.ticked < s_nMostRecordBackup)
        {
            backup.request.fileList[backup.ticked] = file;
            backup.totalMB += int64_t(file.fileSize >> 20);
        }
        ++backup.ticked;
    }
    backup.request.fileCount = uint32_t(std::min(backup.ticked, s_nMostRecordBackup));
    return backup;
}

DEZ_TIME PictureDeviceTime(long time)
{
    if (time < 0)
        return DEZ_TIME{};
    const QDateTime local = QDateTime::fromSecsSinceEpoch(time);
    return DEZ_TIME{uint32_t(local.date().year()),   uint32_t(local.date().month()),
                    uint32_t(local.date().day()),    uint32_t(local.time().hour()),
                    uint32_t(local.time().minute()), uint32_t(local.time().second())};
}

tagPictureBackup PictureBackup(const std::vector<const Dizid::CPictureFile*>& ticked)
{
    tagPictureBackup backup;
    for (const Dizid::CPictureFile* picture : ticked)
    {
        if (backup.ticked < s_nMostPictureBackup && picture != nullptr)
        {
            tagDEZ_BACKUP_PICTURE_ENTRY& entry = backup.request.pictureList[backup.ticked];
            CopyTerminated(entry.pictureName, sizeof entry.pictureName, picture->m_strName);
            entry.pictureTime = PictureDeviceTime(picture->m_tTime);
            entry.pictureSize = picture->m_dwFileSize;
            // The card number's place ends at byte 132 of the entry; the rest stays zero.
            CopyTerminated(entry.cardNumber, 40, picture->m_strCardNum);
            backup.totalKB += int64_t(picture->m_dwFileSize >> 10);
        }
        ++backup.ticked;
    }
    backup.request.pictureCount = uint32_t(std::min(backup.ticked, s_nMostPictureBackup));
    return backup;
}

QString PictureTimeText(long time)
{
    if (time < 0)
        return QStringLiteral("0000-00-00 00:00:00");
    return QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString PictureSizeText(uint32_t bytes)
{
    return QStringLiteral("%1K").arg(std::max(1u, unsigned(bytes >> 10)));
}
} // namespace qDizid::EncoderSearch
