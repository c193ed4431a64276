#include "module/Public/Observer.h"
#include "module/Public/Error.h"
#include "module/Public/LockedStateObservable.h"
#include "module/Public/Observable.h"
#include "module/Public/StateObservable.h"
#include "module/Public/ThreadStateObservable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Dizid;

namespace
{
// GBK text of the first-level-1 message.
const char kObserverFailedGbk[] = "\xbf\xc9\xb9\xdb\xb2\xec\xd5\xdf\xcd\xa8\xd6\xaa\xb5\xc4\xca\xb1"
                                  "\xba\xf2\xb7\xa2\xc9\xfa\xb5\xc4\xce\xb4\xd6\xaa\xb4\xed\xce\xf3";

class Recorder : public CObserver
{
public:
    Recorder(std::string name, std::vector<std::string>& calls) : m_name(std::move(name)), m_calls(&calls) {}
    void Update() override
    {
        m_calls->push_back(m_name);
        if (m_onUpdate)
            m_onUpdate();
    }

    std::string m_name;
    std::vector<std::string>* m_calls;
    std::function<void()> m_onUpdate;
};

class ObserverPair : public ::testing::Test
{
protected:
    Recorder& Make(const std::string& name)
    {
        m_observers.push_back(std::make_unique<Recorder>(name, m_calls));
        return *m_observers.back();
    }

    std::vector<std::string> m_calls;
    std::vector<std::unique_ptr<Recorder>> m_observers;
    CObservable m_subject;
};

TEST_F(ObserverPair, NotifyingWithoutObserversDoesNothing)
{
    EXPECT_NO_THROW(m_subject.NotifyObservers());
}

TEST_F(ObserverPair, MostRecentlyRegisteredIsCalledFirst)
{
    for (const char* name : {"A", "B", "C"})
        Make(name).RegisterWith(&m_subject);
    m_subject.NotifyObservers();
    EXPECT_EQ(m_calls, (std::vector<std::string>{"C", "B", "A"}));
}

// Whatever the middle observer throws, the others still hear the change and the caller gets one
// CError of first-level code 1 afterwards.
TEST_F(ObserverPair, FailureIsHeldUntilEveryObserverRanThenRaisedAsLevelOne)
{
    const std::vector<std::function<void()>> throwers = {
        [] { throw std::runtime_error("observer broke"); },
        [] { throw 7; },
        [] { throw CError(CError::DataInconsistent, "inner", 9); },
    };
    for (const auto& thrower : throwers)
    {
        CObservable subject;
        std::vector<std::string> calls;
        Recorder a("A", calls), b("B", calls), c("C", calls);
        a.RegisterWith(&subject);
        b.RegisterWith(&subject);
        c.RegisterWith(&subject);
        b.m_onUpdate = thrower;
        try
        {
            subject.NotifyObservers();
            ADD_FAILURE() << "no CError raised";
        }
        catch (const CError& error)
        {
            EXPECT_EQ(error.GetErrorLevel1(), 1);
            EXPECT_EQ(error.GetErrorLevel2(), 0);
            EXPECT_EQ(error.GetErrorMsg(), kObserverFailedGbk);
        }
        EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
    }
}

TEST_F(ObserverPair, RegisteredTwiceIsCalledTwiceUntilOneUnregister)
{
    Recorder& a = Make("A");
    a.RegisterWith(&m_subject);
    a.RegisterWith(&m_subject);
    m_subject.NotifyObservers();
    EXPECT_EQ(m_calls.size(), 2u);

    a.UnregisterWith(&m_subject);
    EXPECT_TRUE(m_subject.IsRegisterObserver(&a));
    m_subject.NotifyObservers();
    EXPECT_EQ(m_calls.size(), 3u);

    a.UnregisterWith(&m_subject);
    EXPECT_FALSE(m_subject.IsRegisterObserver(&a));
}

TEST_F(ObserverPair, NullAndUnknownObservablesChangeNothing)
{
    Recorder& a = Make("A");
    CObservable other;
    a.RegisterWith(nullptr);
    a.UnregisterWith(nullptr);
    a.RegisterWith(&m_subject);
    a.UnregisterWith(&other);
    EXPECT_TRUE(m_subject.IsRegisterObserver(&a));
    EXPECT_FALSE(other.IsRegisterObserver(&a));
    m_subject.NotifyObservers();
    EXPECT_EQ(m_calls.size(), 1u);
}

// Run under AddressSanitizer: a pointer left behind on either side is a use after free below.
TEST_F(ObserverPair, DestroyingEitherSideLeavesNoEntryBehind)
{
    Recorder& a = Make("A");
    Recorder& b = Make("B");
    {
        CObservable shortLived;
        a.RegisterWith(&shortLived);
        b.RegisterWith(&shortLived);
        b.RegisterWith(&m_subject);
    }
    m_observers.clear(); // observers unregister from m_subject only; the other one is gone
    m_subject.NotifyObservers();
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(ObserverPair, CopyOfObserverHearsWhatItsSourceHears)
{
    Recorder& a = Make("A");
    CObservable other;
    a.RegisterWith(&m_subject);
    a.RegisterWith(&other);
    Recorder copy(a);
    copy.m_name = "copy";
    m_subject.NotifyObservers();
    other.NotifyObservers();
    EXPECT_EQ(m_calls, (std::vector<std::string>{"copy", "A", "copy", "A"}));
}

TEST_F(ObserverPair, AssignedObserverSwitchesToTheSourceObservables)
{
    Recorder& source = Make("source");
    Recorder& target = Make("target");
    CObservable other;
    source.RegisterWith(&m_subject);
    target.RegisterWith(&other);
    static_cast<CObserver&>(target) = source;
    other.NotifyObservers();
    EXPECT_TRUE(m_calls.empty());
    m_subject.NotifyObservers();
    EXPECT_EQ(m_calls, (std::vector<std::string>{"target", "source"}));
}

TEST_F(ObserverPair, CopyOfObservableStartsWithoutObservers)
{
    Make("A").RegisterWith(&m_subject);
    CObservable copy(m_subject);
    copy.NotifyObservers();
    EXPECT_TRUE(m_calls.empty());
}

// A derived observer leaves first thing in its destructor, so a notification running on another
// thread never reaches a half-destroyed observer (a pure virtual call or use after free otherwise).
TEST_F(ObserverPair, ObserversComeAndGoWhileAnotherThreadNotifies)
{
    class Counting : public CObserver
    {
    public:
        Counting(std::atomic<int>& calls, std::atomic<int>& late) : m_calls(calls), m_late(late) {}
        ~Counting() override
        {
            UnregisterWithAll();
            m_gone = true;
        }
        void Update() override
        {
            if (m_gone)
                ++m_late;
            ++m_calls;
        }
        std::atomic<int>& m_calls;
        std::atomic<int>& m_late;
        std::atomic<bool> m_gone{false};
    };
    std::atomic<int> calls{0};
    std::atomic<int> late{0};
    std::atomic<bool> stop{false};
    std::thread notifier(
        [&]
        {
            while (!stop)
                m_subject.NotifyObservers();
        });
    for (int i = 0; i < 2000 || calls == 0; ++i)
    {
        auto observer = std::make_unique<Counting>(calls, late);
        observer->RegisterWith(&m_subject);
    }
    stop = true;
    notifier.join();
    EXPECT_EQ(late.load(), 0);
}

// ---- state-carrying flavours --------------------------------------------------------------------

enum SampleState
{
    SampleNone = 0,
    SampleStarted = 1,
    SampleStopped = 2,
};

class PlainSample : public CStateObservable<SampleState>
{
};
class LockedSample : public CLockedStateObservable<SampleState>
{
};
class ThreadSample : public CThreadStateObservable<SampleState>
{
};

class StateReader : public CObserver
{
public:
    explicit StateReader(CStateObservable<SampleState>& subject) : m_subject(subject)
    {
        RegisterWith(&subject);
    }
    void Update() override
    {
        m_seen.push_back(m_subject.GetState());
        if (m_fail)
            throw std::runtime_error("reader broke");
    }
    CStateObservable<SampleState>& m_subject;
    std::vector<SampleState> m_seen;
    bool m_fail = false;
};

template <typename Flavour>
class StateFlavours : public ::testing::Test
{
};
using Flavours = ::testing::Types<PlainSample, LockedSample, ThreadSample>;
TYPED_TEST_SUITE(StateFlavours, Flavours);

TYPED_TEST(StateFlavours, StateIsReadableOnlyDuringTheNotification)
{
    TypeParam subject;
    StateReader reader(subject);
    subject.NotifyObservers(SampleStarted);
    subject.NotifyObservers(SampleStopped);
    EXPECT_EQ(reader.m_seen, (std::vector<SampleState>{SampleStarted, SampleStopped}));
    EXPECT_EQ(subject.GetState(), SampleNone);
}

// The failed notification's state stays, and a locked flavour is free again for other threads.
TYPED_TEST(StateFlavours, FailedNotificationKeepsItsStateAndReleasesTheLock)
{
    TypeParam subject;
    StateReader reader(subject);
    reader.m_fail = true;
    EXPECT_THROW(subject.NotifyObservers(SampleStopped), CError);
    EXPECT_EQ(subject.GetState(), SampleStopped);

    reader.m_fail = false;
    auto again = std::async(std::launch::async, [&] { subject.NotifyObservers(SampleStarted); });
    ASSERT_EQ(again.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    again.get();
    EXPECT_EQ(reader.m_seen.back(), SampleStarted);
    EXPECT_EQ(subject.GetState(), SampleNone);
}

// A class with a payload adds its overload on NotifyState, like the live-view and playback engines.
class PayloadSample : public CLockedStateObservable<SampleState>
{
public:
    using CLockedStateObservable<SampleState>::NotifyObservers;
    virtual void NotifyObservers(StateType state, void* payload)
    {
        NotifyState(
            state, [&] { m_pPayload = payload; }, [&] { m_pPayload = nullptr; });
    }
    void* m_pPayload = nullptr;
};

TEST(StateObservable, PayloadIsSetForTheNotificationAndResetAfter)
{
    PayloadSample subject;
    int marker = 0;
    void* seen = nullptr;
    std::vector<std::string> calls;
    Recorder reader("r", calls);
    reader.m_onUpdate = [&] { seen = subject.m_pPayload; };
    reader.RegisterWith(&subject);
    subject.NotifyObservers(SampleStarted, &marker);
    EXPECT_EQ(seen, &marker);
    EXPECT_EQ(subject.m_pPayload, nullptr);
}

TEST(StateObservable, ThreadFlavourTellsTheNotifyingThread)
{
    ThreadSample subject;
    int seenId = -1;
    int notifierId = 0;
    std::vector<std::string> calls;
    Recorder reader("r", calls);
    reader.m_onUpdate = [&] { seenId = subject.GetNotifyThreadId(); };
    reader.RegisterWith(&subject);
    std::thread(
        [&]
        {
            notifierId = DOD_Thread_GetSelfId();
            subject.NotifyObservers(SampleStarted);
        })
        .join();
    EXPECT_EQ(seenId, notifierId);
    EXPECT_NE(seenId, DOD_Thread_GetSelfId());
    EXPECT_EQ(subject.GetNotifyThreadId(), 0);
}

// Locked notifications of one object never overlap, even from several threads.
TEST(StateObservable, LockedFlavourSerialisesNotifications)
{
    LockedSample subject;
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    std::vector<std::string> calls;
    Recorder reader("r", calls);
    reader.m_onUpdate = [&]
    {
        if (++inside > 1)
            ++overlaps;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        --inside;
    };
    reader.RegisterWith(&subject);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(
            [&]
            {
                for (int i = 0; i < 20; ++i)
                    subject.NotifyObservers(SampleStarted);
            });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_EQ(calls.size(), 80u);
}
} // namespace
