// The play controls of a player port's owner (CPlayStream, CPlaybackLocal), written once over the
// player port: pause, single frames, speed steps, B-frame skipping, the draw callback, the zoom
// and the time played, with the owner's error keeping.
//
// Owner derives from CPortControls<Owner> and befriends it; it has m_nPort, m_bPlaying, m_bPause,
// m_bOneByOne, m_nSpeed, m_nThrowBFrame, s_nMinSpeed, s_nMaxSpeed and ErrRefused, keeps its errors
// as a CBaseErrorCode, and hears of each control the player carried out through
// AfterControl(Control), called last.
// Threads: the owner's control thread.
// Errors: false with the owner's last error: (SubOwn, ErrRefused) not playing or at a speed limit,
// (SubPlayer, the player's error) the player refused.
#pragma once

#include "module/Playback/Private/PortControl.h"
#include "module/Public/ErrorMgr.h"
#include "platform/Vudove/Vudove.h"

#include <cstdint>

namespace Dizid
{
namespace PortControl
{

// What a control did, for the owner's notices.
enum class Control
{
    Paused,
    Resumed,
    FrameShown,
    SpeededUp,
    SlowedDown,
};

template <class Owner>
class CPortControls
{
public:
    bool Pause(bool pause)
    {
        Owner& owner = Self();
        if (!FailUnlessPlaying())
            return false;
        if (owner.m_bPause == pause)
            return true;
        // The flag follows the player: a refused pause leaves the picture moving.
        if (!RDX_Pause(owner.m_nPort, pause ? 1 : 0))
            return FailByPlayer();
        owner.m_bPause = pause;
        owner.AfterControl(pause ? Control::Paused : Control::Resumed);
        return true;
    }

    bool Frame()
    {
        Owner& owner = Self();
        if (!FailUnlessPlaying())
            return false;
        if (!RDX_OneByOne(owner.m_nPort))
            return FailByPlayer();
        owner.m_bPause = false;
        owner.m_bOneByOne = true;
        owner.AfterControl(Control::FrameShown);
        return true;
    }

    // One speed step up / down within s_nMinSpeed..s_nMaxSpeed; leaves a pause.
    bool Fast() { return StepSpeed(+1, Owner::s_nMaxSpeed, RDX_Fast, Control::SpeededUp); }
    bool Slow() { return StepSpeed(-1, Owner::s_nMinSpeed, RDX_Slow, Control::SlowedDown); }

    bool ThrowBFrame(unsigned int level)
    {
        Owner& owner = Self();
        if (!FailUnlessPlaying())
            return false;
        if (!RDX_ThrowBFrameNum(owner.m_nPort, level))
            return FailByPlayer();
        owner.m_nThrowBFrame = level;
        return true;
    }

    bool RegisterDrawFun(void (*draw)(int, void*, int), int user)
    {
        if (!FailUnlessPlaying())
            return false;
        return RDX_RegisterDrawFun(Self().m_nPort, draw, user) || FailByPlayer();
    }

    // Fractions of the picture; an empty rectangle shows the whole picture.
    bool SetDisplayRegion(float left, float top, float right, float bottom)
    {
        if (!FailUnlessPlaying())
            return false;
        return ApplyDisplayRegion(Self().m_nPort, left, top, right, bottom) || FailByPlayer();
    }

    // Seconds played, 0 when not playing.
    unsigned int GetPlayedTime() const
    {
        const Owner& owner = Self();
        return owner.m_bPlaying ? RDX_GetPlayedTime(owner.m_nPort) : 0;
    }

protected:
    CPortControls() = default;
    ~CPortControls() = default;

    bool Fail(CErrorMgr::ErrorMgrSubModule subModule, uint32_t number)
    {
        Self().SetLastErrorCode(CErrorMgr::CreateErrorCode(CErrorMgr::MainPlayback, subModule, number));
        return false;
    }
    bool FailByPlayer() { return Fail(CErrorMgr::SubPlayer, RDX_GetLastError(Self().m_nPort)); }
    bool FailUnlessPlaying() { return Self().m_bPlaying || Fail(CErrorMgr::SubOwn, Owner::ErrRefused); }

    // Steps the speed back to normal one step at a time; false when the player refused a step
    // (the stepping stops there instead of asking forever).
    bool StepToNormalSpeed()
    {
        const Owner& owner = Self();
        bool stepped = true;
        while (stepped && owner.m_nSpeed > 0)
            stepped = Slow();
        while (stepped && owner.m_nSpeed < 0)
            stepped = Fast();
        return stepped;
    }

private:
    Owner& Self() { return static_cast<Owner&>(*this); }
    const Owner& Self() const { return static_cast<const Owner&>(*this); }

    bool StepSpeed(int direction, int limit, int (*step)(int), Control done)
    {
        Owner& owner = Self();
        if (!FailUnlessPlaying())
            return false;
        if (direction > 0 ? owner.m_nSpeed >= limit : owner.m_nSpeed <= limit)
            return Fail(CErrorMgr::SubOwn, Owner::ErrRefused);
        if (!step(owner.m_nPort))
            return FailByPlayer();
        const int previous = owner.m_nSpeed.fetch_add(direction);
        ThrowBFramesAfterStep(owner.m_nPort, previous, owner.m_nSpeed, owner.m_nThrowBFrame);
        owner.m_bPause = false; // the player leaves a pause on a speed change
        owner.AfterControl(done);
        return true;
    }
};

} // namespace PortControl
} // namespace Dizid
