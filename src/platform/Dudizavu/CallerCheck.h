// Debug builds: device exchanges made on the program's UI thread are reported, naming the
// entry point the caller went through (see DEZ_SetUiThreadCheck).
//
// Thread-safe: each thread keeps its own entry name; the installed check is read atomically.
#pragma once

#include "platform/DOD/LockRecord.h"
#include "platform/Dudizavu/DudizavuThreadCheck.h"

namespace Dudizavu
{
// Names the entry point the calling thread is in for the time of the call; entry points called
// by others keep the outermost name.
class CEntryName
{
public:
    explicit CEntryName(const char* name);
    ~CEntryName();
    CEntryName(const CEntryName&) = delete;
    CEntryName& operator=(const CEntryName&) = delete;

private:
    bool m_bOuter;
};

void SetUiThreadCheck(DEZ_UI_THREAD_CHECK isUiThread);
void SetUiThreadReport(DEZ_UI_THREAD_REPORT report);
// While it lives the calling thread waits on a device's answer, for the lock record of debug
// builds (the outermost entry point names it).
class CExchangeNote
{
public:
    CExchangeNote();

private:
    DodLockRecord::CExchange m_record;
};

// Reports the exchange about to be made when the caller is the UI thread (debug builds only).
void CheckCallerThread();
} // namespace Dudizavu
