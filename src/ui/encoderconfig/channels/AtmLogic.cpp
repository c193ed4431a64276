#include "ui/encoderconfig/channels/AtmLogic.h"

#include "ui/encoderconfig/channels/DeviceText.h"

#include <algorithm>
#include <cstring>

namespace Dizid
{
namespace
{
constexpr int s_nTriggerFlags = 64;

using DeviceText::Show;
using DeviceText::Store;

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

// The location block and the overlay, alike in descriptions and trade actions.
template <class Record>
void ShowLocation(const Record& record, tagTransactionForm& form)
{
    form.location = record.locationKind != 0 ? 1 : 0;
    form.fixedOffset = QString::number(record.fixedOffset);
    form.token = Show(record.tokenValue);
    form.tokenHex = record.tokenType != 0;
    form.multiplier = QString::number(record.multiplier);
    form.extraLength = QString::number(record.extraCharLength);
}

template <class Record>
void StoreLocation(Record& record, const tagTransactionForm& form)
{
    if (form.location == 1)
    {
        record.locationKind = 1;
        record.fixedOffset = Number(form.fixedOffset);
    }
    else
    {
        record.locationKind = 0;
        record.tokenType = form.tokenHex ? 1 : 0;
        Store(record.tokenValue, form.token);
        record.multiplier = static_cast<uint8_t>(Number(form.multiplier));
        record.extraCharLength = static_cast<uint8_t>(Number(form.extraLength));
    }
}

template <class Record>
void StoreOverlay(Record& record, const tagTransactionForm& form)
{
    record.overlayKind = form.overlay == 1 ? 1 : 0;
    if (form.overlay == 1)
    {
        record.overlayX = Number(form.x);
        record.overlayY = Number(form.y);
    }
    Store(record.displayPrefix, form.displayPrefix);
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

tagPacketForm CAtmLogic::PacketForm(const DEZ_ATM_PACKET_ID& block)
{
    tagPacketForm form;
    form.startId = Show(block.startId);
    form.startHex = block.startIdType == 1;
    form.stopId = Show(block.stopId);
    form.stopHex = block.stopIdType == 1;
    form.filterOn = block.filterEnabled == 1;
    form.filterText = Show(block.filterText);
    form.filterHex = block.filterType == 1;
    form.position = QString::number(block.filterPosition);
    return form;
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

void CAtmLogic::StorePacket(DEZ_ATM_PACKET_ID& block, const tagPacketForm& form)
{
    block.startIdType = form.startHex ? 1 : 0;
    Store(block.startId, form.startId);
    block.stopIdType = form.stopHex ? 1 : 0;
    Store(block.stopId, form.stopId);
    block.filterEnabled = form.filterOn ? 1 : 0;
    if (!form.filterOn)
        return;
    block.filterType = form.filterHex ? 1 : 0;
    Store(block.filterText, form.filterText);
    block.filterPosition = static_cast<uint8_t>(std::min<uint32_t>(Number(form.position), 255));
}

tagTransactionForm CAtmLogic::DescriptionForm(const tagDEZ_ATM_PACKAGE_OTHERS& record,
                                              tagTransactionForm form)
{
    ShowLocation(record, form);
    form.length = record.lengthKind == 0 || record.lengthKind == 1 ? record.lengthKind : 2;
    form.fixedLength = QString::number(record.fixedLength);
    form.minLength = QString::number(record.minLength);
    form.maxLength = QString::number(record.maxLength);
    form.termination = Show(record.terminationChars);
    form.terminationHex = record.terminationType != 0;
    form.lengthValue = QString::number(record.autoLengthValue);
    form.position = QString::number(record.autoPosition);
    form.overlay = record.overlayKind == 1 ? 1 : 0;
    form.x = QString::number(record.overlayX);
    form.y = QString::number(record.overlayY);
    form.displayPrefix = Show(record.displayPrefix);
    return form;
}

tagTransactionForm CAtmLogic::ActionForm(const tagDEZ_ATM_PACKAGE_ACTION& record, tagTransactionForm form)
{
    ShowLocation(record, form);
    form.overlay = record.overlayKind != 0 ? 1 : 0;
    form.x = QString::number(record.overlayX);
    form.y = QString::number(record.overlayY);
    form.displayPrefix = Show(record.displayPrefix);
    form.actionCode = Show(record.actionCode);
    form.actionHex = record.actionCodeType != 0;
    return form;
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

void CAtmLogic::StoreDescription(tagDEZ_ATM_PACKAGE_OTHERS& record, const tagTransactionForm& form)
{
    StoreLocation(record, form);
    if (form.length == 1)
    {
        record.lengthKind = 1;
        record.fixedLength = Number(form.fixedLength);
    }
    else if (form.length == 0)
    {
        record.lengthKind = 0;
        record.minLength = Number(form.minLength);
        record.maxLength = Number(form.maxLength);
        record.terminationType = form.terminationHex ? 1 : 0;
        Store(record.terminationChars, form.termination);
    }
    else
    {
        record.lengthKind = 2;
        record.autoLengthValue = Number(form.lengthValue);
        record.autoPosition = Number(form.position);
    }
    StoreOverlay(record, form);
}

void CAtmLogic::StoreAction(tagDEZ_ATM_PACKAGE_ACTION& record, const tagTransactionForm& form)
{
    StoreLocation(record, form);
    StoreOverlay(record, form);
    record.actionCodeType = form.actionHex ? 1 : 0;
    Store(record.actionCode, form.actionCode);
}

std::vector<bool> CAtmLogic::TriggerChecks(const DEZ_ATM_TRIGGER& block, int channels)
{
    std::vector<bool> checks;
    for (int index = 0; index < std::min(channels, s_nTriggerFlags); ++index)
        checks.push_back(block.triggerChannels[index] == 1);
    return checks;
}

void CAtmLogic::StoreTrigger(DEZ_ATM_TRIGGER& block, const std::vector<bool>& checks, bool delayOn,
                             const QString& delay)
{
    for (size_t index = 0; index < checks.size() && index < size_t(s_nTriggerFlags); ++index)
        block.triggerChannels[index] = checks[index] ? 1 : 0;
    block.delayEnabled = delayOn ? 1 : 0;
    if (delayOn)
        block.delayTime = Number(delay);
}

} // namespace Dizid
