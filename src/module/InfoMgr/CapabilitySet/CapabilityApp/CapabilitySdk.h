// The device SDK calls the capability fetcher makes, and the clock it measures a fetch by, in
// one table, so that a test can put a scripted fake in their place.
//
// Thread-safety: CapabilitySdk() may be called from any thread.  InstallCapabilitySdk is for
// tests: it must not run while a fetch is in progress.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <chrono>

namespace Dizid
{
struct tagCapabilitySdk
{
    decltype(&DEZ_GetDeviceAbility) getDeviceAbility;
    decltype(&DEZ_GetLastError) getLastError;
    std::chrono::steady_clock::time_point (*now)();
};

// The table in use: the SDK's own functions and the steady clock unless a test installed another.
const tagCapabilitySdk& CapabilitySdk();
// Puts calls in place of the SDK's (null: the SDK's own again) and returns the table it replaces.
// The table must outlive its use.
const tagCapabilitySdk* InstallCapabilitySdk(const tagCapabilitySdk* calls);
} // namespace Dizid
