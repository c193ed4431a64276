#include "ui/MainView/browser/DisplayPlayBackVideo.h"

#include "module/InfoMgr/FileMgr/FileMgr/FileMgr.h"
#include "module/Public/Singleton.h"
#include "ui/MainView/browser/MediaRows.h"

namespace
{
Dizid::CFileMgr& Files()
{
    return *Dizid::CSingleton<Dizid::CFileMgr>::Instance();
}

} // namespace

QString CDisplayPlayBackVideo::ThumbnailPath(const QString& clipPath)
{
    if (!clipPath.endsWith(QLatin1String(".mp4")))
        return clipPath;
    return clipPath.left(clipPath.size() - 4) + QStringLiteral(".jpg");
}

std::vector<CDisplayPicture::tagMediaRow> CDisplayPlayBackVideo::FindByGroup(qint64 begin, qint64 end) const
{
    std::vector<Dizid::tagClipFileData> rows;
    Files().FindClipFilesByGroup(rows, static_cast<time_t>(begin), static_cast<time_t>(end), m_hGroup);
    return qDizid::ToMediaRows(rows);
}

std::vector<CDisplayPicture::tagMediaRow> CDisplayPlayBackVideo::FindByCamera(qint64 begin, qint64 end,
                                                                              uint32_t camera) const
{
    std::vector<Dizid::tagClipFileData> rows;
    Files().FindClipFilesByStream(rows, static_cast<time_t>(begin), static_cast<time_t>(end), camera);
    return qDizid::ToMediaRows(rows);
}

bool CDisplayPlayBackVideo::DeleteRow(uint32_t lsh, uint64_t& errorCode) const
{
    if (Files().DelClipFile(lsh, true))
        return true;
    errorCode = Files().GetLastErrorCode();
    return false;
}

QString CDisplayPlayBackVideo::SizeLine(quint64 bytes) const
{
    const double mib = static_cast<double>(bytes) / 1048576.0;
    return tr("Size(MB):") + QString::number(mib < 0.01 ? 0.01 : mib, 'f', 2);
}
