// The title bar's calls into the core, each overridable through CTitleHooks for tests.
#pragma once

#include <QString>

namespace qDizid
{
namespace TitleCore
{

// The current user's client-wide permission; false when nobody is logged in.
bool VerifyPermission(int permission);
// An operation-log row of the client (no device, group or camera) by the current user.
void AddOperationLog(int logType, const QString& content);
// The snapshot folder of the system parameters; empty when they cannot be read.
QString SnapshotFolder();
// Whether a two-way talk or a voice broadcast runs.
bool IsTalkOrBroadcastRunning();

} // namespace TitleCore
} // namespace qDizid
