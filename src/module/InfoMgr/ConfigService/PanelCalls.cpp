// The panel's own table and the one in use.
#include "module/InfoMgr/ConfigService/PanelCalls.h"

#include "module/Public/CallTable.h"

namespace
{
constexpr tagPanelCalls kPanel = {
    AB_REM_Init,           AB_REM_Cleanup,          AB_REM_SetLanguageType,  AB_REM_SetDefaultFilePath,
    AB_REM_SetWndProperty, AB_REM_ShowDeviceConfig, AB_REM_GetLastErrorInfo,
};

Dizid::CCallTable<tagPanelCalls> g_table{kPanel};
} // namespace

const tagPanelCalls& PanelCalls()
{
    return g_table.Get();
}

const tagPanelCalls* InstallPanelCalls(const tagPanelCalls* calls)
{
    return g_table.Install(calls);
}
