// The ATM dialogs' rules: HEX texts, the packet identification block, the transaction fields
// and the trigger block, with the normalisation of stored kinds.
#include <gtest/gtest.h>

#include "ui/encoderconfig/channels/AtmLogic.h"

#include <cstring>
#include <functional>
#include <optional>
#include <vector>

using Dizid::CAtmLogic;
using Dizid::tagAtmRefusal;
using Dizid::tagPacketForm;
using Dizid::tagTransactionForm;

namespace
{
const char* const s_pOdd = "Hex must be even number, please input again.";
const char* const s_pBadDigit = "Please input valid hex digit.";

tagTransactionForm ValidForm()
{
    tagTransactionForm form;
    form.location = 0;
    form.length = 0;
    form.overlay = 1;
    form.fixedOffset = "5";
    form.token = "AB";
    form.multiplier = "1";
    form.extraLength = "2";
    form.fixedLength = "8";
    form.minLength = "3";
    form.maxLength = "16";
    form.lengthValue = "4";
    form.position = "9";
    form.x = "704";
    form.y = "544";
    return form;
}
} // namespace

TEST(AtmLogic, HexRule)
{
    const std::vector<std::pair<const char*, int>> cases = {
        {"", 0}, {"0aF9", 0}, {"abc", 1}, {"G", 1}, {"1G", 2}, {"1 ", 2}, {" 12", 1}, {"zz", 2},
    };
    for (const auto& [text, result] : cases)
        EXPECT_EQ(CAtmLogic::CheckHex(text), result) << text;
}

TEST(AtmLogic, PacketChecksInOrder)
{
    struct tagCase
    {
        const char* name;
        std::function<void(tagPacketForm&)> edit;
        std::optional<tagAtmRefusal::Field> field;
        const char* text;
    };
    const std::vector<tagCase> cases = {
        {"ascii anything", [](auto& f) { f.startId = "x y"; }, std::nullopt, ""},
        {"empty hex passes", [](auto& f) { f.startHex = true; }, std::nullopt, ""},
        {"blanks around are trimmed", [](auto& f) { f.startHex = true, f.startId = " 0a "; }, std::nullopt,
         ""},
        {"odd start", [](auto& f) { f.startHex = true, f.startId = "abc"; }, tagAtmRefusal::StartId, s_pOdd},
        {"bad stop", [](auto& f) { f.stopHex = true, f.stopId = "1G"; }, tagAtmRefusal::StopId, s_pBadDigit},
        {"filter off: not tested", [](auto& f) { f.filterHex = true, f.filterText = "x", f.position = ""; },
         std::nullopt, ""},
        {"position first",
         [](auto& f) { f.filterOn = f.filterHex = true, f.filterText = "x", f.position = ""; },
         tagAtmRefusal::FilterPosition, "Position cannot be empty."},
        {"bad filter", [](auto& f) { f.filterOn = f.filterHex = true, f.filterText = "x", f.position = "3"; },
         tagAtmRefusal::FilterText, s_pOdd},
    };
    for (const tagCase& test : cases)
    {
        tagPacketForm form;
        form.position = "0";
        test.edit(form);
        const auto refusal = CAtmLogic::CheckPacket(form);
        ASSERT_EQ(refusal.has_value(), test.field.has_value()) << test.name;
        if (refusal)
        {
            EXPECT_EQ(refusal->field, *test.field) << test.name;
            EXPECT_EQ(refusal->text, test.text) << test.name;
        }
    }
}

TEST(AtmLogic, PacketBlockRoundTripNormalisesAndKeepsTheFilterWhileOff)
{
    DEZ_ATM_PACKET_ID block;
    std::memset(&block, 0x5A, sizeof block);
    block.startIdType = 2;
    block.stopIdType = 1;
    std::memcpy(block.startId, "ABCDEFGHIJKL", 12); // full width, no terminator
    std::memcpy(block.stopId, "0a0b\0", 5);
    block.filterEnabled = 2;
    block.filterType = 1;
    block.filterPosition = 7;
    std::memcpy(block.filterText, "old\0", 4);
    const DEZ_ATM_PACKET_ID before = block;

    tagPacketForm form = CAtmLogic::PacketForm(block);
    EXPECT_EQ(form.startId, "ABCDEFGHIJKL");
    EXPECT_FALSE(form.startHex);
    EXPECT_TRUE(form.stopHex);
    EXPECT_FALSE(form.filterOn) << "only 1 is on";
    form.filterText = "new";
    form.position = "9";
    CAtmLogic::StorePacket(block, form);
    EXPECT_EQ(block.startIdType, 0);
    EXPECT_EQ(std::memcmp(block.startId, "ABCDEFGHIJKL", 12), 0);
    EXPECT_EQ(block.filterEnabled, 0);
    EXPECT_STREQ(block.filterText, "old");
    EXPECT_EQ(block.filterPosition, 7);
    EXPECT_EQ(block.reserved2[0], before.reserved2[0]);

    form.filterOn = true;
    form.startId = " 12 ";
    CAtmLogic::StorePacket(block, form);
    EXPECT_STREQ(block.filterText, "new");
    EXPECT_EQ(block.filterPosition, 9);
    EXPECT_EQ(std::memcmp(block.startId, "12\0\0\0\0\0\0\0\0\0\0", 12), 0);
}

TEST(AtmLogic, TransactionChecksInOrder)
{
    struct tagCase
    {
        const char* name;
        bool actionPage;
        std::function<void(tagTransactionForm&)> edit;
        std::optional<tagAtmRefusal::Field> field;
        const char* text;
    };
    const std::vector<tagCase> cases = {
        {"valid", false, [](auto&) {}, std::nullopt, ""},
        {"fixed offset", false, [](auto& f) { f.location = 1, f.fixedOffset = ""; },
         tagAtmRefusal::FixedOffset, "Fixed offset cannot be empty."},
        {"token fields untested at a fixed offset", false,
         [](auto& f) { f.location = 1, f.multiplier = "", f.tokenHex = true, f.token = "G"; }, std::nullopt,
         ""},
        {"multiplier", false, [](auto& f) { f.multiplier = ""; }, tagAtmRefusal::Multiplier,
         "Multiplier cannot be empty."},
        {"fixed length", false, [](auto& f) { f.length = 1, f.fixedLength = ""; }, tagAtmRefusal::FixedLength,
         "Fixed cannot be empty."},
        {"min", false, [](auto& f) { f.minLength = ""; }, tagAtmRefusal::MinLength, "Min cannot be empty."},
        {"auto position", false, [](auto& f) { f.length = 2, f.position = ""; }, tagAtmRefusal::AutoPosition,
         "Position cannot be empty."},
        {"length fields off on the action page", true, [](auto& f) { f.minLength = "", f.maxLength = "9"; },
         std::nullopt, ""},
        {"y", false, [](auto& f) { f.y = ""; }, tagAtmRefusal::OverlayY, "Y-axis cannot be empty."},
        {"no overlay: x untested", false, [](auto& f) { f.overlay = 0, f.x = ""; }, std::nullopt, ""},
        {"token hex untrimmed", false, [](auto& f) { f.tokenHex = true, f.token = "AB "; },
         tagAtmRefusal::Token, s_pOdd},
        {"termination hex", false, [](auto& f) { f.terminationHex = true, f.termination = "0G"; },
         tagAtmRefusal::Termination, s_pBadDigit},
        {"action code only on its page", false, [](auto& f) { f.actionHex = true, f.actionCode = "1"; },
         std::nullopt, ""},
        {"action code", true, [](auto& f) { f.actionHex = true, f.actionCode = "123"; },
         tagAtmRefusal::ActionCode, s_pOdd},
        {"min above max, whatever the kind", true,
         [](auto& f) { f.length = 1, f.minLength = "20", f.maxLength = "4"; }, tagAtmRefusal::MaxLength,
         "Variable max value should not be less than min value."},
    };
    for (const tagCase& test : cases)
    {
        tagTransactionForm form = ValidForm();
        test.edit(form);
        const auto refusal = CAtmLogic::CheckTransaction(form, test.actionPage);
        ASSERT_EQ(refusal.has_value(), test.field.has_value()) << test.name;
        if (refusal)
        {
            EXPECT_EQ(refusal->field, *test.field) << test.name;
            EXPECT_EQ(refusal->text, test.text) << test.name;
        }
    }
}

TEST(AtmLogic, DescriptionsStoreTheChosenKindsAndNormalise)
{
    tagDEZ_ATM_PACKAGE_OTHERS record;
    std::memset(&record, 0, sizeof record);
    record.locationKind = 5;
    record.fixedOffset = 77;
    record.tokenType = 2;
    std::memcpy(record.tokenValue, "TK", 2);
    record.lengthKind = 7;
    record.autoPosition = 12;
    record.minLength = 3;
    record.overlayKind = 4;
    record.overlayX = 10;
    record.reserved5[0] = 0xEE;

    tagTransactionForm form = CAtmLogic::DescriptionForm(record, {});
    EXPECT_EQ(form.location, 1);
    EXPECT_EQ(form.length, 2);
    EXPECT_EQ(form.overlay, 0);
    EXPECT_TRUE(form.tokenHex);
    CAtmLogic::StoreDescription(record, form);
    EXPECT_EQ(record.locationKind, 1);
    EXPECT_EQ(record.lengthKind, 2);
    EXPECT_EQ(record.overlayKind, 0);
    EXPECT_EQ(record.tokenType, 2) << "not the chosen location kind: kept";
    EXPECT_EQ(uint32_t(record.minLength), 3u);
    EXPECT_EQ(uint32_t(record.overlayX), 10u);
    EXPECT_EQ(record.reserved5[0], 0xEE);

    form.location = 0;
    form.length = 0;
    form.minLength = "4";
    form.maxLength = "";
    CAtmLogic::StoreDescription(record, form);
    EXPECT_EQ(record.tokenType, 1) << "HEX is written as 1";
    EXPECT_EQ(record.lengthKind, 0);
    EXPECT_EQ(uint32_t(record.maxLength), 0u) << "an empty field stores 0";
    EXPECT_EQ(uint32_t(record.fixedOffset), 77u);
}

TEST(AtmLogic, TradeActionsKeepTheLengthFieldsOfTheForm)
{
    tagDEZ_ATM_PACKAGE_ACTION record;
    std::memset(&record, 0, sizeof record);
    std::memcpy(record.actionCode, "0123456789AB", 12);
    record.actionCodeType = 3;
    record.overlayKind = 2;
    record.overlayX = 100;
    tagTransactionForm shown = ValidForm();
    shown.minLength = "7";
    const tagTransactionForm form = CAtmLogic::ActionForm(record, shown);
    EXPECT_EQ(form.minLength, "7");
    EXPECT_EQ(form.actionCode, "0123456789AB");
    EXPECT_TRUE(form.actionHex);
    EXPECT_EQ(form.overlay, 1);
    EXPECT_EQ(form.x, "100");
    CAtmLogic::StoreAction(record, form);
    EXPECT_EQ(record.actionCodeType, 1);
    EXPECT_EQ(record.overlayKind, 1);
    EXPECT_EQ(std::memcmp(record.actionCode, "0123456789AB", 12), 0) << "a full-width code comes back whole";
}

TEST(AtmLogic, TriggerFlagsOfTheListedChannelsOnly)
{
    DEZ_ATM_TRIGGER block{};
    block.triggerChannels[0] = 1;
    block.triggerChannels[1] = 2;
    block.triggerChannels[5] = 1;
    block.delayTime = 30;
    EXPECT_EQ(CAtmLogic::TriggerChecks(block, 3), (std::vector<bool>{true, false, false}));
    CAtmLogic::StoreTrigger(block, {false, false, true}, false, "");
    EXPECT_EQ(block.triggerChannels[0], 0);
    EXPECT_EQ(block.triggerChannels[1], 0) << "a 2 shows unchecked and is stored as 0";
    EXPECT_EQ(block.triggerChannels[2], 1);
    EXPECT_EQ(block.triggerChannels[5], 1) << "beyond the channel count: unchanged";
    EXPECT_EQ(block.delayEnabled, 0);
    EXPECT_EQ(uint32_t(block.delayTime), 30u) << "the delay is kept while off";
    CAtmLogic::StoreTrigger(block, {}, true, "3600");
    EXPECT_EQ(block.delayEnabled, 1);
    EXPECT_EQ(uint32_t(block.delayTime), 3600u);
}
