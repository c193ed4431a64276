// Records the notifications of a stream player, for its tests (any thread).
#pragma once

#include "module/Playback/StreamPlayer.h"
#include "support/WaitFor.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <vector>

namespace DizidTest
{

class CStreamPlayerRecorder : public Dizid::CObserver
{
public:
    explicit CStreamPlayerRecorder(Dizid::CStreamPlayer& player) : m_player(player) { RegisterWith(&player); }
    ~CStreamPlayerRecorder() override { UnregisterWithAll(); }

    void Update() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.push_back(m_player.GetState());
    }
    std::vector<int> States()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_states;
    }
    int Count(int state)
    {
        const std::vector<int> states = States();
        return static_cast<int>(std::count(states.begin(), states.end(), state));
    }
    bool Saw(int state) { return Count(state) > 0; }
    bool WaitFor(int state, std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        return DizidTest::WaitFor([&] { return Saw(state); }, limit);
    }

private:
    Dizid::CStreamPlayer& m_player;
    std::mutex m_mutex;
    std::vector<int> m_states;
};

} // namespace DizidTest
