#include "ui/timewidgets/chart/UpdateEvent.h"

#include <QCoreApplication>

namespace qDizid
{
CUpdateEvent::~CUpdateEvent() = default;

void CUpdateEvent::Post(QObject* receiver, QEvent::Type type)
{
    if (receiver)
        QCoreApplication::postEvent(receiver, new CUpdateEvent(type));
}
} // namespace qDizid
