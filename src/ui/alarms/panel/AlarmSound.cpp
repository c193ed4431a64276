#include "ui/alarms/panel/AlarmSound.h"

#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Public/Singleton.h"
#include "ui/alarms/panel/AlarmRoles.h"
#include "ui/widgets/base/Helper.h"

#include <QSoundEffect>
#include <QUrl>

CAlarmSound::CAlarmSound(QObject* parent) : QObject(parent) {}

QString CAlarmSound::SoundFile(int kind)
{
    Dizid::tagSystemParamData settings;
    if (!Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemParam(settings))
        return {};
    const char* path = nullptr;
    switch (qDizid::AlarmSoundGroup(kind))
    {
    case qDizid::MotionGroup:
        path = settings.MotionSoundFile;
        break;
    case qDizid::VideoGroup:
        path = settings.VideoAbnormalSoundFile;
        break;
    case qDizid::InputGroup:
        path = settings.AlarmInputSoundFile;
        break;
    case qDizid::DeviceGroup:
        path = settings.DeviceAbnormalSoundFile;
        break;
    default:
        return {};
    }
    const QString name = qDizid::ConvertToUnicode(path, false);
    return name.isEmpty() ? QString() : qDizid::GetTargetPathFile(name);
}

bool CAlarmSound::Play(int kind)
{
    const QString file = SoundFile(kind);
    if (file.isEmpty())
        return false;
    ++m_nPlays;
    m_lastFile = file;
    Effect(file)->play();
    return true;
}

QSoundEffect* CAlarmSound::Effect(const QString& file)
{
    QSoundEffect*& effect = m_effects[file];
    if (effect == nullptr)
    {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(file));
    }
    return effect;
}
