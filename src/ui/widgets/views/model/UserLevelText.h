// The name of a user level as the interface shows it ("QObject" translation context).
#pragma once

#include <QString>

#include "module/InfoMgr/DataProcess/UserDataProcess.h"

// "Super User", "Administrator", "Operator"; an empty text for any other value.  Named apart
// from the user pages' UserLevelToString, which reads its own translation context.
QString UserLevelShownText(Dizid::tagUserData::UserLevel level);
