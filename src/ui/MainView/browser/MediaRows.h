// Catalogue rows of local snapshots and clips as the browsers show them (texts in Unicode).
#pragma once

#include "ui/MainView/browser/DisplayPicture.h"
#include "ui/widgets/base/Helper.h"

#include <vector>

namespace qDizid
{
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
        item.FileSize = row.FileSize;
        media.push_back(item);
    }
    return media;
}
} // namespace qDizid
