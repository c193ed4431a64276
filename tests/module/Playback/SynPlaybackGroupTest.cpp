// Synchronous playback's rules on fake windows: the catch-up pass, the suspension by command, the
// group commands, and adding a window while the group runs.
#include "FakeSynMember.h"

#include "module/Playback/Private/SynPlaybackGroup.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Dizid;
using DizidTest::CFakeSynMember;
using Calls = std::vector<std::string>;

namespace
{
class SynPlaybackGroupTest : public ::testing::Test
{
protected:
    // Members with these times on screen, added while the group is stopped.
    void Given(std::initializer_list<long> times)
    {
        for (long t : times)
        {
            m_members.push_back(std::make_unique<CFakeSynMember>(t));
            m_group.Add(m_members.back().get(), nullptr, false);
        }
    }
    CFakeSynMember& M(std::size_t i) { return *m_members[i]; }
    void AdvanceAll(long seconds)
    {
        for (auto& m : m_members)
            m->Advance(seconds);
    }
    void ForgetCalls()
    {
        for (auto& m : m_members)
            m->TakeCalls();
    }

    CSynPlaybackGroup m_group;
    std::vector<std::unique_ptr<CFakeSynMember>> m_members;
};
} // namespace

// 100, 101, 104: the third waits, the slowest is resumed, the second is left alone; the third waits
// while the others advance and resumes in the first pass where the slowest shows 104.
TEST_F(SynPlaybackGroupTest, StepPausesWindowThreeSecondsAheadUntilSlowestCatchesUp)
{
    Given({100, 101, 104, -1});
    m_group.Step();
    EXPECT_EQ(M(0).TakeCalls(), Calls{"resume"});
    EXPECT_EQ(M(1).TakeCalls(), Calls{});
    EXPECT_EQ(M(2).TakeCalls(), Calls{"pause"});
    EXPECT_EQ(M(3).TakeCalls(), Calls{}) << "a window without a picture is left alone";

    for (int pass = 0; pass < 3; ++pass)
    {
        AdvanceAll(1);
        m_group.Step();
        EXPECT_TRUE(M(2).m_bPaused) << "pass " << pass;
        EXPECT_EQ(M(2).m_time, 104);
    }
    EXPECT_EQ(M(0).m_time, 103);
    AdvanceAll(1); // slowest shows 104
    ForgetCalls();
    m_group.Step();
    EXPECT_EQ(M(2).TakeCalls(), Calls{"resume"});
    EXPECT_FALSE(M(2).m_bPaused);
    EXPECT_EQ(M(3).TakeCalls(), Calls{});
}

// Windows started far apart come within the allowed lead and stay there.
TEST_F(SynPlaybackGroupTest, StepsKeepWindowsWithinTheLead)
{
    Given({1000, 1010, 1003, 1001});
    for (int pass = 0; pass < 30; ++pass)
    {
        m_group.Step();
        AdvanceAll(1);
    }
    long lo = M(0).m_time, hi = lo;
    for (auto& m : m_members)
    {
        lo = std::min(lo, m->m_time);
        hi = std::max(hi, m->m_time);
    }
    EXPECT_LT(hi - lo, CSynPlaybackGroup::s_lMaxLead);
    EXPECT_EQ(lo, 1030) << "the slowest window never waits";
}

// While the windows are paused or stepped by command, the pass leaves them alone, until a resume,
// normal speed or a jump; a speed step keeps the suspension.
TEST_F(SynPlaybackGroupTest, SuspensionByCommandStopsTheCatchUp)
{
    struct tagCase
    {
        const char* name;
        bool (*suspend)(CSynPlaybackGroup&);
        bool (*other)(CSynPlaybackGroup&);
        bool endsSuspension;
    };
    const tagCase cases[] = {
        {"pause, resume", [](CSynPlaybackGroup& g) { return g.Pause(true); },
         [](CSynPlaybackGroup& g) { return g.Pause(false); }, true},
        {"pause, normal", [](CSynPlaybackGroup& g) { return g.Pause(true); },
         [](CSynPlaybackGroup& g) { return g.Normal(); }, true},
        {"frame, jump", [](CSynPlaybackGroup& g) { return g.Frame(); },
         [](CSynPlaybackGroup& g) { return g.JumpTo(100); }, true},
        {"frame, fast", [](CSynPlaybackGroup& g) { return g.Frame(); },
         [](CSynPlaybackGroup& g) { return g.Fast(); }, false},
        {"pause, slow", [](CSynPlaybackGroup& g) { return g.Pause(true); },
         [](CSynPlaybackGroup& g) { return g.Slow(); }, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CSynPlaybackGroup group;
        CFakeSynMember slow(100), ahead(101);
        group.Add(&slow, nullptr, false);
        group.Add(&ahead, nullptr, false);
        EXPECT_TRUE(c.suspend(group));
        EXPECT_TRUE(group.IsSuspended());
        ahead.m_time = slow.m_time + 5;
        slow.TakeCalls();
        ahead.TakeCalls();
        group.Step();
        EXPECT_EQ(ahead.TakeCalls(), Calls{}) << "suspended: no catch-up pause";
        EXPECT_EQ(slow.TakeCalls(), Calls{}) << "suspended: no resume";

        EXPECT_TRUE(c.other(group));
        EXPECT_EQ(group.IsSuspended(), !c.endsSuspension);
        ahead.m_time = slow.m_time + 5;
        ahead.TakeCalls();
        group.Step();
        EXPECT_EQ(ahead.TakeCalls(), c.endsSuspension ? Calls{"pause"} : Calls{});
    }
}

// Frame with 100, 101, 103 and no picture: the two close ones step, the others pause; a failed
// pause does not change the result, a failed step does.
TEST_F(SynPlaybackGroupTest, FrameStepsWindowsAtTheSameMomentAndPausesTheOthers)
{
    Given({100, 101, 103, -1});
    M(2).m_failing = {"pause"};
    EXPECT_TRUE(m_group.Frame());
    EXPECT_EQ(M(0).TakeCalls(), Calls{"frame"});
    EXPECT_EQ(M(1).TakeCalls(), Calls{"frame"});
    EXPECT_EQ(M(2).TakeCalls(), Calls{"pause"});
    EXPECT_EQ(M(3).TakeCalls(), Calls{"pause"});
    EXPECT_TRUE(m_group.IsSuspended());

    M(1).m_failing = {"frame"};
    EXPECT_FALSE(m_group.Frame());
    EXPECT_EQ(M(0).TakeCalls(), Calls{"frame"}) << "the members after a failure are still handled";

    CSynPlaybackGroup empty;
    EXPECT_TRUE(empty.Frame());
    EXPECT_TRUE(empty.IsSuspended());
}

// Pause and the speed commands go to busy windows only; a failure is reported and the others are
// still commanded; a jump goes to every window, lets the busy ones play on and reports success.
TEST_F(SynPlaybackGroupTest, CommandsReachBusyWindowsAndReportFailures)
{
    Given({100, 100, -1});
    M(2).m_bBusy = false;
    M(0).m_failing = {"pause", "fast", "slow", "normal", "jump"};
    EXPECT_FALSE(m_group.Pause(true));
    EXPECT_FALSE(m_group.Fast());
    EXPECT_FALSE(m_group.Slow());
    EXPECT_FALSE(m_group.Normal());
    EXPECT_TRUE(m_group.JumpTo(500));
    const Calls busy = {"pause", "fast", "slow", "normal", "jump 500", "resume"};
    EXPECT_EQ(M(0).TakeCalls(), busy);
    EXPECT_EQ(M(1).TakeCalls(), busy);
    EXPECT_EQ(M(2).TakeCalls(), Calls{"jump 500"});

    M(0).m_failing.clear();
    EXPECT_TRUE(m_group.Fast());
    m_group.Pause(true);
    m_group.ResumeAll();
    EXPECT_FALSE(m_group.IsSuspended());
    EXPECT_EQ(M(2).TakeCalls(), Calls{"resume"}) << "switching off resumes every window";
}

// While running, a third window starts at the common time of the others with the first window's
// speed; a busy one is moved there; stopped, or alone, nothing is started.
TEST_F(SynPlaybackGroupTest, AddWhileRunningJoinsAtCommonTimeAndSpeed)
{
    Given({2000, 1990});
    M(0).m_speed = 2;
    CFakeSynMember idle(-1, false);
    int window = 0;
    m_group.Add(&idle, &window, true);
    EXPECT_EQ(idle.TakeCalls(), (Calls{"start 1990", "speed 2"}));
    EXPECT_EQ(m_group.GetCount(), 3u);

    CFakeSynMember busy(1500, true);
    busy.m_speed = 2;
    m_group.Add(&busy, nullptr, true);
    EXPECT_EQ(busy.TakeCalls(), (Calls{"jump 1500", "resume"}))
        << "its own earlier time is the common time; same speed; it plays with the others";

    CSynPlaybackGroup group;
    CFakeSynMember first(-1, false), second(-1, false), stopped(-1, false);
    group.Add(&first, nullptr, true);
    EXPECT_EQ(first.TakeCalls(), Calls{}) << "the only member";
    group.Add(&stopped, nullptr, false);
    EXPECT_EQ(stopped.TakeCalls(), Calls{}) << "not running";
    group.Add(&second, nullptr, true);
    EXPECT_EQ(second.TakeCalls(), Calls{"start 0"}) << "no picture anywhere: from the beginning";
}

// A removed window is no longer commanded; removing an absent one changes nothing.
TEST_F(SynPlaybackGroupTest, RemovedWindowIsLeftAlone)
{
    Given({100, 110});
    CFakeSynMember stranger(100);
    m_group.Remove(&stranger);
    EXPECT_EQ(m_group.GetCount(), 2u);
    m_group.Remove(&M(1));
    EXPECT_FALSE(m_group.Contains(&M(1)));
    EXPECT_TRUE(m_group.Contains(&M(0)));
    m_group.Step();
    m_group.JumpTo(50);
    EXPECT_EQ(M(1).TakeCalls(), Calls{});
    EXPECT_EQ(m_group.GetMinTime(), 50);
    m_group.RemoveAll();
    EXPECT_EQ(m_group.GetMinTime(), CSynPlaybackGroup::s_lNoTime);
}
