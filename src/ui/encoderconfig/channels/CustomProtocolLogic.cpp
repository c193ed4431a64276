#include "ui/encoderconfig/channels/CustomProtocolLogic.h"

#include "ui/encoderconfig/channels/DeviceText.h"

#include <cstring>

namespace Dizid
{
namespace
{
constexpr uint8_t s_nRtsp = 1;

uint16_t Port(const QString& text)
{
    bool ok = false;
    const uint16_t port = text.trimmed().toUShort(&ok);
    return ok ? port : 0;
}

int Transport(uint8_t stored)
{
    return stored <= 2 ? stored : -1;
}

QString Numbered(int index, const QString& message)
{
    return CCustomProtocolLogic::tr("Custom Protocol ") + QString::number(index + 1) + ":" + message;
}
} // namespace

tagProtocolForm CCustomProtocolLogic::Form(const DEZ_CUSTOM_PROTOCAL& record)
{
    tagProtocolForm form;
    form.name = DeviceText::Show(record.protocolName);
    form.mainTransport = Transport(record.mainTransportType);
    form.mainPort = QString::number(record.mainPort);
    form.mainPath = DeviceText::Show(record.mainResourcePath);
    form.subOn = record.subStreamEnabled != 0;
    form.subTransport = Transport(record.subTransportType);
    form.subPort = QString::number(record.subPort);
    form.subPath = DeviceText::Show(record.subResourcePath);
    return form;
}

std::optional<QString> CCustomProtocolLogic::Check(const DEZ_CUSTOM_PROTOCAL (&records)[s_nProtocols],
                                                   int index, const tagProtocolForm& form)
{
    if (form.name.trimmed().isEmpty())
        return Numbered(index, tr("Protocol name cannot be empty."));
    if (Port(form.mainPort) == 0)
        return Numbered(index, tr("Main stream port ranges from 1 to 65535."));
    if (form.subOn && Port(form.subPort) == 0)
        return Numbered(index, tr("Sub stream port ranges from 1 to 65535."));
    // Stored whole or refused here, never cut.
    for (const QString& refusal : {DeviceText::Refusal<sizeof records[0].protocolName>(form.name),
                                   DeviceText::Refusal<sizeof records[0].mainResourcePath>(form.mainPath),
                                   DeviceText::Refusal<sizeof records[0].subResourcePath>(form.subPath)})
    {
        if (!refusal.isEmpty())
            return Numbered(index, refusal);
    }
    // Names are unique whatever the sub stream: two protocols of one name cannot be told apart.
    const std::string name = DeviceText::Encoded<sizeof records[0].protocolName>(form.name);
    for (int other = 0; other < s_nProtocols; ++other)
    {
        const char* stored = records[other].protocolName;
        if (other != index &&
            std::string(stored, strnlen(stored, sizeof records[other].protocolName)) == name)
            return Numbered(index, tr("Protocol name already exist."));
    }
    return std::nullopt;
}

void CCustomProtocolLogic::Store(DEZ_CUSTOM_PROTOCAL& record, const tagProtocolForm& form)
{
    DeviceText::Store(record.protocolName, form.name);
    record.mainPort = Port(form.mainPort);
    record.mainProtocolType = s_nRtsp;
    record.mainTransportType = static_cast<uint8_t>(form.mainTransport < 0 ? 0 : form.mainTransport);
    DeviceText::Store(record.mainResourcePath, form.mainPath);
    record.subStreamEnabled = form.subOn ? 1 : 0;
    record.subPort = Port(form.subPort);
    record.subProtocolType = s_nRtsp;
    record.subTransportType = static_cast<uint8_t>(form.subTransport < 0 ? 0 : form.subTransport);
    DeviceText::Store(record.subResourcePath, form.subPath);
}

} // namespace Dizid
