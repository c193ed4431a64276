#include "module/Public/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <vector>

using namespace Dizid;

namespace
{
class SlowToBuild
{
public:
    SlowToBuild()
    {
        ++s_built;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    static std::atomic<int> s_built;
};
std::atomic<int> SlowToBuild::s_built{0};

TEST(Singleton, ConcurrentFirstCallsBuildOneObject)
{
    std::atomic<bool> go{false};
    std::vector<SlowToBuild*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
    {
        threads.emplace_back(
            [&, i]
            {
                while (!go)
                    std::this_thread::yield();
                seen[i] = CSingleton<SlowToBuild>::Instance();
            });
    }
    go = true;
    for (std::thread& t : threads)
        t.join();

    EXPECT_EQ(SlowToBuild::s_built.load(), 1);
    ASSERT_NE(seen[0], nullptr);
    for (SlowToBuild* p : seen)
        EXPECT_EQ(p, seen[0]);
    EXPECT_EQ(CSingleton<SlowToBuild>::Instance(), seen[0]);
}

class FailsOnce
{
public:
    FailsOnce()
    {
        if (s_attempts++ == 0)
            throw std::runtime_error("not yet");
    }
    static int s_attempts;
};
int FailsOnce::s_attempts = 0;

TEST(Singleton, ThrowingConstructorLeavesNothingAndIsRetried)
{
    EXPECT_THROW(CSingleton<FailsOnce>::Instance(), std::runtime_error);
    FailsOnce* built = CSingleton<FailsOnce>::Instance();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(CSingleton<FailsOnce>::Instance(), built);
    EXPECT_EQ(FailsOnce::s_attempts, 2);
}

class SelfManaged : public CSingleton<SelfManaged>
{
public:
    int m_value = 42;
};

TEST(Singleton, ClassDerivingFromItsSingletonIsNotCopyable)
{
    static_assert(!std::is_copy_constructible<SelfManaged>::value, "managers are not copyable");
    static_assert(!std::is_copy_assignable<SelfManaged>::value, "managers are not copyable");
    EXPECT_EQ(SelfManaged::Instance()->m_value, 42);
    EXPECT_EQ(SelfManaged::Instance(), CSingleton<SelfManaged>::Instance());
}

// Exit order: each destructor writes its name.
template <char Name>
struct Traced
{
    ~Traced() { std::fprintf(stderr, "~%c ", Name); }
};

struct First : Traced<'F'>
{
};
struct Inner : Traced<'I'>
{
};
// Its constructor is the first to ask for Inner.
struct Outer : Traced<'O'>
{
    Outer() { CSingleton<Inner>::Instance(); }
};
struct Last : Traced<'L'>
{
};

// Singletons go in the reverse order of the first calls of their Instance(); one whose constructor
// first asks for another is destroyed after that other one.
TEST(SingletonDeathTest, DestroyedAtExitInReverseOrderOfFirstUse)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            CSingleton<First>::Instance();
            CSingleton<Outer>::Instance();
            CSingleton<Last>::Instance();
            CSingleton<First>::Instance(); // a later call changes nothing
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "~L ~I ~O ~F");
}
} // namespace
