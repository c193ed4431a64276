#include "PreviewPlayDlg.h"

#include "PreviewPlayFrame.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/PreviewEx/PreviewChannel.h"
#include "module/PreviewEx/PreviewStream.h"
#include "module/Public/ClientCodes.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/PlaybackStarters.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/MainViewBusiness/PreviewServices.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/video/VideoSurface.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"

#include <QCloseEvent>
#include <QLayout>

#include <chrono>

using Dizid::CChannel;
using Dizid::CHandle;
using Dizid::CStream;

namespace
{
constexpr int s_nZeroChannelType = 2;
}

CPreviewPlayDlg::CPreviewPlayDlg(QWidget* parent)
    : CBaseDialog(parent, false), m_pChannelPreview(std::make_shared<Dizid::CPreviewChannel>())
{
    m_pFrame = new CPreviewPlayFrame(this);
    SetContentWnd(m_pFrame);
    if (QLayout* grid = GetSetUpUiWidget()->layout())
        grid->setContentsMargins(2, 0, 2, 4);
    setFixedSize(300, 275);
    SetTitle(tr("Preview"));
    SetShowCloseBtn(true);
}

CPreviewPlayDlg::~CPreviewPlayDlg()
{
    // The frame, deleted after, hands its engine over to this stop if it still runs.
    StopPreview();
}

void* CPreviewPlayDlg::GetPlayWndId() const
{
    return m_pFrame->VideoArea()->Handle();
}

void CPreviewPlayDlg::SetVideoUpdates(bool enabled)
{
    m_pFrame->VideoArea()->setUpdatesEnabled(enabled);
}

void CPreviewPlayDlg::StopPreview()
{
    // Leaving a link's last taker joins the link's worker, which may be waiting for the device.
    Dizid::CPreviewStream* camera = m_pFrame->PreviewEngine();
    if (!(camera && camera->IsPreviewing()) && !m_pChannelPreview->IsPreviewing() &&
        !m_pFrame->IsEngineBusy())
        return;
    m_pendingStop = m_pFrame->QueueEngineWork(
        [camera, channel = m_pChannelPreview]
        {
            if (camera && camera->IsPreviewing())
                camera->StopPreview();
            if (channel->IsPreviewing())
                channel->StopPreview();
        });
}

bool CPreviewPlayDlg::IsStopPending() const
{
    return m_pendingStop.valid() &&
           m_pendingStop.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void CPreviewPlayDlg::WaitForStop()
{
    if (!m_pFrame->IsEngineBusy())
        return;
    const std::shared_future<void> running = m_pFrame->LatestEngineWork();
    CBusyCall::Run(this, tr("Please wait..."), [running](const CBusyToken&) { running.wait(); });
}

bool CPreviewPlayDlg::StartPreview(CHandle<CStream>& camera)
{
    StopPreview();
    WaitForStop();
    if (!Mainview_LoginDevice(camera, this))
        return false;
    const bool started =
        g_VerifyPrivilege(Dizid::Right::Preview, camera, this, qDizid::NoPrivilegeAtRightBottom) &&
        Mainview_StartPreview(m_pFrame->PreviewEngine(), camera, GetPlayWndId(), this);
    SetVideoUpdates(started);
    return started;
}

bool CPreviewPlayDlg::MayPreviewChannel(const CHandle<CChannel>& channel)
{
    CHandle<Dizid::CGroup> group;
    CHandle<CStream> camera;
    if (Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->FindGroupAndStreamByChannelLSH(group, camera,
                                                                                        channel->GetLSH()))
        return g_VerifyPrivilege(Dizid::Right::Preview, camera, this, qDizid::NoPrivilegeAtRightBottom);
    Dizid::tagUserData user;
    const bool manager =
        Dizid::CSingleton<Dizid::CUserMgr>::Instance()->GetCurrentUserData(user) &&
        (user.Type == Dizid::tagUserData::SuperUser || user.Type == Dizid::tagUserData::Administrator);
    if (!manager)
        CBusinessInterfaceMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(
            qDizid::ConvertToUnicode(channel->GetName().c_str(), false) + " " +
                qDizid::NoPrivilegeText(Dizid::Right::Preview),
            this);
    return manager;
}

bool CPreviewPlayDlg::StartPreview(CHandle<CChannel>& channel)
{
    StopPreview();
    WaitForStop();
    try
    {
        if (channel.Empty() || !MayPreviewChannel(channel))
            return false;
        m_pChannelPreview->SetParams(channel->GetHostDeviceUserID(), channel->GetChannelNo(),
                                     channel->GetChannelType() == s_nZeroChannelType);
        const QString name = qDizid::ConvertToUnicode(channel->GetName().c_str(), false);
        Dizid::CPreviewChannel* engine = m_pChannelPreview.get();
        void* window = GetPlayWndId();
        const bool started = CBusyCall::Call<bool>(this, tr("Please wait..."),
                                                   [engine, window] { return engine->StartPreview(window); })
                                 .value_or(false);
        if (started)
        {
            SetVideoUpdates(true);
            return true;
        }
        SetVideoUpdates(false);
        CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo(m_pChannelPreview.get(), name,
                                                             tr("Preview failed!"), this);
        return false;
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

void CPreviewPlayDlg::ShowWnd()
{
    setWindowFlags(windowFlags() | Qt::Popup);
    show();
}

void CPreviewPlayDlg::closeEvent(QCloseEvent* event)
{
    StopPreview();
    emit ClosedSignal();
    CBaseDialog::closeEvent(event);
}
