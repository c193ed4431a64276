#include "ui/nvrconfig/NvrRecordRules.h"

#include <QCoreApplication>

#include <cstring>

namespace qDizid
{
namespace NvrRules
{

namespace
{
const size_t s_nSharedBytes = sizeof(DEZ_DEVICECFG) - sizeof(uint32_t);
const uint16_t s_nFirstRebootType = 200;
const uint16_t s_nLastRebootType = 202;

template <size_t N>
bool SameText(const char (&a)[N], const char (&b)[N])
{
    return strncmp(a, b, N) == 0;
}
} // namespace

DEZ_DEVICECFG_V40 DeviceCfgFromOlder(const DEZ_DEVICECFG& older)
{
    DEZ_DEVICECFG_V40 record;
    std::memset(&record, 0, sizeof(record));
    std::memcpy(&record.devName, &older.devName, s_nSharedBytes);
    record.devCfgSize = sizeof(DEZ_DEVICECFG_V40);
    record.devType = older.devCounts[DEZ_DEVCOUNT_TYPE];
    return record;
}

DEZ_DEVICECFG OlderDeviceCfg(const DEZ_DEVICECFG_V40& record)
{
    DEZ_DEVICECFG older;
    std::memset(&older, 0, sizeof(older));
    std::memcpy(&older.devName, &record.devName, s_nSharedBytes);
    older.devCfgSize = sizeof(DEZ_DEVICECFG);
    return older;
}

bool NetworkNeedsReboot(uint16_t deviceType, const DEZ_NETCFG_V30& loaded, const DEZ_NETCFG_V30& written)
{
    if (deviceType >= s_nFirstRebootType && deviceType <= s_nLastRebootType)
        return true;
    return loaded.netPort != written.netPort || loaded.netPppoeEnable != written.netPppoeEnable ||
           !SameText(loaded.netPppoeUser, written.netPppoeUser) ||
           !SameText(loaded.netPppoePassword, written.netPppoePassword);
}

uint32_t GatherExceptionActions(uint32_t stored, bool audioWarning, bool uploadToCenter)
{
    uint32_t actions = stored & ~uint32_t(DEZ_EXC_AUDIO_WARNING | DEZ_EXC_UPLOAD_CENTER);
    if (audioWarning)
        actions |= DEZ_EXC_AUDIO_WARNING;
    if (uploadToCenter)
        actions |= DEZ_EXC_UPLOAD_CENTER;
    return actions;
}

SaveSlot SlotOfRecord(unsigned int getCommand)
{
    switch (getCommand)
    {
    case DEZ_GET_DEVICECFG_V40:
        return SaveSlot::General;
    case DEZ_GET_IPPARACFG_V40:
        return SaveSlot::Channels;
    case DEZ_GET_NETCFG_V30:
        return SaveSlot::Network;
    case DEZ_GET_NTPCFG:
        return SaveSlot::Ntp;
    case DEZ_GET_DDNSCFG_V30:
        return SaveSlot::Ddns;
    case DEZ_GET_USERCFG_V30:
        return SaveSlot::User;
    case DEZ_GET_EXCEPTIONCFG_V30:
        return SaveSlot::Exception;
    case DEZ_GET_RECORDCFG_V30:
        return SaveSlot::Schedule;
    default:
        return SaveSlot::Count;
    }
}

QString FailedItemsText(const SaveSlots& failed)
{
    static const char* const items[] = {
        QT_TRANSLATE_NOOP("CNVRConfig", "General "),   QT_TRANSLATE_NOOP("CNVRConfig", "Channels "),
        QT_TRANSLATE_NOOP("CNVRConfig", "Network "),   QT_TRANSLATE_NOOP("CNVRConfig", "NTP "),
        QT_TRANSLATE_NOOP("CNVRConfig", "DDNS "),      QT_TRANSLATE_NOOP("CNVRConfig", "User "),
        QT_TRANSLATE_NOOP("CNVRConfig", "Exception "), QT_TRANSLATE_NOOP("CNVRConfig", "Schedule")};
    QString text;
    for (size_t slot = 0; slot < failed.size(); ++slot)
    {
        if (!failed[slot])
            continue;
        text += QCoreApplication::translate("CNVRConfig", items[slot]);
        if (slot == static_cast<size_t>(SaveSlot::Schedule))
            text += QLatin1Char(' ');
    }
    return text;
}

} // namespace NvrRules
} // namespace qDizid
