#include "ui/ElectronicMap/EMapAlarm.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/Public/Singleton.h"
#include "ui/widgets/base/Helper.h"

#include <QDateTime>

CEMapAlarmReceiver::CEMapAlarmReceiver() : Dizid::CAlarmListener(kAny, kAny) {}

CEMapAlarmReceiver::~CEMapAlarmReceiver()
{
    UnregisterFromCenter();
}

tagEmapAlarmInfo CEMapAlarmReceiver::MakeRecord(const Dizid::CAlarmInfo& info)
{
    tagEmapAlarmInfo record;
    record.iDeviceLSH = int(info.GetDeviceLSH());
    record.iChannelLSH = int(info.GetChannelLSH());
    const QString time =
        QDateTime::fromSecsSinceEpoch(qint64(info.GetAlarmTime())).toString(QStringLiteral("hh:mm:ss"));
    record.strAlarmInfo = time + QLatin1Char(' ') + qDizid::ConvertToUnicode(info.GetContent(), false);
    return record;
}

void CEMapAlarmReceiver::Receive(const Dizid::CAlarmInfo* info)
{
    if (info != nullptr)
        emit AlarmSignal(MakeRecord(*info));
}

void CEMapAlarmReceiver::ReceiveFinishAlarm(const Dizid::CAlarmInfo* info)
{
    if (info != nullptr)
        emit ClearAlarmSignal(MakeRecord(*info));
}

CEMapAlarm::CEMapAlarm() : m_pReceiver(new CEMapAlarmReceiver)
{
    qRegisterMetaType<tagEmapAlarmInfo>("EMAP_AlARM_INFO");
    connect(m_pReceiver, &CEMapAlarmReceiver::AlarmSignal, this, &CEMapAlarm::SendAlarmSignal);
    connect(m_pReceiver, &CEMapAlarmReceiver::ClearAlarmSignal, this, &CEMapAlarm::SendCleanAlarmSignal);
}

CEMapAlarm::~CEMapAlarm()
{
    if (m_bRegistered)
        Dizid::CSingleton<Dizid::CAlarmMgr>::Instance()->UnregisterListener(m_pReceiver);
    delete m_pReceiver;
}

void CEMapAlarm::Register()
{
    if (m_bRegistered)
        return;
    m_bRegistered = true;
    Dizid::CSingleton<Dizid::CAlarmMgr>::Instance()->RegisterListener(m_pReceiver);
}
