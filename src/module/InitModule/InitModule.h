// Start-up and shut-down of the whole core: the device SDK, the stream client library and every
// core manager, in a fixed order.
#pragma once

namespace Dizid
{

// Called once by the application on its main thread while it loads its database: after the
// database files are verified and g_struStrResource is filled, before anyone logs in and before
// it registers its own error sink (so a database failure during loading arrives here as a thrown
// CError).  sdkLogLevel is the device SDK's log level of the client settings (0 when absent);
// language is the number of the program's current language (0 when none), which the remote
// configuration panel is started with, together with the settings' device configuration folder.
// The core is initialised at most once per process: a call after a completed one, or after
// UninitModule, does nothing.
// Errors: std::logic_error "Inital netsdk failed!" or "Initial stream clinet failed!" when a
// library cannot start; a manager's exception (mostly CError) passes through.  Either way the core
// counts as not initialised, and what was done stays done (the caller treats it as fatal).
void InitModule(int sdkLogLevel, int language = 0);

// Stops the remote configuration panel, then shuts the managers down in the reverse order of InitModule, then
// the stream client library and the device SDK.  Does nothing unless InitModule completed; called once at
// exit, after the user interface has stopped using the core.  After it returns no worker thread of the core
// managers runs.  A manager's exception passes through.
void UninitModule();

// Told of each manager as it is started (starting true) or stopped, just before the call, on the
// calling thread: for the program's progress display, and for tests.  Null for none.
using CoreStepSink = void (*)(const char* manager, bool starting);
void SetCoreStepSink(CoreStepSink sink);

} // namespace Dizid
