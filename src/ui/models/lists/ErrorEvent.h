// One notice for the event list, posted from any thread to the event model (type 1000).
#pragma once

#include <QDateTime>
#include <QEvent>
#include <QString>

class CErrorEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = QEvent::Type(1000);

    CErrorEvent(const QDateTime& time, const QString& text) : QEvent(kType), m_time(time), m_text(text) {}

    const QDateTime& GetTime() const { return m_time; }
    const QString& GetText() const { return m_text; }

private:
    QDateTime m_time;
    QString m_text;
};
