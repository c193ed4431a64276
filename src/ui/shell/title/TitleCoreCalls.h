// The title bar's calls into the core, the page registry and the client settings, each
// overridable through CTitleHooks (tests use that).
#pragma once

#include <QString>

class QWidget;

namespace qDizid
{
namespace TitleCore
{

// The current user's client-wide permission; false when nobody is logged in.
bool VerifyPermission(int permission);
// Whether the logged-in user is the super user.
bool IsSuperUser();
// An operation-log row of the client (no device, group or camera) by the current user.
void AddOperationLog(int logType, const QString& content);
// The snapshot folder of the system parameters; empty when they cannot be read.
QString SnapshotFolder();
// Whether the page of a view type exists, and showing it (page registry).
bool IsPageAvailable(int viewType);
void ShowView(int viewType);
// The main window as the page registry knows it; null before it is built.
QWidget* MainWindow();
// "VersionType" of the client settings (0 when absent).
int VersionType();
// Whether a two-way talk or a voice broadcast runs.
bool IsTalkOrBroadcastRunning();

} // namespace TitleCore
} // namespace qDizid
