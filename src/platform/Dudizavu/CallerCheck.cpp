#include "CallerCheck.h"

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

#ifndef NDEBUG
// Once per entry point: a loop of calls would bury the log otherwise.
bool FirstReport(const char* entry)
{
    static std::mutex s_mutex;
    static std::set<std::string> s_reported;
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_reported.insert(entry).second;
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
    g_isUiThread.store(isUiThread);
}

void CheckCallerThread()
{
#ifndef NDEBUG
    const DEZ_UI_THREAD_CHECK isUiThread = g_isUiThread.load();
    if (isUiThread == nullptr || isUiThread() == DEZ_FALSE)
        return;
    const char* entry = t_entry != nullptr ? t_entry : "an internal exchange";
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
}
