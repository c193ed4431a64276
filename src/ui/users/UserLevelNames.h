// The texts the user interface shows for user levels and permission codes, and the
// way back from such a text to its code.  The permission lists and user dialogs
// identify a row by its text alone, so these tables are the one place the texts live.
// Texts are translated at the call in the context "QObject"; any thread that may use
// the translation catalogue may call (in practice the UI thread).
#pragma once

#include <QString>

#include "module/InfoMgr/DataProcess/PermissionDataProcess.h"
#include "module/InfoMgr/DataProcess/UserDataProcess.h"

// Empty for a level outside 0-2.
QString UserLevelToString(Dizid::tagUserData::UserLevel level);
// The super user's level for a text that names no level.
Dizid::tagUserData::UserLevel StringToUserLevel(const QString& text);

// Empty for a code without text (VoiceTalk, VoiceBroadcast and the codes without a name).
QString PermissionTypeToString(Dizid::tagPermissionData::PermissionTypes code);
// NoPermission for a text that names no code.
Dizid::tagPermissionData::PermissionTypes StringToPermissionType(const QString& text);
