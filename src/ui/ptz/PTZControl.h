// The PTZ command layer between a PTZ panel and the core's PTZ controller: one camera at a time,
// repeated direction starts absorbed, a refusal told to the user, the operation log written after
// success, and the camera's PTZ state flags (kept on its channel, shared by every panel).
//
// Threads: every public operation on the UI thread.  No device call runs there: moves, lens and
// switch commands (PTZControl, PTZSelZoomIn) go in order to the layer's own worker and return at
// once; their answer comes back on the UI thread through `done`.  Presets, patterns and patrols
// wait for the device's answer on the same worker behind the busy dialog (CBusyCall) over the
// notice owner, so the window keeps painting and the panel cannot be used meanwhile.
// Rights: every command needs the PTZ-control right (PtzControl) on the bound camera; without it the
// command is not sent and the result is false (the caller tells the user, if it wants to).
#pragma once

#include "module/Public/Handle.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace Dizid
{
class CChannel;
class CStream;
} // namespace Dizid

// Kind of a PTZ panel; every holder makes PTZTypeCamera, a panel of another kind never binds.
enum PTZType
{
    PTZTypeCamera = 0,
    PTZTypeOther = 1,
};

class CPTZControl
{
public:
    // The device's answer to a command sent without waiting; runs on the UI thread.
    using Done = std::function<void(bool accepted)>;

    // One request as the worker hands it to the device (what tests may replace).
    struct tagRequest
    {
        enum Kind
        {
            Control,
            Preset,
            Track,
            Cruise,
            GetCruise,
            SelZoomIn,
        };
        Kind kind = Control;
        unsigned int cmd = 0;
        unsigned int stop = 0;
        int speed = 0;
        unsigned int number = 0; // preset number, patrol route
        unsigned char point = 0;
        unsigned short value = 0;
        DEZ_POINT_FRAME box{};
        DEZ_CRUISE_RET* cruise = nullptr; // filled by GetCruise
        // The camera a stop is owed to when it is no longer (or not surely) the bound one.
        Dizid::CHandle<Dizid::CStream> camera;
    };
    // Called on the UI thread when stops that did not reach their camera start or stop waiting.
    using PendingHandler = std::function<void(bool waiting)>;
    // Runs on the worker; true when the device took the request.  `lastError` gets the 64-bit
    // error of a refusal (module code high, number low).
    using Sender = std::function<bool(const tagRequest& request, uint64_t& lastError)>;

    // One patrol command of a sequence (PTZCruiseSteps).
    struct tagCruiseStep
    {
        unsigned int cmd;
        unsigned short value;
    };

    CPTZControl(QWidget* noticeOwner, PTZType type);
    ~CPTZControl();
    CPTZControl(const CPTZControl&) = delete;
    CPTZControl& operator=(const CPTZControl&) = delete;

    // False for a kind other than PTZTypeCamera.  A zero-channel camera binds an empty handle.
    // Binding another camera forgets the last direction; binding the same one changes nothing.
    bool SetControlHandle(const Dizid::CHandle<Dizid::CStream>& camera);
    Dizid::CHandle<Dizid::CStream> GetHStream() const;
    Dizid::CHandle<Dizid::CChannel> GetHChannel() const;
    // Kind PTZTypeCamera and a camera that still exists.
    bool IsBound() const;
    // The PTZ-control right on the bound camera (false when unbound).
    bool MayControl() const;

    // A move, lens or switch command (Dudizavu PTZ numbers), speed brought into 1-7 by the core.
    // False when unbound or without the right; true when sent, or absorbed as a repeat of the
    // running direction start (then `done` runs with true).
    // A move never outlives its key: the stop of a held move or lens command is sent also when
    // the layer is rebound, unbound or destroyed (StopHeld), and a stop the device did not take
    // (a dropped link) is sent again every second until it is taken or a newer command for that
    // camera is given.
    bool PTZControl(unsigned int cmd, unsigned int stop, int speed, Done done = {});
    // Sends the stop of the move or lens command held now, if any.
    void StopHeld();
    void SetPendingHandler(PendingHandler handler);
    // Sends the box; false when unbound or without the right.  No notice.
    bool PTZSelZoomIn(const DEZ_POINT_FRAME* box);

    // Waited for; the device's answer (false also when unbound, without the right or cancelled).
    bool PTZPreset(unsigned int cmd, unsigned int presetNo);
    // The device's error number of the last waited command it refused (0 after a success).
    unsigned int LastRefusal() const;
    bool PTZTrack(unsigned int cmd);
    bool PTZCruise(unsigned int cmd, unsigned char route, unsigned char point, unsigned short value);
    bool GetPTZCruise(long route, DEZ_CRUISE_RET& record);
    // Patrol commands of one point, each sent only after the one before was taken, in one wait;
    // how many were taken.  Each taken step is logged; the first refusal is told.
    size_t PTZCruiseSteps(unsigned char route, unsigned char point, const std::vector<tagCruiseStep>& steps);

    // The channel's PTZ state flags: false without a channel; setters do nothing then.
    bool Is3DPosition() const;
    bool Set3DPosition(bool on);
    bool IsLight() const;
    bool SetLight(bool on);
    bool IsWiper() const;
    bool SetWiper(bool on);
    bool IsAutoTurn() const;
    bool SetAutoTurn(bool on, int unused = 0);
    bool IsRecordPattern() const;
    bool SetRecordPattern(bool on);
    bool IsRunPattern() const;
    bool SetRunPattern(bool on);

    // One flag of a channel named directly (an answer arriving after a rebinding): false without
    // channel; the setter then does nothing.
    static bool ChannelFlag(const Dizid::CHandle<Dizid::CChannel>& channel,
                            std::atomic<bool> Dizid::CChannel::*flag);
    static void SetChannelFlag(const Dizid::CHandle<Dizid::CChannel>& channel,
                               std::atomic<bool> Dizid::CChannel::*flag, bool on);

    // Replaces the device side (tests); an empty sender restores the core's controller.
    void SetSender(Sender sender);
    // Waits until the worker has sent everything handed to it so far; the answers reach `done`
    // at a later turn of the event loop (tests).
    void WaitForWorker();

private:
    struct tagImpl;
    std::unique_ptr<tagImpl> m_pImpl;
};
