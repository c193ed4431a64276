#include "BasePreviewPlayFrame.h"

#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Public/ClientCodes.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/MainViewBusiness/PreviewStreamMgr.h"
#include "ui/MainViewBusiness/SoundTalkMgr.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BackgroundCall.h"
#include "ui/widgets/dialogs/busy/HandOver.h"

#include <QCoreApplication>
#include <QCursor>

#include <chrono>

using Dizid::CHandle;
using Dizid::CStream;

CBasePreviewPlayFrame::CBasePreviewPlayFrame(QWidget* parent)
    : QFrame(parent), m_pPreviewMgr(std::make_unique<CPreviewStreamMgr>()),
      m_pTalkMgr(std::make_unique<CSoundTalkMgr>(this))
{
}

CBasePreviewPlayFrame::~CBasePreviewPlayFrame()
{
    m_pTalkMgr->StopVoiceTalk(GetHStream());
    if (m_pPreviewMgr && IsEngineBusy())
        HandOverEngine();
    m_pPreviewMgr.reset();
    m_pTalkMgr.reset();
}

std::shared_future<void> CBasePreviewPlayFrame::QueueEngineWork(std::function<void()> work)
{
    // Pooled threads: the live view's 64 windows may all wait at once.
    auto job = std::make_shared<std::packaged_task<void()>>(
        [previous = m_engineWork, work = std::move(work)]
        {
            // The work of one frame keeps its order.
            if (previous.valid())
                previous.wait();
            work();
        });
    m_engineWork = job->get_future().share();
    CBackgroundCall::Start([job] { (*job)(); });
    return m_engineWork;
}

bool CBasePreviewPlayFrame::IsEngineBusy() const
{
    return m_engineWork.valid() &&
           m_engineWork.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void CBasePreviewPlayFrame::HandOverEngine(const std::function<void(Dizid::CPreviewStream*)>& first)
{
    // The bridge is a UI object: freed on the UI thread once the worker let go of it.
    std::shared_ptr<CPreviewStreamMgr> bridge(
        m_pPreviewMgr.release(), [](CPreviewStreamMgr* left)
        { CHandOver::Post(QCoreApplication::instance(), [left] { delete left; }); });
    QueueEngineWork(
        [bridge, first]
        {
            Dizid::CPreviewStream* engine = bridge->GetPreviewStream();
            if (first)
                first(engine);
            if (engine->IsPreviewing())
                engine->StopPreview();
        });
}

Dizid::CPreviewStream* CBasePreviewPlayFrame::PreviewEngine() const
{
    return m_pPreviewMgr ? m_pPreviewMgr->GetPreviewStream() : nullptr;
}

CHandle<CStream> CBasePreviewPlayFrame::GetHStream() const
{
    Dizid::CPreviewStream* engine = PreviewEngine();
    if (!engine || !engine->IsPreviewing())
        return {};
    return engine->GetStream();
}

bool CBasePreviewPlayFrame::IsMouseInWnd() const
{
    return rect().contains(mapFromGlobal(QCursor::pos()));
}

void CBasePreviewPlayFrame::SetVoiceTalkState(Dizid::CStreamVoiceIntercom::StateType state,
                                              unsigned int streamId)
{
    emit SignalUpdateTalkState(state, streamId);
}

void CBasePreviewPlayFrame::SetPreviewRecordFinishFile()
{
    Dizid::CPreviewStream* engine = PreviewEngine();
    if (!engine)
        return;
    const Dizid::tagClipFileData clip = engine->m_lastClip;
    if (clip.LSH == Dizid::INVALID_LSH)
        return;
    CHandle<Dizid::CGroup> group;
    CHandle<CStream> camera;
    if (!Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->FindGroupAndStream(group, camera, clip.StreamLSH))
        return;
    try
    {
        auto* log = Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance();
        const uint32_t user = qDizid::CurrentUserLSH();
        const uint32_t groupKey = group->GetLSH();
        const uint32_t cameraKey = camera->GetLSH();
        log->AddOperationLog(Dizid::INVALID_LSH, groupKey, cameraKey, clip.FileStartTime,
                             Dizid::OpLog::StartPreviewRecord, tr("Start Preview Record").toStdString(), user,
                             false, Dizid::INVALID_LSH, false, Dizid::INVALID_LSH);
        log->AddOperationLog(Dizid::INVALID_LSH, groupKey, cameraKey, clip.FileStopTime,
                             Dizid::OpLog::StopPreviewRecord, tr("Stop Preview Record").toStdString(), user,
                             false, Dizid::INVALID_LSH, true, clip.LSH);
    }
    catch (const Dizid::CHandleException&)
    {
        return;
    }
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
        qDizid::ConvertToUnicode(clip.FilePath, false), this, true);
}
