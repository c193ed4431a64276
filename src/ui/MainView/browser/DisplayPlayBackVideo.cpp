#include "ui/MainView/browser/DisplayPlayBackVideo.h"

#include "module/InfoMgr/FileMgr/FileMgr/FileMgr.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/MainView/LiveViewHooks.h"
#include "ui/MainView/browser/MediaRows.h"
#include "ui/pictures/PicDataModel.h"
#include "ui/pictures/PicLabelList.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/base/Helper.h"

#include <QDebug>

#include <algorithm>

namespace
{
Dizid::CFileMgr& Files()
{
    return *Dizid::CSingleton<Dizid::CFileMgr>::Instance();
}

} // namespace

CDisplayPlayBackVideo::CDisplayPlayBackVideo(QWidget* parent) : CDisplayPicture(parent)
{
    connect(m_pPicList, &CPicLabelList::SignalLabelDbClicked, this, &CDisplayPlayBackVideo::OnLabelDbClicked);
}

void CDisplayPlayBackVideo::OnLabelDbClicked(uint uLsh)
{
    if (m_listPicLsh.contains(uLsh))
        PlayLocalFile(uLsh);
}

bool CDisplayPlayBackVideo::PlayLocalFile(unsigned int id)
{
    CDataItem* item = m_pPicDataModel->GetItem(id);
    if (item == nullptr)
        return false;
    const uint32_t rowKey = item->GetData(KeyRow).toUInt();
    Dizid::tagClipFileData row;
    if (!Files().FindClipFileByLSH(row, rowKey))
    {
        qDebug() << "FindClipFileByLSH faild: Lsh=" << rowKey;
        return false;
    }
    qDizid::tagLocalClip clip;
    clip.streamLSH = static_cast<int>(row.StreamLSH);
    if (!GetLSHByStream(clip.groupLSH, clip.deviceLSH, clip.streamLSH))
    {
        qDebug() << "GetLSHByStream faild: uStreamLSH=" << row.StreamLSH;
        return false;
    }
    // The catalogue's own path: what the thumbnail was made from, never a name built here.
    clip.path = qDizid::ConvertToUnicode(row.FilePath, false);
    if (!qDizid::CLiveViewHooks::PlayClip)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("This program has no player for local clips; the clip cannot be played."), this, false);
        return false;
    }
    return qDizid::CLiveViewHooks::PlayClip(clip, this);
}

QString CDisplayPlayBackVideo::ThumbnailPath(const QString& clipPath)
{
    if (!clipPath.endsWith(QLatin1String(".mp4")))
        return clipPath;
    return clipPath.left(clipPath.size() - 4) + QStringLiteral(".jpg");
}

QString CDisplayPlayBackVideo::ThumbnailOf(const tagMediaRow& row) const
{
    // The picture the catalogue names sits beside the clip, but its name may differ from the
    // clip's (a name already taken when the recording ended).
    if (row.Picture.isEmpty())
        return ThumbnailPath(row.FilePath);
    const int slash = static_cast<int>(
        std::max(row.FilePath.lastIndexOf(QLatin1Char('/')), row.FilePath.lastIndexOf(QLatin1Char('\\'))));
    return row.FilePath.left(slash + 1) + row.Picture;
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
