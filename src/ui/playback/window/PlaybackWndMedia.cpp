// Snapshot, clip recording, download dialog and sound of a playback window.
#include "module/Audio/SoundControler.h"
#include "module/Playback/PlaybackRemote.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/DiskSpace.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/playback/download/PlaybackDownLoad.h"
#include "ui/playback/logic/PlaybackWidgetPrivate.h"
#include "ui/playback/tags/PlaybackEditTag.h"
#include "ui/playback/window/PlaybackWnd.h"
#include "ui/playback/window/PlaybackWndPrivate.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/widgets/controls/VolumeButton.h"
#include "ui/widgets/dialogs/events/PlaybackRemoteEvent.h"

#include <QAction>
#include <QToolButton>

void CPlaybackWnd::ReportDiskCode(int code)
{
    if (code != 0)
        Notice(Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(unsigned(code)), true);
}

bool CPlaybackWnd::HasSpace(int code)
{
    ReportDiskCode(code);
    return code == 0;
}

Dizid::CPlaybackRemote* CPlaybackWnd::PermittedRemote(Dizid::Right::Code permission, const QString& refusal)
{
    Dizid::CPlaybackRemote* remote = RemoteWithCamera();
    if (remote == nullptr)
        return nullptr;
    if (g_VerifyPrivilege(permission, remote->GetStream(), this, qDizid::NoPrivilegeSilent))
        return remote;
    Notice(CameraName() + " " + refusal);
    return nullptr;
}

void CPlaybackWnd::OnSnapshot()
{
    OnSelectedThis();
    Dizid::CPlaybackRemote* remote =
        PermittedRemote(Dizid::Right::Snapshot, tr("No remote snapshot privilege."));
    if (remote == nullptr || !HasSpace(CheckSnapshotSpace(QString())))
        return;
    if (!remote->Snapshot())
    {
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
            notices->ShowLastErrorInfo(remote, CameraName(), tr("Snapshot failed."), this);
        return;
    }
    const Dizid::tagSnapshotFileData picture = remote->GetSnapshotFile();
    WriteOperationLog(Dizid::OpLog::PlaybackSnapshot, tr("Remote Capture"), picture.CreateTime, picture.LSH);
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowSnapshotAtScreenRightBottom(QString::fromLocal8Bit(picture.FilePath), this);
}

void CPlaybackWnd::OnRecord()
{
    OnSelectedThis();
    Dizid::CPlaybackRemote* remote =
        PermittedRemote(Dizid::Right::RemoteRecord, tr("No remote record privilege."));
    if (remote == nullptr || !HasSpace(CheckVedioSpace(QString())))
        return;
    if (remote->m_player.IsClipping())
    {
        remote->m_player.StopClips();
        return;
    }
    if (!remote->StartClips())
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
            notices->ShowLastErrorInfo(remote, CameraName(), tr("start recording failed."), this);
}

void CPlaybackWnd::SetRecordLook(bool recording)
{
    const QString text = recording ? tr("Stop Recording") : tr("Start Recording");
    const QIcon icon(recording ? ":/images/MainView/Preview/Recording.png"
                               : ":/images/MainView/Preview/record.png");
    m_pRecordBtn->setIcon(icon);
    m_pRecordBtn->setText(text);
    m_pRecordBtn->setToolTip(text);
    m_pRecordAction->setIcon(icon);
    m_pRecordAction->setText(text);
    m_pRecordAction->setToolTip(text);
}

void CPlaybackWnd::OnClipSaved(const qDizid::CPlaybackRemoteEvent& event)
{
    // The player stored the clip in the catalogue; the notification carries its row and key.
    WriteOperationLog(Dizid::OpLog::StopPlaybackRecord, tr("Remote Stop Recording"), time(nullptr), ~0u,
                      event.GetClipFile().LSH);
    const QString path = QString::fromLocal8Bit(event.GetClipFile().FilePath);
    if (!path.isEmpty())
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
            notices->ShowInformationAtScreenRightBottom(path, this, true);
}

void CPlaybackWnd::OnDownLoad()
{
    OnSelectedThis();
    Dizid::CPlaybackRemote* remote =
        PermittedRemote(Dizid::Right::DownloadRemoteFile, tr("No remote download privilege."));
    if (remote == nullptr)
        return;
    if (m_pDownLoadDlg == nullptr)
    {
        m_pDownLoadDlg = new CPlaybackDownLoad(m_pWidgetPrivate, int(m_uWndId), this);
        connect(m_pDownLoadDlg, &CPlaybackDownLoad::SignalBeginDownLoad, this, &CPlaybackWnd::OnSetDownState);
    }
    m_pDownLoadDlg->SetDownLoadTitle(m_strWndName + m_strGroupName + " " + m_strCameraName);
    m_pDownLoadDlg->InitDownloadFiles();
    m_pDownLoadDlg->show();
}

void CPlaybackWnd::OnSetDownState()
{
    disconnect(this, &CPlaybackWnd::SignalPlaybackDownLoadEvent, nullptr, nullptr);
    // Already on the UI thread (the window re-emits there), in notification order.
    if (m_pDownLoadDlg != nullptr)
        connect(this, &CPlaybackWnd::SignalPlaybackDownLoadEvent, m_pDownLoadDlg,
                &CPlaybackDownLoad::OnPlaybackRemoteEvent);
}

void CPlaybackWnd::OnOpenVoice()
{
    OnSelectedThis();
    Dizid::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
        return;
    if (remote->m_player.Port().HasSound())
        remote->m_player.Port().CloseSound();
    else if (!remote->OpenSound())
        ShowError();
}

void CPlaybackWnd::SetSoundLook(bool open)
{
    const QString text = open ? tr("Close Sound") : tr("Open Sound");
    const QIcon icon(open ? ":/images/public/Volume/OpenSound.png" : ":/images/public/Volume/CloseSound.png");
    m_pSoundBtn->setIcon(icon);
    m_pSoundBtn->setToolTip(text);
    m_pSoundAction->setIcon(icon);
    m_pSoundAction->setText(text);
    m_pSoundAction->setToolTip(text);
    m_pWidgetPrivate->SetVoiceState(m_uWndId, open);
    if (!open)
        return;
    if (CVolumeButton* volume = m_pPrivate->VolumeButton(); volume != nullptr && IsSelectedWindow())
        volume->SetVolumeValue(Dizid::CSingleton<Dizid::CSoundControler>::Instance()->GetVolume());
}
