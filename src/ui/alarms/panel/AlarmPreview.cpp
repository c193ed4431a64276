#include "ui/alarms/panel/AlarmPreview.h"

#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/PreviewEx/PreviewStream.h"
#include "module/Public/ClientCodes.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/MainViewBusiness/PreviewStreamMgr.h"
#include "ui/PreviewPlayWnd/LiveWindowMark.h"
#include "ui/alarms/panel/AlarmModel.h"
#include "ui/alarms/panel/AlarmRoles.h"
#include "ui/video/VideoSurface.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BackgroundCall.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/dialogs/busy/HandOver.h"

#include "ui_AlarmPreview.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QVBoxLayout>

#include <chrono>
#include <ctime>
#include <vector>

using Dizid::CHandle;
using Dizid::CStream;

namespace
{
namespace Role = qDizid::AlarmRole;

// The first camera, in group order, that shows the channel; empty when none does.
CHandle<CStream> CameraOfChannel(unsigned int channelLSH)
{
    std::vector<CHandle<Dizid::CGroup>> groups;
    Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->GetAllGroups(groups);
    for (const auto& group : groups)
    {
        std::vector<CHandle<CStream>> cameras;
        try
        {
            group->GetAllStreams(cameras);
            for (const auto& camera : cameras)
            {
                if (!camera.Empty() && camera->GetChannelLSH() == channelLSH)
                    return camera;
            }
        }
        catch (const Dizid::CHandleException&)
        {
            continue; // a group or camera removed meanwhile
        }
    }
    return {};
}
} // namespace

CAlarmPreview::CAlarmPreview(unsigned int alarmId, CAlarmModel* model, QWidget* parent)
    : CBaseDialog(parent, false, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CAlarmPreviewClass>()),
      m_pBridge(std::make_unique<CPreviewStreamMgr>()), m_pPreview(m_pBridge->GetPreviewStream()),
      m_uAlarmId(alarmId), m_pAlarmModel(model)
{
    setFixedSize(453, 460);
    SetShowCloseBtn(true);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::WindowFlags(9));
    SetTitle(tr("Preview"));
    m_pUi->setupUi(GetSetUpUiWidget());
    // Alarm details name cameras and alarm inputs that devices chose: never read as markup.
    m_pUi->m_pInfoLable->setTextFormat(Qt::PlainText);
    m_pUi->m_pTypeLable->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(m_pUi->m_pPreviewFrame);
    layout->setContentsMargins(1, 1, 1, 1);
    m_pSurface = new qDizid::CVideoSurface(m_pUi->m_pPreviewFrame);
    layout->addWidget(m_pSurface);
    m_pMark = new CLiveWindowMark(m_pSurface);
    CLiveWindowMark* mark = m_pMark;
    connect(
        m_pBridge.get(), &CPreviewStreamMgr::UpdatePlayStateSig, mark,
        [mark](Dizid::CPreviewStream::StateType state, unsigned int) { mark->FollowPreviewState(state); },
        Qt::QueuedConnection);
    m_pUi->m_pPreviewFrame->setFocus();
    connect(m_pUi->m_pPreBtn, &QPushButton::clicked, this, &CAlarmPreview::OnPreBtnClicked);
    connect(m_pUi->m_pNextBtn, &QPushButton::clicked, this, &CAlarmPreview::OnNextBtnClicked);
    connect(m_pUi->m_pExitBtn, &QPushButton::clicked, this, &CBaseDialog::OnCloseBtnClicked);
    if (model != nullptr)
        connect(model, &CAlarmModel::SignalUpdateAlarm, this, &CAlarmPreview::OnUpdateState);
    OnUpdateState();
}

CAlarmPreview::~CAlarmPreview()
{
    StopShownPreview();
    if (!m_stop.valid() || m_stop.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        return;
    // The stop still runs: it keeps the bridge, a UI object freed on the UI thread afterwards.
    std::shared_ptr<CPreviewStreamMgr> bridge(
        m_pBridge.release(), [](CPreviewStreamMgr* left)
        { CHandOver::Post(QCoreApplication::instance(), [left] { delete left; }); });
    CBackgroundCall::Start([bridge, stop = m_stop] { stop.wait(); });
}

void CAlarmPreview::SetAlarmId(unsigned int alarmId)
{
    m_uAlarmId = alarmId;
    OnUpdateState();
}

CHandle<CStream> CAlarmPreview::GetStream() const
{
    return m_pPreview->GetStream();
}

bool CAlarmPreview::IsPreviewing() const
{
    // Stopped at once, while the engine's stop may still run.
    return !m_running.Empty() && m_pPreview->IsPreviewing();
}

QString CAlarmPreview::StateMarkText() const
{
    return m_pMark->Text();
}

void CAlarmPreview::OnUpdateState()
{
    if (m_pAlarmModel == nullptr || m_uAlarmId == 0)
    {
        m_pUi->m_pPreBtn->setEnabled(false);
        m_pUi->m_pNextBtn->setEnabled(false);
        m_uAlarmId = 0;
        return;
    }
    const QList<QModelIndex> cameras = m_pAlarmModel->GetValidPreviewIndexs();
    const auto idOf = [](const QModelIndex& cell) { return cell.data(Role::AlarmId).toUInt(); };
    m_pUi->m_pPreBtn->setEnabled(!cameras.isEmpty() && idOf(cameras.first()) < m_uAlarmId);
    m_pUi->m_pNextBtn->setEnabled(!cameras.isEmpty() && m_uAlarmId < idOf(cameras.last()));
    unsigned int channel = Dizid::INVALID_LSH;
    QString detail;
    QString caption;
    for (const QModelIndex& cell : cameras)
    {
        if (idOf(cell) == m_uAlarmId)
        {
            channel = cell.data(Role::ChannelLSH).toUInt();
            detail = cell.data(Role::Detail).toString();
            caption = cell.data(Role::Caption).toString();
            break;
        }
    }
    const CHandle<CStream> camera = CameraOfChannel(channel);
    if (camera.Empty())
        return;
    SetStream(camera);
    SetPreviewInfo(detail, caption);
}

void CAlarmPreview::OnPreBtnClicked()
{
    if (m_pAlarmModel == nullptr)
        return;
    const QList<QModelIndex> cameras = m_pAlarmModel->GetValidPreviewIndexs();
    unsigned int previous =
        cameras.isEmpty() ? Dizid::INVALID_LSH : cameras.last().data(Role::AlarmId).toUInt();
    unsigned int remembered = Dizid::INVALID_LSH;
    for (const QModelIndex& cell : cameras)
    {
        const unsigned int id = cell.data(Role::AlarmId).toUInt();
        if (id == m_uAlarmId)
        {
            previous = remembered;
            break;
        }
        remembered = id;
    }
    m_uAlarmId = previous;
    OnUpdateState();
}

void CAlarmPreview::OnNextBtnClicked()
{
    if (m_pAlarmModel == nullptr)
        return;
    const QList<QModelIndex> cameras = m_pAlarmModel->GetValidPreviewIndexs();
    unsigned int next = cameras.isEmpty() ? Dizid::INVALID_LSH : cameras.first().data(Role::AlarmId).toUInt();
    unsigned int remembered = Dizid::INVALID_LSH;
    for (auto cell = cameras.crbegin(); cell != cameras.crend(); ++cell)
    {
        const unsigned int id = cell->data(Role::AlarmId).toUInt();
        if (id == m_uAlarmId)
        {
            next = remembered;
            break;
        }
        remembered = id;
    }
    m_uAlarmId = next;
    OnUpdateState();
}

void CAlarmPreview::SetPreviewInfo(const QString& detail, const QString& caption)
{
    m_pUi->m_pInfoLable->setText(detail);
    m_pUi->m_pInfoLable->setToolTip(detail);
    m_pUi->m_pTypeLable->setText(caption);
}

void CAlarmPreview::SetStream(const CHandle<CStream>& camera)
{
    if (IsPreviewing() && m_pPreview->GetStream() == camera)
        return;
    StopShownPreview();
    if (!g_VerifyPrivilege(Dizid::Right::Preview, camera, this, qDizid::NoPrivilegeAtRightBottom))
        return;
    WaitForStop();
    m_pPreview->SetParem(camera);
    if (m_pPreview->StartPreview(m_pSurface->Handle()))
    {
        m_running = camera;
        WriteLog(camera, true);
    }
}

void CAlarmPreview::StopShownPreview()
{
    if (!m_running.Empty())
        WriteLog(m_running, false);
    m_running = CHandle<CStream>();
    if (!m_pPreview->IsPreviewing())
        return;
    Dizid::CPreviewStream* engine = m_pPreview;
    auto job = std::make_shared<std::packaged_task<void()>>(
        [engine, previous = m_stop]
        {
            // The stops keep their order.
            if (previous.valid())
                previous.wait();
            if (engine->IsPreviewing())
                engine->StopPreview();
        });
    m_stop = job->get_future().share();
    CBackgroundCall::Start([job] { (*job)(); });
}

void CAlarmPreview::WaitForStop()
{
    if (!m_stop.valid() || m_stop.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        return;
    const std::shared_future<void> running = m_stop;
    CBusyCall::Run(this, tr("Please wait..."), [running](const CBusyToken&) { running.wait(); });
}

void CAlarmPreview::WriteLog(const CHandle<CStream>& camera, bool start)
{
    try
    {
        const Dizid::tagStreamData data = camera->GetData();
        Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
            Dizid::INVALID_LSH, data.GroupLSH, data.LSH, time(nullptr),
            start ? Dizid::OpLog::StartPreview : Dizid::OpLog::StopPreview,
            qDizid::ConvertFromUnicodeQString(start ? tr("Start Preview") : tr("Stop Preview"), false),
            qDizid::CurrentUserLSH(), false, Dizid::INVALID_LSH, false, Dizid::INVALID_LSH);
    }
    catch (const Dizid::CHandleException&)
    {
        // the camera is gone: nothing to name in the log
    }
}

void CAlarmPreview::closeEvent(QCloseEvent* event)
{
    StopShownPreview();
    CBaseDialog::closeEvent(event);
}
