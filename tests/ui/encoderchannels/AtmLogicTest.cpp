// The ATM dialogs' rules: HEX texts, the checks of the packet identification block and of the
// transaction fields, and the trigger flags shown.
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

TEST(AtmLogic, TriggerFlagsOfTheListedChannelsOnly)
{
    DEZ_ATM_TRIGGER block{};
    block.triggerChannels[0] = 1;
    block.triggerChannels[1] = 2;
    block.triggerChannels[5] = 1;
    block.delayTime = 30;
    EXPECT_EQ(CAtmLogic::TriggerChecks(block, 3), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(CAtmLogic::TriggerChecks(block, 70).size(), 64u) << "at most the block's flags";
}
