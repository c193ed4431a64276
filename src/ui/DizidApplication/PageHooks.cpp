#include "ui/DizidApplication/PageHooks.h"

#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/MainView/LiveViewHooks.h"
#include "ui/devices/AddDvrDialog.h"
#include "ui/devices/DeviceHooks.h"
#include "ui/devices/DeviceNotices.h"
#include "ui/devices/GuideDialog.h"
#include "ui/devicetools/SnapShotDialog.h"
#include "ui/import/GroupImport.h"
#include "ui/import/ImportGroupWidget.h"
#include "ui/import/ImportPages.h"
#include "ui/remotedevice/players/BasePlayWnd.h"
#include "ui/shell/title/TitleHooks.h"
#include "ui/shell/window/pages/BaseFrame.h"
#include "ui/users/logs/LogMediaHooks.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/message/SnapshotInfoWnd.h"

namespace
{
using DeviceHandle = Dizid::CHandle<Dizid::CDevice>;

qDizid::tagDeviceDialogResult RunDeviceDialog(const DeviceHandle& device, const QString& title,
                                              const QString& confirm, QWidget* parent)
{
    CAddDvrDialog dialog(device, parent);
    dialog.SetTitle(title);
    dialog.SetConfirmBtnText(confirm);
    qDizid::tagDeviceDialogResult result;
    result.accepted = dialog.exec() == QDialog::Accepted;
    if (!result.accepted)
        return result;
    result.batch = dialog.IsBatchAddMode();
    result.importToGroup = dialog.IsImportToGroup();
    result.device = device.Empty()
                        ? Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->FindDevice(dialog.GetDeviceLsh())
                        : device;
    return result;
}
// The clip browser's player: one local file player per browser, kept for later clips.
bool PlayClipInBrowser(const qDizid::tagLocalClip& clip, QWidget* browser)
{
    auto* player = browser->findChild<CBasePlayWnd*>(QString(), Qt::FindDirectChildrenOnly);
    if (player == nullptr)
        player = new CBasePlayWnd(browser, false);
    player->m_iDeviceLSH = clip.deviceLSH;
    player->m_iChannelLSH = -1;
    player->m_iGroupLSH = clip.groupLSH;
    player->m_iStreamLSH = clip.streamLSH;
    player->SetPlayFileName(qDizid::ConvertFromUnicodeQString(clip.path, false));
    player->show();
    return player->OnStartPlay() == 0;
}

// A log row's clip: the owner's one stand-alone file player, kept for later rows.
void PlayLogClip(QWidget* owner, const std::string& path, const CLogMediaHooks::tagCameraContext& camera)
{
    auto* player = owner->findChild<CBasePlayWnd*>(QString(), Qt::FindDirectChildrenOnly);
    if (player == nullptr)
        player = new CBasePlayWnd(owner, false);
    player->m_iDeviceLSH = static_cast<int>(camera.deviceLSH);
    player->m_iChannelLSH = static_cast<int>(camera.channelLSH);
    player->m_iGroupLSH = static_cast<int>(camera.groupLSH);
    player->m_iStreamLSH = static_cast<int>(camera.cameraLSH);
    player->SetPlayFileName(path);
    player->OnStartPlay();
    player->show();
}

// A log row's or a snapshot notice's picture: the owner's one picture viewer (it deletes itself
// when closed), or a window of its own for a notice raised for no window.
void ShowSnapshotViewer(QWidget* owner, const QString& path)
{
    auto* viewer =
        owner != nullptr ? owner->findChild<SnapShotDialog*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (viewer == nullptr)
        viewer = new SnapShotDialog(owner);
    viewer->SetSnapFile(path);
    viewer->show();
}
} // namespace

void InstallPageHooks()
{
    qDizid::CDeviceHooks::Import = &qDizid::ImportDeviceIntoItsGroup;
    qDizid::CDeviceNotices::InstallRemoteConfigSink();
    qDizid::CImportHooks::DeviceDialog = &RunDeviceDialog;
    qDizid::CLiveViewHooks::PlayClip = &PlayClipInBrowser;
    CLogMediaHooks::PlayClip = &PlayLogClip;
    CLogMediaHooks::ShowSnapshot = &ShowSnapshotViewer;
    CSnapshotInfoWnd::SetViewerOpener(&ShowSnapshotViewer);
    // The title bar's "Open Video File": the stand-alone player, which opens its own files. The
    // other viewers belong to other subsystems: kept as they were.
    const auto others = qDizid::CTitleHooks::CreateViewer;
    qDizid::CTitleHooks::CreateViewer = [others](qDizid::CTitleHooks::ViewerKind kind,
                                                 QWidget* parent) -> QWidget*
    {
        if (kind == qDizid::CTitleHooks::FilePlayer)
            return new CBasePlayWnd(parent, true);
        return others ? others(kind, parent) : nullptr;
    };
    CGuideDialog::CreateGroupEditor = [](QWidget* parent) -> QWidget*
    { return new CImportGroupWidget(parent); };
    CGuideDialog::CreateImportPage = [](QWidget* parent) -> QWidget*
    { return qDizid::CreateImportPage(parent); };
}
