#include "ui/encoderconfig/channels/AtmLogic.h"

#include <algorithm>
#include <cstring>

namespace Dizid
{
namespace
{
constexpr int s_nTriggerFlags = 64;

uint32_t Number(const QString& text)
{
    return text.trimmed().toUInt();
}

std::optional<tagAtmRefusal> HexRefusal(tagAtmRefusal::Field field, const QString& text)
{
    switch (CAtmLogic::CheckHex(text))
    {
    case 1:
        return tagAtmRefusal{field, CAtmLogic::tr("Hex must be even number, please input again.")};
    case 2:
        return tagAtmRefusal{field, CAtmLogic::tr("Please input valid hex digit.")};
    default:
        return std::nullopt;
    }
}

struct tagRequired
{
    bool enabled;
    const QString* text;
    tagAtmRefusal::Field field;
    const char* message;
};
} // namespace

int CAtmLogic::CheckHex(const QString& text)
{
    if (text.size() % 2 != 0)
        return 1;
    for (const QChar c : text)
    {
        const bool digit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
        if (!digit)
            return 2;
    }
    return 0;
}

std::optional<tagAtmRefusal> CAtmLogic::CheckPacket(const tagPacketForm& form)
{
    if (form.startHex)
        if (auto refusal = HexRefusal(tagAtmRefusal::StartId, form.startId.trimmed()))
            return refusal;
    if (form.stopHex)
        if (auto refusal = HexRefusal(tagAtmRefusal::StopId, form.stopId.trimmed()))
            return refusal;
    if (!form.filterOn)
        return std::nullopt;
    if (form.position.isEmpty())
        return tagAtmRefusal{tagAtmRefusal::FilterPosition, tr("Position cannot be empty.")};
    if (form.filterHex)
        return HexRefusal(tagAtmRefusal::FilterText, form.filterText.trimmed());
    return std::nullopt;
}

std::optional<tagAtmRefusal> CAtmLogic::CheckTransaction(const tagTransactionForm& form, bool actionPage)
{
    const bool token = form.location == 0;
    const bool lengths = !actionPage;
    const tagRequired required[] = {
        {form.location == 1, &form.fixedOffset, tagAtmRefusal::FixedOffset,
         QT_TR_NOOP("Fixed offset cannot be empty.")},
        {token, &form.multiplier, tagAtmRefusal::Multiplier, QT_TR_NOOP("Multiplier cannot be empty.")},
        {token, &form.extraLength, tagAtmRefusal::ExtraLength,
         QT_TR_NOOP("Extra character len cannot be empty.")},
        {lengths && form.length == 1, &form.fixedLength, tagAtmRefusal::FixedLength,
         QT_TR_NOOP("Fixed cannot be empty.")},
        {lengths && form.length == 0, &form.minLength, tagAtmRefusal::MinLength,
         QT_TR_NOOP("Min cannot be empty.")},
        {lengths && form.length == 0, &form.maxLength, tagAtmRefusal::MaxLength,
         QT_TR_NOOP("Max cannot be empty.")},
        {lengths && form.length == 2, &form.lengthValue, tagAtmRefusal::LengthValue,
         QT_TR_NOOP("Length value cannot be empty.")},
        {lengths && form.length == 2, &form.position, tagAtmRefusal::AutoPosition,
         QT_TR_NOOP("Position cannot be empty.")},
        {form.overlay == 1, &form.x, tagAtmRefusal::OverlayX, QT_TR_NOOP("X-axis cannot be empty.")},
        {form.overlay == 1, &form.y, tagAtmRefusal::OverlayY, QT_TR_NOOP("Y-axis cannot be empty.")},
    };
    for (const tagRequired& field : required)
        if (field.enabled && field.text->isEmpty())
            return tagAtmRefusal{field.field, tr(field.message)};
    if (token && form.tokenHex)
        if (auto refusal = HexRefusal(tagAtmRefusal::Token, form.token))
            return refusal;
    if (form.length == 0 && form.terminationHex)
        if (auto refusal = HexRefusal(tagAtmRefusal::Termination, form.termination))
            return refusal;
    if (actionPage && form.actionHex)
        if (auto refusal = HexRefusal(tagAtmRefusal::ActionCode, form.actionCode))
            return refusal;
    // Compared whatever the length kind, on the values the two fields hold.
    if (Number(form.minLength) > Number(form.maxLength))
        return tagAtmRefusal{tagAtmRefusal::MaxLength,
                             tr("Variable max value should not be less than min value.")};
    return std::nullopt;
}

std::vector<bool> CAtmLogic::TriggerChecks(const DEZ_ATM_TRIGGER& block, int channels)
{
    std::vector<bool> checks;
    for (int index = 0; index < std::min(channels, s_nTriggerFlags); ++index)
        checks.push_back(block.triggerChannels[index] == 1);
    return checks;
}

} // namespace Dizid
