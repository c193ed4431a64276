// The name of a user level as the interface shows it ("QObject" translation context).
#pragma once

#include <QString>

#include "module/InfoMgr/DataProcess/UserDataProcess.h"

// "Super User", "Administrator", "Operator"; an empty text for any other value.
QString UserLevelToString(Dizid::tagUserData::UserLevel level);
