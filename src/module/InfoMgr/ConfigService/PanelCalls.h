// The remote-configuration panel calls the bridge makes, gathered in one table of functions, so
// that a test can put a recording fake in the panel's place.
//
// Thread-safety: PanelCalls() may be called from any thread.  InstallPanelCalls is for tests: it
// must not run while a bridge call is in progress.
#pragma once

#include "platform/DevPanel/DevPanel.h"

// One member per panel call, with the call's own signature.
struct tagPanelCalls
{
    decltype(&AB_REM_Init) init;
    decltype(&AB_REM_Cleanup) cleanup;
    decltype(&AB_REM_SetLanguageType) setLanguageType;
    decltype(&AB_REM_SetDefaultFilePath) setDefaultFilePath;
    decltype(&AB_REM_SetWndProperty) setWndProperty;
    decltype(&AB_REM_ShowDeviceConfig) showDeviceConfig;
    decltype(&AB_REM_GetLastErrorInfo) getLastErrorInfo;
};

// The table in use: the panel's own functions unless a test installed another.
const tagPanelCalls& PanelCalls();
// Puts calls in place of the panel's (null: the panel's own again) and returns the table it
// replaces.  The table must outlive its use.
const tagPanelCalls* InstallPanelCalls(const tagPanelCalls* calls);
