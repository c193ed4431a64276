// A time span with values attached under integer keys: the unit in which record
// searches hand spans to the time bars (key 132 the record level as an int,
// key 133 the span's QBrush).  A copyable value, kept in QList.
#pragma once

#include "ui/widgets/dialogs/events/UserDataInterface.h"

#include <QDateTime>
#include <QVariant>

class CDateTimePair
{
public:
    CDateTimePair() = default;
    CDateTimePair(const QDateTime& start, const QDateTime& end) : m_start(start), m_end(end) {}

    const QDateTime& StartTime() const { return m_start; }
    const QDateTime& EndTime() const { return m_end; }
    void SetStartTime(const QDateTime& start) { m_start = start; }
    void SetEndTime(const QDateTime& end) { m_end = end; }

    void SetData(const QVariant& value, int key) { m_data.SetData(value, key); }
    QVariant GetData(int key) const { return m_data.GetData(key); }

private:
    QDateTime m_start;
    QDateTime m_end;
    CUserDataInterface m_data;
};
