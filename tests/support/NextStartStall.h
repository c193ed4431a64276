// Holds the start of a download's second file at a simulated device: when the downloader says
// its first file is done (on its worker, just before that start), the device stalls, so the
// start waits there for the answer until LetGo.  Tests order their steps by Held.
//
// Threads: Update on the downloader's worker; the rest on the test's thread.
#pragma once

#include "module/Playback/StreamDownloader.h"
#include "module/Public/Observer.h"
#include "support/StallProbe.h"

#include <atomic>
#include <string>

namespace DizidTest
{
class CNextStartStall : public Dizid::CObserver
{
public:
    CNextStartStall(const Dizid::Test::CDevSimProcess& sim, std::string device,
                    Dizid::CStreamDownloader& downloader)
        : m_sim(sim), m_device(std::move(device)), m_downloader(downloader)
    {
        RegisterWith(&m_downloader);
    }
    ~CNextStartStall() override
    {
        UnregisterWithAll();
        m_sim.Stall(m_device, 0);
    }
    CNextStartStall(const CNextStartStall&) = delete;
    CNextStartStall& operator=(const CNextStartStall&) = delete;

    void Update() override
    {
        if (m_downloader.GetState() == Dizid::CStreamDownloader::StateFileDone && !m_bStalled.exchange(true))
            m_sim.Stall(m_device, 20000);
    }
    // The second file's start reached the device and waits for its answer.
    bool Held() const { return m_bStalled.load() && HoldsStalledAnswer(m_sim, m_device); }
    void LetGo() { m_sim.Stall(m_device, 0); }

private:
    const Dizid::Test::CDevSimProcess& m_sim;
    const std::string m_device;
    Dizid::CStreamDownloader& m_downloader;
    std::atomic<bool> m_bStalled{false};
};
} // namespace DizidTest
