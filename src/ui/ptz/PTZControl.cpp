#include "ui/ptz/PTZControl.h"
#include "ui/widgets/dialogs/busy/HandOver.h"

#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/PreviewEx/PTZCtrlStream.h"
#include "module/Public/HandleException.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/BusinessRelated/UserLogWriters.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>

using Dizid::CChannel;
using Dizid::CHandle;
using Dizid::CStream;

namespace
{

bool IsDirection(unsigned int cmd)
{
    return cmd >= DEZ_PTZ_UP && cmd <= DEZ_PTZ_DOWN_RIGHT;
}

// Commands that run from their start until their stop (a held key or button).
bool IsHeldCommand(unsigned int cmd)
{
    return IsDirection(cmd) || (cmd >= DEZ_PTZ_ZOOM_IN && cmd <= DEZ_PTZ_IRIS_CLOSE);
}

constexpr int kStopRetryMs = 1000;

QString Translate(const char* text)
{
    return QCoreApplication::translate("CPTZControl", text);
}

// The core's controller as the device side of a command layer.
bool SendToController(Dizid::CPTZCtrlStream& ctrl, const CPTZControl::tagRequest& r, uint64_t& lastError)
{
    using R = CPTZControl::tagRequest;
    bool ok = false;
    switch (r.kind)
    {
    case R::Control:
        ok = ctrl.Control(r.cmd, r.stop == 1, r.speed);
        break;
    case R::Preset:
        ok = ctrl.Preset(r.cmd, r.number);
        break;
    case R::Track:
        ok = ctrl.Track(r.cmd);
        break;
    case R::Cruise:
        ok = ctrl.Cruise(r.cmd, static_cast<unsigned char>(r.number), r.point, r.value);
        break;
    case R::GetCruise:
        ok = r.cruise != nullptr && ctrl.GetCruise(*r.cruise, static_cast<int>(r.number));
        break;
    case R::SelZoomIn:
    {
        DEZ_POINT_FRAME box = r.box;
        ok = ctrl.SelZoomIn(&box);
        break;
    }
    }
    if (!ok)
        lastError = ctrl.GetLastErrorCode();
    return ok;
}
} // namespace

struct CPTZControl::tagImpl
{
    tagImpl(QWidget* owner, PTZType kind) : noticeOwner(owner), type(kind)
    {
        worker.setMaxThreadCount(1);
        worker.setExpiryTimeout(-1);
    }
    ~tagImpl() { worker.waitForDone(); }

    bool Send(const tagRequest& request, uint64_t& lastError)
    {
        Sender replacement;
        {
            std::lock_guard<std::mutex> lock(senderMutex);
            replacement = sender;
        }
        if (replacement)
            return replacement(request, lastError);
        if (request.camera.Empty())
            return SendToController(ctrl, request, lastError);
        // Bound to its own camera: a rebinding meanwhile does not redirect it.
        Dizid::CPTZCtrlStream own;
        own.SetStream(request.camera);
        return SendToController(own, request, lastError);
    }

    // ---- stops owed to a camera --------------------------------------------------------

    static tagRequest StopRequest(const CHandle<CStream>& target, unsigned int cmd, int speed)
    {
        tagRequest request;
        request.kind = tagRequest::Control;
        request.cmd = cmd;
        request.stop = 1;
        request.speed = speed;
        request.camera = target;
        return request;
    }

    void TellWaiting(bool waiting) const
    {
        if (pendingHandler)
            pendingHandler(waiting);
    }

    void AddWaitingStop(const tagRequest& stop)
    {
        DropWaitingStops(stop.camera, false);
        const bool first = waitingStops.empty();
        waitingStops.push_back(stop);
        if (!retryTimer.isActive())
            retryTimer.start(kStopRetryMs);
        if (first)
            TellWaiting(true);
    }

    // A newer command for the camera supersedes the stops it was owed.
    void DropWaitingStops(const CHandle<CStream>& target, bool tell = true)
    {
        const bool had = !waitingStops.empty();
        waitingStops.erase(std::remove_if(waitingStops.begin(), waitingStops.end(),
                                          [&](const tagRequest& stop) { return stop.camera == target; }),
                           waitingStops.end());
        if (waitingStops.empty())
            retryTimer.stop();
        if (tell && had && waitingStops.empty())
            TellWaiting(false);
    }

    // One try of every owed stop at a time; one taken leaves the list.
    void RetryStops()
    {
        if (stopsInFlight > 0)
            return;
        for (const tagRequest& stop : waitingStops)
        {
            ++stopsInFlight;
            Post(stop,
                 [this, stop](bool ok, uint64_t)
                 {
                     --stopsInFlight;
                     if (!ok)
                         return;
                     g_WriteUserLog_PTZControl(stop.camera, stop.cmd, false);
                     const auto same = [&](const tagRequest& one)
                     { return one.camera == stop.camera && one.cmd == stop.cmd; };
                     const auto found = std::find_if(waitingStops.begin(), waitingStops.end(), same);
                     if (found == waitingStops.end())
                         return;
                     waitingStops.erase(found);
                     if (!waitingStops.empty())
                         return;
                     retryTimer.stop();
                     TellWaiting(false);
                 });
        }
    }

    // The answer reaches `after` on the UI thread, unless the layer is gone by then.
    void Post(const tagRequest& request, std::function<void(bool, uint64_t)> after)
    {
        worker.start(
            [this, request, after]
            {
                uint64_t lastError = 0;
                const bool ok = Send(request, lastError);
                CHandOver::Post(&receiver, [after, ok, lastError] { after(ok, lastError); });
            });
    }

    // Runs the work on the worker (after what is queued before it) behind the busy dialog.
    bool Wait(const std::function<bool()>& work)
    {
        const std::optional<bool> result =
            CBusyCall::Call<bool>(noticeOwner, Translate("Processing..."),
                                  [this, &work]
                                  {
                                      std::promise<bool> answer;
                                      std::future<bool> future = answer.get_future();
                                      worker.start([&answer, &work] { answer.set_value(work()); });
                                      return future.get();
                                  });
        return result.value_or(false);
    }

    using LogWriter = bool (*)(const CHandle<CStream>&, unsigned int);

    // One waited request: sent, then logged on success or told on refusal.
    bool RunWaited(const tagRequest& request, LogWriter log)
    {
        const CHandle<CStream> bound = camera;
        uint64_t lastError = 0;
        const bool ok = Wait([this, &request, &lastError] { return Send(request, lastError); });
        lastRefusal = ok ? 0u : static_cast<unsigned int>(lastError & 0xFFFFFFFFu);
        if (ok && log)
            log(bound, request.cmd);
        else if (!ok)
            ShowRefusal(bound, lastError, request);
        return ok;
    }

    void ShowRefusal(const CHandle<CStream>& target, uint64_t lastError, const tagRequest& request = {}) const
    {
        QString name;
        try
        {
            if (target.Empty())
                return;
            name = qDizid::ConvertToUnicode(target->GetName().c_str(), false);
        }
        catch (const Dizid::CHandleException&)
        {
            return;
        }
        CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance();
        if (notices == nullptr)
            return;
        // A device answers "operation failed" for a preset it does not hold: say that in words.
        if (request.kind == tagRequest::Preset && request.cmd == DEZ_PTZ_GOTO_PRESET &&
            (lastError & 0xFFFFFFFFu) == DEZ_ERR_OPERATION)
        {
            notices->ShowInfoAtRightBottomANDAddEvent(
                Translate("%1: preset %2 is not set on the camera.").arg(name).arg(request.number),
                noticeOwner);
            return;
        }
        notices->ShowLastErrorInfo(static_cast<unsigned int>(lastError >> 32),
                                   static_cast<unsigned int>(lastError & 0xFFFFFFFFu), name,
                                   Translate("controls PTZ failed."), noticeOwner);
    }

    QPointer<QWidget> noticeOwner;
    const PTZType type;
    CHandle<CStream> camera;
    unsigned int lastDirection = 0;
    int lastSpeed = -1;
    // The move or lens command started and not stopped yet (0: none).
    unsigned int heldCmd = 0;
    int heldSpeed = 0;
    std::vector<tagRequest> waitingStops; // each names its camera
    int stopsInFlight = 0;
    PendingHandler pendingHandler;
    QTimer retryTimer;
    unsigned int lastRefusal = 0;
    Dizid::CPTZCtrlStream ctrl;
    std::mutex senderMutex;
    Sender sender;
    QObject receiver;
    // Declared last: destroyed first, so nothing runs on the worker once the rest goes.
    QThreadPool worker;
};

CPTZControl::CPTZControl(QWidget* noticeOwner, PTZType type)
    : m_pImpl(std::make_unique<tagImpl>(noticeOwner, type))
{
    tagImpl* impl = m_pImpl.get();
    QObject::connect(&impl->retryTimer, &QTimer::timeout, &impl->receiver, [impl] { impl->RetryStops(); });
}

CPTZControl::~CPTZControl()
{
    // The last chance for what is owed: one more try each, waited for by the worker's end.
    m_pImpl->pendingHandler = nullptr;
    StopHeld();
    for (const tagRequest& stop : m_pImpl->waitingStops)
        m_pImpl->Post(stop, [](bool, uint64_t) {});
}

bool CPTZControl::SetControlHandle(const CHandle<CStream>& camera)
{
    if (m_pImpl->type != PTZTypeCamera)
        return false;
    if (camera == m_pImpl->camera)
        return true;
    StopHeld();
    CHandle<CStream> next = camera;
    if (!next.Empty() && StreamIsZeroChannel(next))
        next = CHandle<CStream>();
    m_pImpl->camera = next;
    m_pImpl->ctrl.SetStream(next);
    m_pImpl->lastDirection = 0;
    m_pImpl->lastSpeed = -1;
    return true;
}

CHandle<CStream> CPTZControl::GetHStream() const
{
    return m_pImpl->type == PTZTypeCamera ? m_pImpl->camera : CHandle<CStream>();
}

CHandle<CChannel> CPTZControl::GetHChannel() const
{
    try
    {
        const CHandle<CStream> camera = GetHStream();
        return camera.Empty() ? CHandle<CChannel>() : camera->GetChannel();
    }
    catch (const Dizid::CHandleException&)
    {
        return CHandle<CChannel>();
    }
}

bool CPTZControl::IsBound() const
{
    return m_pImpl->type == PTZTypeCamera && !m_pImpl->camera.Empty();
}

bool CPTZControl::MayControl() const
{
    CHandle<CStream> camera = m_pImpl->camera;
    return IsBound() && g_VerifyPrivilege_NoInfo(Dizid::Right::PtzControl, camera);
}

void CPTZControl::StopHeld()
{
    tagImpl& impl = *m_pImpl;
    if (impl.heldCmd == 0 || !IsBound())
        return;
    PTZControl(impl.heldCmd, 1, impl.heldSpeed);
}

void CPTZControl::SetPendingHandler(PendingHandler handler)
{
    m_pImpl->pendingHandler = std::move(handler);
}

bool CPTZControl::PTZControl(unsigned int cmd, unsigned int stop, int speed, Done done)
{
    const bool held = IsHeldCommand(cmd);
    // The stop of what this layer started always goes, whatever became of the right meanwhile.
    const bool endsHeld = held && stop == 1 && cmd == m_pImpl->heldCmd && IsBound();
    if (!endsHeld && !MayControl())
        return false;
    if (held)
    {
        m_pImpl->DropWaitingStops(m_pImpl->camera);
        m_pImpl->heldCmd = stop == 1 ? 0u : cmd;
        m_pImpl->heldSpeed = speed;
    }
    if (IsDirection(cmd) && stop != 1)
    {
        if (cmd == m_pImpl->lastDirection && speed == m_pImpl->lastSpeed)
        {
            if (done)
                done(true);
            return true;
        }
        m_pImpl->lastDirection = cmd;
        m_pImpl->lastSpeed = speed;
    }
    else
    {
        m_pImpl->lastDirection = 0;
        m_pImpl->lastSpeed = -1;
    }
    tagRequest request;
    request.kind = tagRequest::Control;
    request.cmd = cmd;
    request.stop = stop;
    request.speed = speed;
    const CHandle<CStream> camera = m_pImpl->camera;
    // A stop is owed to this camera whatever the layer is bound to by the time it goes.
    const bool owedStop = held && stop == 1;
    if (owedStop)
        request = tagImpl::StopRequest(camera, cmd, speed);
    tagImpl* impl = m_pImpl.get();
    impl->Post(request,
               [impl, camera, request, owedStop, done](bool ok, uint64_t lastError)
               {
                   if (ok)
                       g_WriteUserLog_PTZControl(camera, request.cmd, request.stop == 0);
                   else
                       impl->ShowRefusal(camera, lastError);
                   if (!ok && owedStop)
                       impl->AddWaitingStop(request);
                   if (done)
                       done(ok);
               });
    return true;
}

bool CPTZControl::PTZSelZoomIn(const DEZ_POINT_FRAME* box)
{
    if (box == nullptr || !MayControl())
        return false;
    tagRequest request;
    request.kind = tagRequest::SelZoomIn;
    request.box = *box;
    m_pImpl->Post(request, [](bool, uint64_t) {});
    return true;
}

bool CPTZControl::PTZPreset(unsigned int cmd, unsigned int presetNo)
{
    if (!MayControl())
        return false;
    tagRequest request;
    request.kind = tagRequest::Preset;
    request.cmd = cmd;
    request.number = presetNo;
    return m_pImpl->RunWaited(request, &g_WriteUserLog_PTZPreset);
}

unsigned int CPTZControl::LastRefusal() const
{
    return m_pImpl->lastRefusal;
}

bool CPTZControl::PTZTrack(unsigned int cmd)
{
    if (!MayControl())
        return false;
    tagRequest request;
    request.kind = tagRequest::Track;
    request.cmd = cmd;
    return m_pImpl->RunWaited(request, &g_WriteUserLog_PTZTrack);
}

bool CPTZControl::PTZCruise(unsigned int cmd, unsigned char route, unsigned char point, unsigned short value)
{
    return PTZCruiseSteps(route, point, {{cmd, value}}) == 1;
}

size_t CPTZControl::PTZCruiseSteps(unsigned char route, unsigned char point,
                                   const std::vector<tagCruiseStep>& steps)
{
    if (steps.empty() || !MayControl())
        return 0;
    const CHandle<CStream> camera = m_pImpl->camera;
    tagImpl& impl = *m_pImpl;
    size_t taken = 0;
    uint64_t lastError = 0;
    impl.Wait(
        [&]
        {
            for (const tagCruiseStep& step : steps)
            {
                tagRequest request;
                request.kind = tagRequest::Cruise;
                request.cmd = step.cmd;
                request.number = route;
                request.point = point;
                request.value = step.value;
                if (!impl.Send(request, lastError))
                    return false;
                ++taken;
            }
            return true;
        });
    for (size_t i = 0; i < taken; ++i)
        g_WriteUserLog_PTZCruise(camera, steps[i].cmd);
    if (taken < steps.size())
        impl.ShowRefusal(camera, lastError);
    return taken;
}

bool CPTZControl::GetPTZCruise(long route, DEZ_CRUISE_RET& record)
{
    if (!MayControl())
        return false;
    tagRequest request;
    request.kind = tagRequest::GetCruise;
    request.number = static_cast<unsigned int>(route);
    request.cruise = &record;
    return m_pImpl->RunWaited(request, nullptr);
}

bool CPTZControl::ChannelFlag(const CHandle<CChannel>& channel, std::atomic<bool> CChannel::*flag)
{
    try
    {
        return !channel.Empty() && (channel.operator->()->*flag).load();
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

void CPTZControl::SetChannelFlag(const CHandle<CChannel>& channel, std::atomic<bool> CChannel::*flag, bool on)
{
    try
    {
        if (!channel.Empty())
            (channel.operator->()->*flag).store(on);
    }
    catch (const Dizid::CHandleException&)
    {
    }
}

bool CPTZControl::Is3DPosition() const
{
    return ChannelFlag(GetHChannel(), &CChannel::m_3DPosition);
}
bool CPTZControl::Set3DPosition(bool on)
{
    SetChannelFlag(GetHChannel(), &CChannel::m_3DPosition, on);
    return true;
}
bool CPTZControl::IsLight() const
{
    return ChannelFlag(GetHChannel(), &CChannel::m_light);
}
bool CPTZControl::SetLight(bool on)
{
    SetChannelFlag(GetHChannel(), &CChannel::m_light, on);
    return true;
}
bool CPTZControl::IsWiper() const
{
    return ChannelFlag(GetHChannel(), &CChannel::m_wiper);
}
bool CPTZControl::SetWiper(bool on)
{
    SetChannelFlag(GetHChannel(), &CChannel::m_wiper, on);
    return true;
}
bool CPTZControl::IsAutoTurn() const
{
    return ChannelFlag(GetHChannel(), &CChannel::m_autoTurn);
}
bool CPTZControl::SetAutoTurn(bool on, int)
{
    SetChannelFlag(GetHChannel(), &CChannel::m_autoTurn, on);
    return true;
}
bool CPTZControl::IsRecordPattern() const
{
    return ChannelFlag(GetHChannel(), &CChannel::m_recordPattern);
}
bool CPTZControl::SetRecordPattern(bool on)
{
    SetChannelFlag(GetHChannel(), &CChannel::m_recordPattern, on);
    return true;
}
bool CPTZControl::IsRunPattern() const
{
    return ChannelFlag(GetHChannel(), &CChannel::m_runPattern);
}
bool CPTZControl::SetRunPattern(bool on)
{
    SetChannelFlag(GetHChannel(), &CChannel::m_runPattern, on);
    return true;
}

void CPTZControl::SetSender(Sender sender)
{
    std::lock_guard<std::mutex> lock(m_pImpl->senderMutex);
    m_pImpl->sender = std::move(sender);
}

void CPTZControl::WaitForWorker()
{
    m_pImpl->worker.waitForDone();
}
