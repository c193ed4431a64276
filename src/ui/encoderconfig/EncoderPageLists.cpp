#include "ui/encoderconfig/EncoderPageLists.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace qDizid
{
namespace EncoderConfig
{
namespace
{
// Analog channels the IP-channel record can describe.
constexpr int s_nMaxAnalogChannels = DEZ_MAX_CHANNELS;
constexpr int s_nMaxProtocols = static_cast<int>(std::size(DEZ_ATM_PROTOCOL_LIST{}.protocols));

QString PageListText(const char* text)
{
    return QCoreApplication::translate("CDeviceConfig", text);
}

QString Numbered(const char* text, int number)
{
    return PageListText(text) + QString::asprintf("%02d", number);
}

// A device's protocol name: up to its terminator, never beyond its field; shown as text.
QString ProtocolName(const DEZ_ATM_PROTOCOL_ENTRY& entry)
{
    return QString::fromLocal8Bit(entry.description,
                                  static_cast<int>(strnlen(entry.description, sizeof(entry.description))));
}

const DEZ_ATM_PROTOCOL_LIST* ModeList(const tagDEZ_ATM_PROTOCOL& protocols, int inputMode)
{
    switch (inputMode)
    {
    case 0:
        return &protocols.netIntercept;
    case 1:
        return &protocols.ipNetwork;
    case 2:
        return &protocols.serialIntercept;
    case 3:
        return &protocols.serialNetwork;
    default:
        return nullptr;
    }
}
} // namespace

ChoiceList FileChannelItems(int analogChannels, int firstIpChannel, const std::vector<int>& ipDeviceIds)
{
    ChoiceList items;
    const int analog = std::clamp(analogChannels, 0, s_nMaxAnalogChannels);
    for (int channel = 0; channel < analog; ++channel)
        items.emplace_back(Numbered(QT_TRANSLATE_NOOP("CDeviceConfig", "Camera "), channel + 1), channel);
    const int slotCount = std::min<int>(static_cast<int>(ipDeviceIds.size()), DEZ_MAX_CHANNELS);
    for (int slot = 0; slot < slotCount; ++slot)
        if (ipDeviceIds[slot] != 0)
            items.emplace_back(Numbered(QT_TRANSLATE_NOOP("CDeviceConfig", "IP Camera "), slot + 1),
                               firstIpChannel - 1 + slot);
    return items;
}

ChoiceList SnapshotTypes()
{
    const std::pair<const char*, int> types[] = {
        {QT_TRANSLATE_NOOP("CDeviceConfig", "All"), 255},
        {QT_TRANSLATE_NOOP("CDeviceConfig", "Normal"), 0},
        {QT_TRANSLATE_NOOP("CDeviceConfig", "Motion"), 1},
        {QT_TRANSLATE_NOOP("CDeviceConfig", "Alarm"), 2},
        {QT_TRANSLATE_NOOP("CDeviceConfig", "Alarm | Motion"), 3},
        {QT_TRANSLATE_NOOP("CDeviceConfig", "Alarm & Motion"), 4},
        {QT_TRANSLATE_NOOP("CDeviceConfig", "Continuous Capture"), 6},
        {QT_TRANSLATE_NOOP("CDeviceConfig", "PIR Alarm"), 10},
        {QT_TRANSLATE_NOOP("CDeviceConfig", "Wireless Alarm"), 11},
        {QT_TRANSLATE_NOOP("CDeviceConfig", "Emergency Alarm"), 12},
        {QT_TRANSLATE_NOOP("CDeviceConfig", "Capture"), s_nPictureTypeCapture}};
    ChoiceList items;
    for (const auto& [text, code] : types)
        items.emplace_back(PageListText(text), code);
    return items;
}

ChoiceList AtmTypeItems(const tagDEZ_ATM_PROTOCOL& protocols, int inputMode)
{
    ChoiceList items;
    const DEZ_ATM_PROTOCOL_LIST* list = ModeList(protocols, inputMode);
    if (list == nullptr)
        return items;
    // The count is the device's: never past the list's own entries.
    const int count = static_cast<int>(std::min<uint32_t>(list->count, s_nMaxProtocols));
    for (int entry = 0; entry < count; ++entry)
        items.emplace_back(ProtocolName(list->protocols[entry]),
                           static_cast<int>(list->protocols[entry].code));
    if (inputMode == 0 || inputMode == 2)
        items.emplace_back(PageListText(QT_TRANSLATE_NOOP("CDeviceConfig", "Customize")),
                           static_cast<int>(protocols.custom.code));
    return items;
}

} // namespace EncoderConfig
} // namespace qDizid
