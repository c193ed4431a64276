#include "ui/encoderconfig/channels/CustomProtocolLogic.h"

#include "ui/encoderconfig/channels/DeviceText.h"

#include <cstring>
#include <utility>

namespace Dizid
{
namespace
{
uint16_t Port(const QString& text)
{
    bool ok = false;
    const uint16_t port = text.trimmed().toUShort(&ok);
    return ok ? port : 0;
}

QString Numbered(int index, const QString& message)
{
    return CCustomProtocolLogic::tr("Custom Protocol ") + QString::number(index + 1) + ":" + message;
}
} // namespace

std::optional<tagProtocolProblem>
CCustomProtocolLogic::CheckAt(const DEZ_CUSTOM_PROTOCAL (&records)[s_nProtocols], int index,
                              const tagProtocolForm& form)
{
    const auto at = [index](EProtocolField field, const QString& message) {
        return tagProtocolProblem{field, Numbered(index, message)};
    };
    if (form.name.trimmed().isEmpty())
        return at(EProtocolField::Name, tr("Protocol name cannot be empty."));
    if (Port(form.mainPort) == 0)
        return at(EProtocolField::MainPort, tr("Main stream port ranges from 1 to 65535."));
    if (form.subOn && Port(form.subPort) == 0)
        return at(EProtocolField::SubPort, tr("Sub stream port ranges from 1 to 65535."));
    // Stored whole or refused here, never cut.
    const std::pair<EProtocolField, QString> texts[] = {
        {EProtocolField::Name, DeviceText::Refusal<sizeof records[0].protocolName>(form.name)},
        {EProtocolField::MainPath, DeviceText::Refusal<sizeof records[0].mainResourcePath>(form.mainPath)},
        {EProtocolField::SubPath, DeviceText::Refusal<sizeof records[0].subResourcePath>(form.subPath)}};
    for (const auto& [field, refusal] : texts)
    {
        if (!refusal.isEmpty())
            return at(field, refusal);
    }
    // Names are unique whatever the sub stream: two protocols of one name cannot be told apart.
    const std::string name = DeviceText::Encoded<sizeof records[0].protocolName>(form.name);
    for (int other = 0; other < s_nProtocols; ++other)
    {
        const char* stored = records[other].protocolName;
        if (other != index &&
            std::string(stored, strnlen(stored, sizeof records[other].protocolName)) == name)
            return at(EProtocolField::Name, tr("Protocol name already exists."));
    }
    return std::nullopt;
}

std::optional<QString> CCustomProtocolLogic::Check(const DEZ_CUSTOM_PROTOCAL (&records)[s_nProtocols],
                                                   int index, const tagProtocolForm& form)
{
    const std::optional<tagProtocolProblem> problem = CheckAt(records, index, form);
    return problem ? std::optional<QString>(problem->message) : std::nullopt;
}

} // namespace Dizid
