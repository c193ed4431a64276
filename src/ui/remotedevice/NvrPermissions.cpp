#include "ui/remotedevice/NvrPermissions.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"
#include "ui/remotedevice/NvrChannels.h"

#include <QCoreApplication>

#include <algorithm>

namespace qDizid
{
namespace NvrPermissions
{

namespace
{
const uint16_t s_nPreviewDeviceType = 2301;

const char* const s_szPermissionTexts[s_nCodes] = {
    QT_TRANSLATE_NOOP("CRemoteUser", "Local PTZ Control"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Manual Recording"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Playback"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Parameter Settings"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Log Query"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Advanced Management"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Parameters View"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Channel Management"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Backup"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Shutdown/Reboot"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote PTZ Control"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Manual Recording"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Playback"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Parameter Settings"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Log Query"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Advanced Management"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Voice Talking"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Preview"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Alarm Upload"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Control Local Output"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Control Serial Port"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Reservation"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Channel Management"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Shutdown/Reboot"),
};
const char* const s_szPreview = QT_TRANSLATE_NOOP("CRemoteUser", "Preview");

QString Translated(const char* text)
{
    return QCoreApplication::translate("CRemoteUser", text);
}

bool IsCode(int code)
{
    return code >= 0 && code < s_nCodes;
}

const Dizid::CDeviceAbilityMgr& Abilities()
{
    return *Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance();
}
} // namespace

QString PermissionText(int code, uint16_t deviceType)
{
    if (!IsCode(code))
        return QString();
    if (code == s_nRemotePreviewCode && deviceType == s_nPreviewDeviceType)
        return Translated(s_szPreview);
    return Translated(s_szPermissionTexts[code]);
}

int PermissionOfText(const QString& text)
{
    for (int code = 0; code < s_nOtherCode; ++code)
    {
        if (text == Translated(s_szPermissionTexts[code]))
            return code;
    }
    return text == Translated(s_szPreview) ? s_nRemotePreviewCode : s_nOtherCode;
}

int SdkIndex(int code)
{
    if (!IsCode(code))
        return -1;
    return code < s_nLocalCodes ? code : code - s_nLocalCodes;
}

uint8_t* GrantByte(DEZ_USER_INFO_V30& entry, int code)
{
    if (!IsCode(code))
        return nullptr;
    return code < s_nLocalCodes ? &entry.localRights[SdkIndex(code)] : &entry.remoteRights[SdkIndex(code)];
}

uint8_t* ChannelGrants(DEZ_USER_INFO_V30& entry, int code)
{
    switch (code)
    {
    case 0:
        return entry.localPtzChannels;
    case 1:
        return entry.localRecordChannels;
    case 2:
        return entry.localPlaybackChannels;
    case 8:
        return entry.localBackupChannels;
    case 10:
        return entry.remotePtzChannels;
    case 11:
        return entry.remoteRecordChannels;
    case 12:
        return entry.remotePlaybackChannels;
    case s_nRemotePreviewCode:
        return entry.remotePreviewChannels;
    default:
        return nullptr;
    }
}

bool IsOffered(uint16_t deviceType, int code)
{
    if (!IsCode(code) || code == s_nReservationCode)
        return false;
    if (code < s_nLocalCodes)
        return Abilities().IsSupportLocalRight(deviceType, SdkIndex(code));
    return Abilities().IsSupportRemoteRigth(deviceType, SdkIndex(code));
}

bool HasChannelGrants(uint16_t deviceType, int code)
{
    DEZ_USER_INFO_V30 probe{};
    if (ChannelGrants(probe, code) == nullptr)
        return false;
    if (code < s_nLocalCodes)
        return Abilities().IsSupportLocalRightToChannel(deviceType, SdkIndex(code));
    return Abilities().IsSupportRemoteRightToChannel(deviceType, SdkIndex(code));
}

std::vector<tagChannelRow> ChannelRows(int analogCount, const tagDEZ_IPPARACFG_V40* ipChannels,
                                       const tagDEZ_IPPARACFG_V31* olderIpChannels)
{
    std::vector<tagChannelRow> rows;
    const auto number = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    for (int channel = 0; channel < std::min(analogCount, s_nChannelPositions); ++channel)
        rows.push_back(
            {Translated(QT_TRANSLATE_NOOP("CRemoteUser", "Camera ")) + number(channel + 1), channel});
    if (ipChannels == nullptr && olderIpChannels != nullptr)
    {
        const int s_nOlderFirstPosition = 32;
        for (int index = 0; index < DEZ_MAX_IP_DEVICES_V31; ++index)
        {
            if (olderIpChannels->channels[index].ipDeviceId != 0)
                rows.push_back(
                    {Translated(QT_TRANSLATE_NOOP("CRemoteUser", "IP Camera ")) + number(index + 1),
                     s_nOlderFirstPosition + index});
        }
    }
    if (ipChannels == nullptr)
        return rows;
    for (const NvrChannels::tagIpChannel& channel : NvrChannels::ChannelsInUse(*ipChannels))
        rows.push_back({Translated(QT_TRANSLATE_NOOP("CRemoteUser", "IP Camera ")) + number(channel.position),
                        channel.channel - 1});
    return rows;
}

} // namespace NvrPermissions
} // namespace qDizid
