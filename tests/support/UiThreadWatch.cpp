#include "support/UiThreadWatch.h"

#include "platform/Dudizavu/DudizavuThreadCheck.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>

// Defined (true) only in the programs still on the pending list of dizid_add_test: their own
// set-up and checks still call devices on the UI thread, so their reports are printed, not failed.
bool DizidUiThreadWatchPending() __attribute__((weak));

namespace DizidTest
{
namespace
{
// All of it is touched on the UI thread only (the SDK reports there).
CUiThreadCallsAllowed* g_pAllowed = nullptr;
// GoogleTest: reports waiting for the end of their test, each with where it came.
std::vector<std::pair<std::string, std::string>> g_pending;
// Qt Test: "function entry" pairs already failed, so that a loop of calls fails once.
std::set<std::string> g_failedInFunction;

std::string Message(const std::string& entry, const std::string& where)
{
    return "Dudizavu: " + entry + " waits on a device on the UI thread, in " + where +
           " (move the call to a worker, or say the test means it with DizidTest::CUiThreadCallsAllowed)";
}

std::string CurrentGoogleTest();

std::string CurrentTest()
{
    if (const char* function = QTest::currentTestFunction())
        return std::string("test function ") + function;
    return CurrentGoogleTest();
}

std::string CurrentGoogleTest()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (test == nullptr)
        return "no test (a test suite's set-up or tear-down, or after the tests)";
    return std::string("test ") + test->test_suite_name() + '.' + test->name();
}

void AddPending(const std::string& entry, const std::string& where)
{
    const std::pair<std::string, std::string> report(entry, where);
    if (std::find(g_pending.begin(), g_pending.end(), report) == g_pending.end())
        g_pending.push_back(report);
}

// Fails the running GoogleTest test (or its suite, between tests) for each report waiting.
void FailPending()
{
    std::vector<std::pair<std::string, std::string>> reports;
    reports.swap(g_pending);
    for (const auto& [entry, where] : reports)
        ADD_FAILURE() << Message(entry, where);
}

class CUiThreadListener : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo&) override { FailPending(); }
    void OnTestSuiteEnd(const testing::TestSuite&) override { FailPending(); }
};

DEZ_BOOL IsUiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread() ? DEZ_TRUE : DEZ_FALSE;
}

void OnSdkReport(const char* entry)
{
    ReportUiThreadCall(entry);
}

} // namespace

void InstallUiThreadWatch()
{
    DEZ_SetUiThreadCheck(&IsUiThread);
    DEZ_SetUiThreadReport(&OnSdkReport);
    static bool s_listening = false;
    if (!s_listening)
    {
        testing::UnitTest::GetInstance()->listeners().Append(new CUiThreadListener);
        s_listening = true;
    }
}

CUiThreadCallsAllowed::CUiThreadCallsAllowed() : m_pOuter(g_pAllowed)
{
    g_pAllowed = this;
}

CUiThreadCallsAllowed::~CUiThreadCallsAllowed()
{
    g_pAllowed = m_pOuter;
}

std::vector<std::string> CUiThreadCallsAllowed::Entries() const
{
    return m_entries;
}

void ReportUiThreadCall(const std::string& entry)
{
    if (g_pAllowed != nullptr)
    {
        auto& entries = g_pAllowed->m_entries;
        if (std::find(entries.begin(), entries.end(), entry) == entries.end())
            entries.push_back(entry);
        return;
    }
    if (DizidUiThreadWatchPending != nullptr && DizidUiThreadWatchPending())
    {
        std::fprintf(stderr, "(pending, not failed) %s\n", Message(entry, CurrentTest()).c_str());
        return;
    }
    if (const char* function = QTest::currentTestFunction())
    {
        if (g_failedInFunction.insert(std::string(function) + ' ' + entry).second)
            QTest::qFail(Message(entry, std::string("test function ") + function).c_str(), __FILE__,
                         __LINE__);
        return;
    }
    AddPending(entry, CurrentGoogleTest());
}

bool NoUiThreadCallsLeft()
{
    for (const auto& [entry, where] : g_pending)
        std::fprintf(stderr, "%s\n", Message(entry, where).c_str());
    const bool none = g_pending.empty();
    g_pending.clear();
    return none;
}
} // namespace DizidTest

namespace
{
void WatchUiThreadAtStart()
{
    DizidTest::InstallUiThreadWatch();
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchUiThreadAtStart)
