// The tag side of a window's instant playback: quick and named tags at the time shown, and the
// tag download dialog.
#include "InstantPlayback.h"

#include "PreviewPlayWnd.h"
#include "PreviewWndPage.h"
#include "RemoteSearchDownLoad.h"
#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Playback/PlaybackRemote.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/timewidgets/chart/LineEditDialog.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"

#include <QDateTime>

bool CInstantPlayback::CanAddTag()
{
    if (!IsPlaybacking())
        return false;
    if (Engine()->m_downloader.IsDownloading())
    {
        qDizid::NoticeToast(tr("Please stop download first."), PageWidget());
        return false;
    }
    return true;
}

void CInstantPlayback::InsertTag(const std::string& name)
{
    Dizid::CPlaybackRemote* engine = Engine();
    // The device stores the tag and answers: off the UI thread.
    const bool stored =
        CBusyCall::Call<bool>(PageWidget(), tr("Please wait..."),
                              [engine, name] { return engine->InsertLabelFile(name) != nullptr; })
            .value_or(false);
    if (!stored)
    {
        CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo(Engine(), QString(), tr("Add tag failed!"),
                                                             PageWidget());
        return;
    }
    m_pSearch->ReStartSearch();
    if (IsSelectedWindow())
        m_pWnd->GetMainviewWnd()->UpdateBottomState();
}

void CInstantPlayback::OnSlotQuickAddTag()
{
    if (CanAddTag())
        InsertTag(std::string());
}

void CInstantPlayback::OnSlotCustomAddTag()
{
    if (!CanAddTag())
        return;
    CLineEditDialog dialog(PageWidget());
    dialog.SetTitle(tr("Add Custom Tag"));
    dialog.SetTagTime(QDateTime::fromSecsSinceEpoch(Engine()->m_player.GetOSDTime())
                          .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    connect(&dialog, &CLineEditDialog::SignalSaveInput, this, &CInstantPlayback::OnSlotSaveTag);
    const bool paused = Engine()->m_player.Port().IsPaused();
    Engine()->Pause(true);
    dialog.exec();
    Engine()->Pause(paused);
}

void CInstantPlayback::OnSlotSaveTag(const QString& str)
{
    InsertTag(CLineEditDialog::DeviceBytes(str).toStdString());
}

void CInstantPlayback::OnSlotDownLoadTag()
{
    m_pWnd->SingleClick();
    PlaybackFileList tags;
    m_pSearch->GetTagFiles(tags);
    if (!m_pDownload)
    {
        const bool flowControl =
            Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance()->IsSupportDownloadTag(
                GetPreviewStreamDeviceType());
        m_pDownload = new CRemoteSearchDownLoad(PageWidget(), flowControl);
    }
    if (!Engine()->m_downloader.IsDownloading())
    {
        m_bTagListShown = true;
        m_pDownload->SetTitle(tr("Files download") + "(" + GetGroupStreamName(Camera(), QStringLiteral(" ")) +
                              ")");
        m_pDownload->SetDownloadFiles(tags, Engine());
    }
    m_pDownload->show();
    m_pDownload->raise();
}

void CInstantPlayback::OnUpdateDownLoadTag()
{
    if (!m_bTagListShown)
        return;
    PlaybackFileList tags;
    m_pSearch->GetTagFiles(tags);
    if (m_pDownload && !Engine()->m_downloader.IsDownloading())
        m_pDownload->SetDownloadFiles(tags, Engine());
}

void CInstantPlayback::OnCloseDownload()
{
    delete m_pDownload;
}

CRemoteSearchDownLoad* CInstantPlayback::DownloadDialog() const
{
    return m_pDownload;
}
