// The road of an alarm to the map: the receiver, an alarm listener for every device and channel,
// turns each new or finished alarm into a tagEmapAlarmInfo on the alarm centre's thread and emits
// it; CEMapAlarm relays it on the UI thread (queued across threads).
#pragma once

#include "module/Alarm/Core/Center/AlarmListener.h"

#include <QMetaType>
#include <QObject>
#include <QString>

struct tagEmapAlarmInfo
{
    int iDeviceLSH = -1;
    int iChannelLSH = -1;
    // "hh:mm:ss caption".
    QString strAlarmInfo;
};
Q_DECLARE_METATYPE(tagEmapAlarmInfo)

class CEMapAlarmReceiver : public QObject, public Dizid::CAlarmListener
{
    Q_OBJECT

public:
    CEMapAlarmReceiver();
    ~CEMapAlarmReceiver() override;

    void Receive(const Dizid::CAlarmInfo* info) override;
    void ReceiveFinishAlarm(const Dizid::CAlarmInfo* info) override;
    static tagEmapAlarmInfo MakeRecord(const Dizid::CAlarmInfo& info);

signals:
    void AlarmSignal(tagEmapAlarmInfo info);
    void ClearAlarmSignal(tagEmapAlarmInfo info);
};

class CEMapAlarm : public QObject
{
    Q_OBJECT

public:
    CEMapAlarm();
    // Unregisters the receiver first: no alarm arrives afterwards.
    ~CEMapAlarm() override;

    // Registers the receiver with the alarm manager (live alarms are replayed at once).
    void Register();
    CEMapAlarmReceiver* Receiver() const { return m_pReceiver; }

signals:
    void SendAlarmSignal(tagEmapAlarmInfo info);
    void SendCleanAlarmSignal(tagEmapAlarmInfo info);

private:
    CEMapAlarmReceiver* m_pReceiver = nullptr;
    bool m_bRegistered = false;
};
