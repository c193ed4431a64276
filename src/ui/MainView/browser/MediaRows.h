// Catalogue rows of local snapshots and clips as the browsers show them (texts in Unicode).
#pragma once

#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"
#include "module/InfoMgr/DataProcess/SnapshotFileDataProcess.h"
#include "ui/MainView/browser/DisplayPicture.h"
#include "ui/widgets/base/Helper.h"

#include <vector>

namespace qDizid
{
inline QString PictureOf(const Dizid::tagSnapshotFileData&)
{
    return QString();
}

inline QString PictureOf(const Dizid::tagClipFileData& row)
{
    return ConvertToUnicode(row.Picture, false);
}

template <typename Row>
std::vector<CDisplayPicture::tagMediaRow> ToMediaRows(const std::vector<Row>& rows)
{
    std::vector<CDisplayPicture::tagMediaRow> media;
    media.reserve(rows.size());
    for (const Row& row : rows)
    {
        CDisplayPicture::tagMediaRow item;
        item.LSH = row.LSH;
        item.StreamLSH = row.StreamLSH;
        item.CreateTime = static_cast<qint64>(row.CreateTime);
        item.FileName = ConvertToUnicode(row.FileName, false);
        item.FilePath = ConvertToUnicode(row.FilePath, false);
        item.Picture = PictureOf(row);
        item.FileSize = row.FileSize;
        media.push_back(item);
    }
    return media;
}
} // namespace qDizid
