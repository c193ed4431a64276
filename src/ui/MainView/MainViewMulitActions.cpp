// The live-view page's actions on media and sound of the selected window, the camera tree's
// context-menu actions and the rule that keeps electronic zoom and 3D positioning apart.
#include "ui/MainView/MainViewMulit.h"

#include "module/Audio/Intercom/StreamVoiceIntercom.h"
#include "module/Audio/VoiceIntercom.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/ClientCodes.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/BusinessRelated/UserLogWriters.h"
#include "ui/MainView/MainViewContainer.h"
#include "ui/MainView/browser/DisplayPlayBackVideo.h"
#include "ui/MainViewBusiness/PreviewServices.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/models/views/MainviewGroupView.h"
#include "ui/ptz/PTZControlWnd.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/window/pages/CameraConfigLink.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/videowindows/StreamStateWnd.h"
#include "ui/widgets/base/ClientRestoreMgr.h"
#include "ui/widgets/base/UiSingleton.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

using Dizid::CHandle;
using Dizid::CStream;

namespace
{
CHandle<CStream> CameraByLsh(unsigned int lsh)
{
    CHandle<Dizid::CGroup> group;
    CHandle<CStream> camera;
    Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->FindGroupAndStream(group, camera, lsh);
    return camera;
}

Dizid::CStreamVoiceIntercom& Talk()
{
    return *Dizid::CSingleton<Dizid::CStreamVoiceIntercom>::Instance();
}
} // namespace

void CMainViewMulit::OnGroupMenuVoiceTalk(unsigned int uStreamLsh)
{
    CHandle<CStream> camera = CameraByLsh(uStreamLsh);
    VoiceTalk(camera);
}

void CMainViewMulit::VoiceTalk(CHandle<CStream>& camera)
{
    if (camera.Empty() ||
        !g_VerifyPrivilege(Dizid::Right::VoiceTalk, camera, this, qDizid::NoPrivilegeAtRightBottom))
        return;
    if (Talk().IsVoice(camera))
    {
        Talk().StopVoice(camera, false);
        g_WriteUserLog(Dizid::OpLog::StopVoiceTalk, camera);
        return;
    }
    // Opening the talk link waits on the device: on a worker while the window keeps painting.
    const CHandle<CStream> target = camera;
    if (!CBusyCall::Call<bool>(this, tr("Please wait..."), [target] { return Talk().StartVoice(target); })
             .value_or(false))
    {
        CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo(
            Dizid::CSingleton<Dizid::CVoiceIntercom>::Instance(), QString(),
            tr("Start voice talking failed."), this);
        return; // a talk that did not start is not logged as started
    }
    g_WriteUserLog(Dizid::OpLog::StartVoiceTalk, camera);
}

void CMainViewMulit::OnGroupMenuShowState(unsigned int uStreamLsh)
{
    ShowStreamState(CameraByLsh(uStreamLsh));
}

void CMainViewMulit::ShowStreamState(const CHandle<CStream>& camera)
{
    if (m_pStateWnd == nullptr && m_pContainer != nullptr)
        m_pContainer->StateWindow(); // asked for before the build made it
    if (m_pStateWnd == nullptr || camera.Empty())
        return;
    m_pStateWnd->SetHStream(camera);
    if (!m_pStateWnd->StartUpdate())
    {
        unsigned int module = 0, number = 0;
        m_pStateWnd->GetLastError(module, number);
        CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo(module, number, QString(),
                                                             tr("Get stream state failed."), this);
    }
    if (m_pContainer)
        m_pStateWnd->move(m_pContainer->GetStreamStatePos(this));
    m_pStateWnd->raise();
    m_pStateWnd->show();
}

void CMainViewMulit::OnGroupMenuShowConfig(unsigned int uStreamLsh)
{
    CHandle<CStream> camera = CameraByLsh(uStreamLsh);
    if (camera.Empty() ||
        !g_VerifyPrivilege(Dizid::Right::CameraConfig, camera, this, qDizid::NoPrivilegeAtRightBottom))
        return;
    qDizid::ShowCameraConfiguration(int(uStreamLsh));
    if (IsMainViewAndStreamConfigInSameFrame() && m_bFullScreen)
        ExitFullScreen();
}

bool CMainViewMulit::IsMainViewAndStreamConfigInSameFrame() const
{
    const ClientRestoreMgr& layout = *CUiSingleton<ClientRestoreMgr>::Instance();
    const int config = layout.FindValue(qDizid::struFrameTypeData::CameraConfiguration);
    const int page = layout.FindValue(ClientRestoreMgr::FrameType(m_iType));
    return (config >= 0 && config == page) || (config == -1 && page == 0);
}

void CMainViewMulit::OnGroupMenuCheckTime(unsigned int uStreamLsh)
{
    CHandle<CStream> camera = CameraByLsh(uStreamLsh);
    if (!camera.Empty() && CheckDeviceTime(camera, this))
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Synchronize time successful."), this, false);
}

// Electronic zoom and 3D positioning exclude each other.
void CMainViewMulit::OnOpen3DPos()
{
    if (m_pSelected == nullptr)
        return;
    m_pSelected->CloseEZoom();
    m_pSelected->SetPTZOpen(false);
}

void CMainViewMulit::OnOpenEZoom()
{
    if (m_pPTZWnd && m_pPTZWnd->isVisible())
        m_pPTZWnd->StopAutoPattern3DPos(false, false, true);
}

void CMainViewMulit::ShowSnapshotWnd(const QString& path)
{
    CBusinessInterfaceMgr::Instance()->ShowSnapshotAtScreenRightBottom(path, this);
}

void CMainViewMulit::SetGroupMenuTalkState(bool talking, unsigned int uStreamLsh)
{
    m_pGroupTree->SetTalkState(talking, uStreamLsh);
}

// ---- the file tool bar ---------------------------------------------------------------------------

namespace
{
// E-mail counts as set up unless every setting is still at its default.
bool IsEmailConfigured()
{
    Dizid::tagEmailData mail;
    Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetEmail(mail);
    return mail.SMTPAddr[0] != 0 || mail.SMTPUserName[0] != 0 || mail.SMTPPwd[0] != 0 ||
           mail.EmailFrom[0] != 0 || mail.EmailTo[0] != 0 || mail.SMTPPort != 25 || mail.IsSSL;
}
} // namespace

void CMainViewMulit::OnSaveBtnClicked()
{
    ShownBrowser()->SaveAs();
}

void CMainViewMulit::OnRemoveBtnClicked()
{
    ShownBrowser()->RemovePicture();
}

void CMainViewMulit::OnSendEmailBtnClicked()
{
    if (!Dizid::CSingleton<Dizid::CUserMgr>::Instance()->VerifyCurUserPermis(Dizid::Right::SendEmail, 0))
    {
        CBusinessInterfaceMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(tr("No email privilege."), this);
        return;
    }
    if (IsEmailConfigured())
    {
        ShownBrowser()->SendEmailWithFile();
        return;
    }
    if (CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to configure email?"), this) == 1)
        Dizid::CSingleton<CViewStoregeManager>::Instance()->ShowSystemOptionWidget(3);
}
