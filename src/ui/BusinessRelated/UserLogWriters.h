// Operation-log rows of camera, PTZ and e-map actions, queued with the local-log manager
// (written within about a second).  Every row carries DeviceLSH -1, the present time and the
// logged-in user (-1 when nobody is).  Result: true when a row was queued, or when the camera
// or group vanished after the first test (then nothing is written); false for an empty handle
// or a PTZ action that is not logged.  UI thread.
#pragma once

#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"
#include "module/Public/Handle.h"

class QString;

namespace Dizid
{
class CGroup;
class CStream;
} // namespace Dizid

namespace qDizid
{
// The translated content of a camera action (empty for a code without one).
QString UserLogContent(Dizid::tagOperationLog::LogTypes code);
// The translated content of an e-map action (empty for a code without one).
QString EmapLogContent(Dizid::tagOperationLog::LogTypes code);
} // namespace qDizid

bool g_WriteUserLog(Dizid::tagOperationLog::LogTypes code, Dizid::CHandle<Dizid::CStream>& camera);
bool g_WriteUserLog_Emap(Dizid::tagOperationLog::LogTypes code, Dizid::CHandle<Dizid::CGroup>& group);
bool g_WriteUserLog_Emap(Dizid::tagOperationLog::LogTypes code, Dizid::CHandle<Dizid::CStream>& camera);
// Command 29 (auto turn) logs its start and its stop; any other command only its start.
bool g_WriteUserLog_PTZControl(const Dizid::CHandle<Dizid::CStream>& camera, unsigned int command,
                               bool start);
// The number is accepted and not recorded.
bool g_WriteUserLog_PTZPreset(const Dizid::CHandle<Dizid::CStream>& camera, unsigned int number);
bool g_WriteUserLog_PTZTrack(const Dizid::CHandle<Dizid::CStream>& camera, unsigned int number);
bool g_WriteUserLog_PTZCruise(const Dizid::CHandle<Dizid::CStream>& camera, unsigned int number);
