// The debug-build check of the thread device calls are made on (apart from Dudizavu.h, which
// nearly every file includes).
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#ifdef __cplusplus
extern "C"
{
#endif
    // Debug builds: the program's answer to "is the calling thread the UI thread?"  Each device
    // exchange made on that thread is then reported on standard error, once per entry point, as
    // "Dudizavu: <entry point> waits on a device on the UI thread", so calls that would freeze
    // the window show in test logs.  Called on whichever thread makes the exchange; it must
    // only compare threads.  Null removes it; each call starts the reports afresh; release
    // builds never ask it.
    typedef DEZ_BOOL (*DEZ_UI_THREAD_CHECK)(void);
    void DEZ_SetUiThreadCheck(DEZ_UI_THREAD_CHECK isUiThread);

    // Debug builds: also told of every such exchange (each time, not once as standard error is),
    // with the entry point's name, on the UI thread before the exchange; tests fail on it.  It
    // must only record.  Null removes it.
    typedef void (*DEZ_UI_THREAD_REPORT)(const char* entryPoint);
    void DEZ_SetUiThreadReport(DEZ_UI_THREAD_REPORT report);
#ifdef __cplusplus
}
#endif
