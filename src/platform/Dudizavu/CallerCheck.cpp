#include "CallerCheck.h"

#include "platform/DOD/LockRecord.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace Dudizavu
{
namespace
{
thread_local const char* t_entry = nullptr;
std::atomic<DEZ_UI_THREAD_CHECK> g_isUiThread{nullptr};
std::atomic<DEZ_UI_THREAD_REPORT> g_report{nullptr};

// Entry points reported since the check was installed: each once, a loop of calls would bury
// the log otherwise.
std::mutex g_reportedMutex;
std::set<std::string> g_reported;

#ifndef NDEBUG
bool FirstReport(const char* entry)
{
    std::lock_guard<std::mutex> lock(g_reportedMutex);
    return g_reported.insert(entry).second;
}
#endif
} // namespace

CEntryName::CEntryName(const char* name) : m_bOuter(t_entry == nullptr)
{
    if (m_bOuter)
        t_entry = name;
}

CEntryName::~CEntryName()
{
    if (m_bOuter)
        t_entry = nullptr;
}

void SetUiThreadCheck(DEZ_UI_THREAD_CHECK isUiThread)
{
    std::lock_guard<std::mutex> lock(g_reportedMutex);
    g_reported.clear();
    g_isUiThread.store(isUiThread);
#ifndef NDEBUG
    DodLockRecord::SetUiThreadCheck(reinterpret_cast<int (*)()>(isUiThread));
#endif
}

void SetUiThreadReport(DEZ_UI_THREAD_REPORT report)
{
    g_report.store(report);
}

CExchangeNote::CExchangeNote() : m_record(t_entry != nullptr ? t_entry : "an internal exchange") {}

void CheckCallerThread()
{
#ifndef NDEBUG
    const DEZ_UI_THREAD_CHECK isUiThread = g_isUiThread.load();
    if (isUiThread == nullptr || isUiThread() == DEZ_FALSE)
        return;
    const char* entry = t_entry != nullptr ? t_entry : "an internal exchange";
    if (const DEZ_UI_THREAD_REPORT report = g_report.load())
        report(entry);
    if (FirstReport(entry))
        std::fprintf(stderr, "Dudizavu: %s waits on a device on the UI thread\n", entry);
#endif
}
} // namespace Dudizavu

extern "C"
{
    void DEZ_SetUiThreadCheck(DEZ_UI_THREAD_CHECK isUiThread)
    {
        Dudizavu::SetUiThreadCheck(isUiThread);
    }

    void DEZ_SetUiThreadReport(DEZ_UI_THREAD_REPORT report)
    {
        Dudizavu::SetUiThreadReport(report);
    }
}
