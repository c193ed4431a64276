// Small helpers of the timeline tests: mouse events sent through the application (so that they
// propagate from the chart view to its timeline as the real ones do), span pairs, pumping the
// posted redraws.
#pragma once

#include "ui/timewidgets/chart/TimeLevel.h"
#include "ui/widgets/controls/DateTimePair.h"

#include <QApplication>
#include <QBrush>
#include <QMouseEvent>
#include <QTest>

#include <functional>

namespace ChartTest
{
inline void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos,
                      Qt::MouseButton button = Qt::LeftButton, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void Press(QWidget* widget, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
{
    SendMouse(widget, QEvent::MouseButtonPress, pos, button, button);
}

inline void Move(QWidget* widget, const QPoint& pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    SendMouse(widget, QEvent::MouseMove, pos, Qt::NoButton, buttons);
}

inline void Release(QWidget* widget, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
{
    SendMouse(widget, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

inline CDateTimePair Span(const QDateTime& begin, const QDateTime& end, int level = -1,
                          const QBrush& brush = QBrush(), const QString& name = QString())
{
    CDateTimePair pair(begin, end);
    if (level >= 0)
        pair.SetData(level, qDizid::SpanLevelRole);
    if (brush.style() != Qt::NoBrush)
        pair.SetData(QVariant::fromValue(brush), qDizid::SpanBrushRole);
    if (!name.isNull())
        pair.SetData(name, qDizid::SpanNameRole);
    return pair;
}

inline QDateTime At(const QDate& day, int hour, int minute = 0)
{
    return QDateTime(day, QTime(hour, minute), Qt::LocalTime);
}

// Lets the posted redraw requests run.
inline void Pump()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
} // namespace ChartTest
