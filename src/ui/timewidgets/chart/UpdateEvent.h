// The redraw request the timelines post to their chart view after every change: type Changed after
// a change of spans, range, zoom, position or cursor state, HoverText after the pointer read-out.
// The chart view rebuilds its back buffer for any custom event; the receiver deletes it.
#pragma once

#include <QEvent>

namespace qDizid
{
class CUpdateEvent : public QEvent
{
public:
    static constexpr QEvent::Type Changed = QEvent::Type(1000);
    static constexpr QEvent::Type HoverText = QEvent::Type(3000);

    explicit CUpdateEvent(QEvent::Type type) : QEvent(type) {}
    ~CUpdateEvent() override;

    // Posts a new event of `type` to `receiver` (nothing for a null receiver).
    static void Post(QObject* receiver, QEvent::Type type = Changed);
};
} // namespace qDizid
