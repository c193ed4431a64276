// Whether the logged-in user holds a permission, asked before a user action; the reporting
// variants tell the user of a refusal with a toast and an event-list row.  Nobody logged in
// means every check fails.  UI thread.
#pragma once

#include "module/InfoMgr/DataProcess/PermissionDataProcess.h"
#include "module/Public/Handle.h"

class QString;
class QWidget;

namespace Dizid
{
class CGroup;
class CStream;
} // namespace Dizid

namespace qDizid
{
enum ShowNoPrivilegeWay
{
    NoPrivilegeSilent = 0,
    NoPrivilegeAtRightBottom = 2, // toast and event-list row
};

// The refusal text of a camera permission (empty for a code without one).
QString NoPrivilegeText(Dizid::tagPermissionData::PermissionTypes code);
// The notice a refusal of the camera's permission shows: "<camera name> <refusal text>".
QString NoPrivilegeNotice(Dizid::tagPermissionData::PermissionTypes code,
                          const Dizid::CHandle<Dizid::CStream>& camera);
} // namespace qDizid

// The camera's permission; with way 2 a refusal shows "<camera name> <refusal text>".
bool g_VerifyPrivilege(Dizid::tagPermissionData::PermissionTypes code,
                       const Dizid::CHandle<Dizid::CStream>& camera, QWidget* parent,
                       qDizid::ShowNoPrivilegeWay way);
bool g_VerifyPrivilege_NoInfo(Dizid::tagPermissionData::PermissionTypes code,
                              Dizid::CHandle<Dizid::CStream>& camera);
// A client-wide permission; only EmapConfiguration reports its refusal.
bool g_VerifyPrivilege(Dizid::tagPermissionData::PermissionTypes code, QWidget* parent);
bool g_VerifyPrivilege_NoInfo(Dizid::tagPermissionData::PermissionTypes code);
// Preview (1) on every camera of the group, stopping at the first refusal.
bool g_VerifyPrivilege_GroupPreview(Dizid::CHandle<Dizid::CGroup>& group, QWidget* parent);
bool g_VerifyPrivilege_StreamPreview(Dizid::CHandle<Dizid::CStream>& camera, QWidget* parent);
