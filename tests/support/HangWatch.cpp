#include "support/HangWatch.h"

#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace DizidTest
{
namespace
{
class CHangWatch : public ::testing::EmptyTestEventListener
{
public:
    explicit CHangWatch(std::chrono::seconds limit) : m_limit(limit)
    {
        Mark("start-up");
        m_thread = std::thread([this] { Watch(); });
    }
    ~CHangWatch() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ended = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void OnTestSuiteStart(const ::testing::TestSuite& suite) override
    {
        Mark(std::string(suite.name()) + " (suite set-up)");
    }
    void OnTestStart(const ::testing::TestInfo& test) override { Mark(FullName(test)); }
    void OnTestEnd(const ::testing::TestInfo& test) override { Mark(FullName(test) + " (tear-down)"); }
    void OnTestSuiteEnd(const ::testing::TestSuite& suite) override
    {
        Mark(std::string(suite.name()) + " (suite tear-down)");
    }
    void OnTestProgramEnd(const ::testing::UnitTest&) override { Mark("the program's end"); }

private:
    static std::string FullName(const ::testing::TestInfo& test)
    {
        return std::string(test.test_suite_name()) + "." + test.name();
    }

    void Mark(std::string where)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_where = std::move(where);
        m_since = std::chrono::steady_clock::now();
    }

    void Watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_ended)
        {
            if (std::chrono::steady_clock::now() - m_since >= m_limit)
            {
                const std::string where = m_where;
                lock.unlock();
                Report(where);
            }
            m_wake.wait_for(lock, std::chrono::seconds(1));
        }
    }

    void Report(const std::string& where) const
    {
        std::fprintf(
            stderr,
            "\n*** No progress for %lld s in %s: the threads' stacks follow, then the program ends.\n",
            static_cast<long long>(m_limit.count()), where.c_str());
        std::fflush(stderr);
        // The debugger attaches to this process; allow it where attaching is limited to parents.
        prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
        const std::string command = "command -v gdb >/dev/null && gdb -p " + std::to_string(getpid()) +
                                    " -batch -nx -ex 'thread apply all bt' 1>&2";
        if (std::system(command.c_str()) != 0)
            std::fprintf(stderr, "*** (no stacks: gdb is missing or could not attach)\n");
        std::fflush(stderr);
        _exit(125);
    }

    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_where;
    std::chrono::steady_clock::time_point m_since;
    bool m_ended = false;
    std::thread m_thread;
};
} // namespace

void InstallHangWatch(std::chrono::seconds limit)
{
    if (const char* text = std::getenv("DIZID_TEST_STALL_SECONDS"))
        limit = std::chrono::seconds(std::max(1, std::atoi(text)));
    // The listener list owns and deletes it when the program ends.
    ::testing::UnitTest::GetInstance()->listeners().Append(new CHangWatch(limit));
}
} // namespace DizidTest
