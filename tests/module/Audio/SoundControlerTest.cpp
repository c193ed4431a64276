// The sound controller: one owner at a time, hand-over order, one volume, and
// calls from several threads at once.
#include "module/Audio/SoundControler.h"
#include "module/Public/Observer.h"
#include "platform/Vudove/Vudove.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

using namespace Dizid;

namespace
{
// Records the controller's state on every notification.
class CRecorder : public CObserver
{
public:
    explicit CRecorder(CSoundControler& controler) : m_controler(controler) {}
    ~CRecorder() override { UnregisterWithAll(); }

    void Update() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.push_back(m_controler.GetState());
    }
    std::vector<int> States()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_states;
    }

private:
    CSoundControler& m_controler;
    std::mutex m_mutex;
    std::vector<int> m_states;
};

class CPlayerPort
{
public:
    CPlayerPort() { EXPECT_NE(RDX_GetPort(&m_port), 0); }
    ~CPlayerPort() { RDX_FreePort(m_port); }
    operator int() const { return m_port; }

private:
    int m_port = -1;
};

// A port number nobody holds.
int FreedPortNumber()
{
    int port = -1;
    EXPECT_NE(RDX_GetPort(&port), 0);
    RDX_FreePort(port);
    return port;
}

class SoundControlerTest : public ::testing::Test
{
protected:
    CSoundControler m_controler; // a controller of its own; the player's output is shared
    CRecorder m_watcher{m_controler};
    CRecorder m_first{m_controler};
    CRecorder m_second{m_controler};
    CPlayerPort m_port1;
    CPlayerPort m_port2;

    void SetUp() override { m_watcher.RegisterWith(&m_controler); }
    void TearDown() override
    {
        m_controler.CloseSound(&m_first);
        m_controler.CloseSound(&m_second);
    }
};
} // namespace

// A second owner takes the sound: the first hears "closed" and leaves, then "opened" follows.
TEST_F(SoundControlerTest, OpeningForASecondPortHandsTheSoundOver)
{
    ASSERT_TRUE(m_controler.OpenSound(m_port1, &m_first));
    EXPECT_TRUE(m_controler.IsSoundOpened(&m_first));
    EXPECT_TRUE(m_controler.IsRegisterObserver(&m_first));
    EXPECT_EQ(RDX_GetSoundPort(), static_cast<int>(m_port1));

    ASSERT_TRUE(m_controler.OpenSound(m_port2, &m_second));
    EXPECT_EQ(m_watcher.States(), (std::vector<int>{2, 3, 2}));
    EXPECT_EQ(m_first.States(), (std::vector<int>{2, 3}));
    EXPECT_EQ(m_second.States(), (std::vector<int>{2}));
    EXPECT_FALSE(m_controler.IsRegisterObserver(&m_first));
    EXPECT_TRUE(m_controler.IsRegisterObserver(&m_second));
    EXPECT_FALSE(m_controler.IsSoundOpened(&m_first));
    EXPECT_TRUE(m_controler.IsSoundOpened(&m_second));
    EXPECT_EQ(m_controler.GetSoundPort(), static_cast<int>(m_port2));
    EXPECT_EQ(RDX_GetSoundPort(), static_cast<int>(m_port2));

    ASSERT_TRUE(m_controler.CloseSound(&m_second));
    EXPECT_EQ(m_watcher.States(), (std::vector<int>{2, 3, 2, 3}));
    EXPECT_FALSE(m_controler.IsRegisterObserver(&m_second));
    EXPECT_EQ(m_controler.GetSoundPort(), -1);
    EXPECT_EQ(RDX_GetSoundPort(), -1);
}

TEST_F(SoundControlerTest, ClosingByAnotherObserverChangesNothing)
{
    EXPECT_TRUE(m_controler.CloseSound(&m_first)); // nothing plays
    ASSERT_TRUE(m_controler.OpenSound(m_port1, &m_first));
    EXPECT_TRUE(m_controler.CloseSound(&m_second));
    EXPECT_TRUE(m_controler.CloseSound(nullptr));
    EXPECT_TRUE(m_controler.IsSoundOpened(&m_first));
    EXPECT_EQ(RDX_GetSoundPort(), static_cast<int>(m_port1));
    EXPECT_EQ(m_watcher.States(), (std::vector<int>{2}));
}

// One volume for all: applied to each newly opened port, announced to all but the caller.
TEST_F(SoundControlerTest, VolumeIsKeptAppliedAndAnnouncedToOthers)
{
    EXPECT_EQ(m_controler.GetVolume(), 32767);
    ASSERT_TRUE(m_controler.OpenSound(m_port1, &m_first));
    EXPECT_EQ(RDX_GetVolume(), 32767);

    m_controler.SetVolume(32767, &m_first);
    EXPECT_EQ(m_watcher.States(), (std::vector<int>{2})); // same volume: nothing

    m_controler.SetVolume(1000, &m_first);
    EXPECT_EQ(m_controler.GetVolume(), 1000);
    EXPECT_EQ(RDX_GetVolume(), 1000);
    EXPECT_EQ(m_watcher.States(), (std::vector<int>{2, 1}));
    EXPECT_EQ(m_first.States(), (std::vector<int>{2})); // not told of its own change
    EXPECT_TRUE(m_controler.IsRegisterObserver(&m_first));

    ASSERT_TRUE(m_controler.CloseSound(&m_first));
    m_controler.SetVolume(2000, nullptr); // also without a port
    EXPECT_EQ(RDX_GetVolume(), 2000);
    ASSERT_TRUE(m_controler.OpenSound(m_port2, &m_second));
    EXPECT_EQ(RDX_GetVolume(), 2000);
}

TEST_F(SoundControlerTest, FailedOpenLeavesNoPortPlayingAndSaysWhy)
{
    ASSERT_TRUE(m_controler.OpenSound(m_port1, &m_first));
    EXPECT_FALSE(m_controler.OpenSound(FreedPortNumber(), &m_second));
    CErrorMgr::ErrorMgrSubModule subModule = CErrorMgr::SubOwn;
    uint32_t number = 0;
    m_controler.GetLastError(subModule, number);
    EXPECT_EQ(subModule, CErrorMgr::SubPlayer);
    EXPECT_EQ(number, static_cast<uint32_t>(RDX_ERR_NO_PORT));
    EXPECT_EQ(m_first.States(), (std::vector<int>{2, 3})); // the old owner's sound stays stopped
    EXPECT_FALSE(m_controler.IsSoundOpened(&m_second));
    EXPECT_FALSE(m_controler.IsRegisterObserver(&m_second));
    EXPECT_EQ(m_controler.GetSoundPort(), -1);
    EXPECT_EQ(RDX_GetSoundPort(), -1);

    EXPECT_FALSE(m_controler.OpenSound(-1, &m_first));
    EXPECT_FALSE(m_controler.OpenSound(m_port1, nullptr));
    m_controler.GetLastError(subModule, number);
    EXPECT_EQ(subModule, CErrorMgr::SubOwn);
    EXPECT_EQ(number, 0u);
}

// UI-like and engine-like threads open, close and turn the volume at once; each
// owner must see its sound opened and closed strictly in turn, and in the end at
// most one owner has it, the same one the player plays.
TEST(SoundControlerThreads, CallsFromSeveralThreadsAtOnceStayConsistent)
{
    CSoundControler controler;
    constexpr int kOwners = 4;
    constexpr int kRounds = 300;
    std::vector<std::unique_ptr<CRecorder>> owners;
    std::vector<std::unique_ptr<CPlayerPort>> ports;
    for (int i = 0; i < kOwners; ++i)
    {
        owners.push_back(std::make_unique<CRecorder>(controler));
        ports.push_back(std::make_unique<CPlayerPort>());
    }
    CRecorder watcher(controler);
    watcher.RegisterWith(&controler);

    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < kOwners; ++i)
    {
        threads.emplace_back(
            [&, i]
            {
                while (!go)
                    std::this_thread::yield();
                for (int round = 0; round < kRounds; ++round)
                {
                    controler.OpenSound(*ports[i], owners[i].get());
                    {
                        // As an owner does: only while it holds the sound.
                        CSoundControler::CHandOverLock handOver(controler);
                        if (controler.IsSoundOpened(owners[i].get()))
                            controler.SetVolume(static_cast<unsigned short>(round), owners[i].get());
                    }
                    if (round % 3 == 0)
                        controler.CloseSound(owners[i].get());
                }
            });
    }
    go = true;
    for (int round = 0; round < kRounds; ++round) // the "UI thread"
    {
        controler.SetVolume(static_cast<unsigned short>(40000 + round), nullptr);
        controler.GetVolume();
        controler.GetSoundPort();
    }
    for (std::thread& thread : threads)
        thread.join();

    int holders = 0;
    for (int i = 0; i < kOwners; ++i)
    {
        // Each owner hears: SoundOpened ... SoundClosed, strictly alternating; volume
        // changes of others may come in between.
        bool open = false;
        for (int state : owners[i]->States())
        {
            if (state == CSoundControler::SoundOpened)
            {
                EXPECT_FALSE(open) << "owner " << i;
                open = true;
            }
            else if (state == CSoundControler::SoundClosed)
            {
                open = false;
            }
        }
        const bool holds = controler.IsSoundOpened(owners[i].get());
        EXPECT_EQ(holds, controler.IsRegisterObserver(owners[i].get())) << "owner " << i;
        if (holds)
        {
            ++holders;
            EXPECT_EQ(controler.GetSoundPort(), static_cast<int>(*ports[i]));
            EXPECT_EQ(RDX_GetSoundPort(), static_cast<int>(*ports[i]));
        }
    }
    EXPECT_LE(holders, 1);
    if (holders == 0)
    {
        EXPECT_EQ(RDX_GetSoundPort(), -1);
    }
    EXPECT_EQ(RDX_GetVolume(), controler.GetVolume());
    for (int i = 0; i < kOwners; ++i)
        controler.CloseSound(owners[i].get());
}
