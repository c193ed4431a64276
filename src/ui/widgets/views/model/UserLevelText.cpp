#include "ui/widgets/views/model/UserLevelText.h"

#include <QObject>

QString UserLevelShownText(Dizid::tagUserData::UserLevel level)
{
    switch (level)
    {
    case Dizid::tagUserData::SuperUser:
        return QObject::tr("Super User");
    case Dizid::tagUserData::Administrator:
        return QObject::tr("Administrator");
    case Dizid::tagUserData::Operator:
        return QObject::tr("Operator");
    }
    return QString();
}
