// A window of synchronous playback as a few values and a log of the commands it was given.
#pragma once

#include "module/Playback/Private/SynPlaybackMember.h"

#include <set>
#include <string>
#include <vector>

namespace DizidTest
{

class CFakeSynMember : public Dizid::CSynPlaybackMember
{
public:
    CFakeSynMember(long time, bool busy = true) : m_time(time), m_bBusy(busy) {}

    long GetOSDTime() const override { return m_time; }
    bool IsPlayback() const override { return m_bBusy; }
    int GetSpeedStep() const override { return m_speed; }

    bool StartPlayback(void*, long t) override
    {
        m_bBusy = true;
        m_time = t;
        return Log("start " + std::to_string(t));
    }
    bool SetPlaybackTime(long t) override
    {
        m_time = t;
        return Log("jump " + std::to_string(t));
    }
    bool Pause(bool pause) override
    {
        m_bPaused = pause;
        return Log(pause ? "pause" : "resume");
    }
    bool Fast() override { return Log("fast"); }
    bool Slow() override { return Log("slow"); }
    bool Normal() override { return Log("normal"); }
    bool Frame() override { return Log("frame"); }
    void SetSpeedTo(int step) override
    {
        m_speed = step;
        Log("speed " + std::to_string(step));
    }

    // Plays on for some seconds unless paused.
    void Advance(long seconds)
    {
        if (!m_bPaused && m_time != -1)
            m_time += seconds;
    }
    // The commands since the last call, then forgotten.
    std::vector<std::string> TakeCalls()
    {
        std::vector<std::string> calls;
        calls.swap(m_calls);
        return calls;
    }

    long m_time;
    bool m_bBusy;
    int m_speed = 0;
    bool m_bPaused = false;
    // Commands (as logged, without argument) that fail.
    std::set<std::string> m_failing;

private:
    bool Log(const std::string& call)
    {
        m_calls.push_back(call);
        return m_failing.count(call.substr(0, call.find(' '))) == 0;
    }

    std::vector<std::string> m_calls;
};

} // namespace DizidTest
