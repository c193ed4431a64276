#include "ui/cameraconfig/CameraConfigRules.h"

#include <algorithm>
#include <cstring>

namespace qDizid
{
namespace CameraConfig
{

namespace
{

const uint16_t s_nFirstUnknownProtocol = 200;
const uint16_t s_nMaxPtzAddress = 255;

template <class Field>
bool Same(const Field& a, const Field& b)
{
    return std::memcmp(&a, &b, sizeof(Field)) == 0;
}

bool EntryDiffers(const DEZ_SHOWSTRINGINFO& current, const DEZ_SHOWSTRINGINFO& loaded)
{
    if (current.show != loaded.show)
        return true;
    if (current.show != 0)
        return !Same(current, loaded);
    return current.length != loaded.length || !Same(current.text, loaded.text);
}

} // namespace

tagGate LoadGate(const tagGateInput& input)
{
    tagGate gate;
    const bool local = input.channelType == ChannelLocal;
    if (!input.cameraFound || !input.permitted || (input.userId < 0 && !local) ||
        input.hostDeviceType == DeviceNotConfigurable)
        return gate;
    gate.enabled = true;
    gate.onlyConnection = local || input.channelType == ChannelZero;
    gate.streamTypeEnabled = input.channelType != ChannelZero;
    gate.serverEnabled = !local;
    return gate;
}

bool ShowStringDiffers(const DEZ_SHOWSTRING_V30& current, const DEZ_SHOWSTRING_V30& loaded)
{
    for (size_t i = 0; i < sizeof(current.lines) / sizeof(current.lines[0]); ++i)
    {
        if (EntryDiffers(current.lines[i], loaded.lines[i]))
            return true;
    }
    return false;
}

bool OsdDiffers(const DEZ_PICCFG_V30& current, const DEZ_PICCFG_V30& loaded)
{
    return !Same(current.channelName, loaded.channelName) || current.showName != loaded.showName ||
           current.namePositionX != loaded.namePositionX || current.namePositionY != loaded.namePositionY ||
           current.showTime != loaded.showTime || current.timePositionX != loaded.timePositionX ||
           current.timePositionY != loaded.timePositionY || current.dateFormat != loaded.dateFormat ||
           current.showWeekDay != loaded.showWeekDay || current.osdAttribute != loaded.osdAttribute ||
           current.timeFormat != loaded.timeFormat || current.osdFontSize != loaded.osdFontSize;
}

bool PrivacyDiffers(const DEZ_PICCFG_V30& current, const DEZ_PICCFG_V30& loaded)
{
    return current.privacyMaskEnabled != loaded.privacyMaskEnabled ||
           !Same(current.privacyMasks, loaded.privacyMasks);
}

void CopyOsdKeepingName(const DEZ_PICCFG_V30& from, DEZ_PICCFG_V30& to)
{
    to.showName = from.showName;
    to.namePositionX = from.namePositionX;
    to.namePositionY = from.namePositionY;
    to.showTime = from.showTime;
    to.timePositionX = from.timePositionX;
    to.timePositionY = from.timePositionY;
    to.dateFormat = from.dateFormat;
    to.showWeekDay = from.showWeekDay;
    to.osdAttribute = from.osdAttribute;
    to.timeFormat = from.timeFormat;
    to.osdFontSize = from.osdFontSize;
}

void PutDisplayFields(const DEZ_PICCFG_V30& from, DEZ_PICCFG_V30& to)
{
    std::memcpy(to.channelName, from.channelName, sizeof(to.channelName));
    CopyOsdKeepingName(from, to);
    to.privacyMaskEnabled = from.privacyMaskEnabled;
    std::memcpy(to.privacyMasks, from.privacyMasks, sizeof(to.privacyMasks));
}

std::vector<int> DateFormatCodes(int language)
{
    if (language == 0)
        return {0, 1, 4};
    return {0, 1, 2, 3, 4, 5};
}

std::vector<int> ProtocolCodes(int deviceType)
{
    if (deviceType == DeviceWithoutMulticast)
        return {0, 1};
    return {0, 1, 2, 3};
}

uint16_t ReadPtzProtocol(uint16_t stored)
{
    return stored >= s_nFirstUnknownProtocol ? 0 : stored;
}

uint16_t ParsePtzAddress(const QString& text)
{
    bool number = false;
    const uint value = text.trimmed().toUInt(&number);
    return number && value <= s_nMaxPtzAddress ? static_cast<uint16_t>(value) : 0;
}

std::vector<tagPtzProtocol> PtzProtocols(const DEZ_PTZCFG& list)
{
    std::vector<tagPtzProtocol> protocols;
    const size_t count = std::min<size_t>(list.count, sizeof(list.protocols) / sizeof(list.protocols[0]));
    for (size_t i = 0; i < count; ++i)
    {
        const DEZ_PTZ_PROTOCOL& entry = list.protocols[i];
        const size_t length = strnlen(entry.name, sizeof(entry.name));
        protocols.push_back({entry.type, QString::fromLatin1(entry.name, int(length))});
    }
    return protocols;
}

tagConnection ReadConnection(int storedProtocol, int storedStreamType, int serverId)
{
    tagConnection connection;
    connection.protocol =
        static_cast<uint8_t>(storedProtocol >= 1 && storedProtocol <= 3 ? storedProtocol : 0);
    connection.streamType = static_cast<uint8_t>(storedStreamType == 1 ? 1 : 0);
    connection.serverId = serverId;
    connection.useServer = serverId != -1 ? 1 : 0;
    return connection;
}

} // namespace CameraConfig
} // namespace qDizid
