// The custom protocol checks and stores on the sixteen records.
#include <gtest/gtest.h>

#include "ui/encoderconfig/channels/CustomProtocolLogic.h"

#include <cstring>
#include <optional>
#include <vector>

using Dizid::CCustomProtocolLogic;
using Dizid::tagProtocolForm;

namespace
{
tagProtocolForm ValidForm()
{
    tagProtocolForm form;
    form.name = "cam";
    form.mainPort = "554";
    form.mainPath = "/main";
    form.subPort = "0";
    return form;
}
} // namespace

TEST(CustomProtocolLogic, ChecksNameTheProtocolAndTheFirstFault)
{
    DEZ_CUSTOM_PROTOCAL records[16]{};
    std::memcpy(records[4].protocolName, "taken", 5);
    std::memcpy(records[2].protocolName, "0123456789abcdef", 16); // full width

    struct tagCase
    {
        const char* mainPort;
        bool subOn;
        const char* subPort;
        const char* name;
        std::optional<QString> warning;
    };
    const std::vector<tagCase> cases = {
        {" 554 ", false, "", "cam", std::nullopt},
        {"0", false, "", "cam", "Custom Protocol 2:Main stream port ranges from 1 to 65535."},
        {"65536", false, "", "cam", "Custom Protocol 2:Main stream port ranges from 1 to 65535."},
        {"rtsp", false, "", "cam", "Custom Protocol 2:Main stream port ranges from 1 to 65535."},
        {"", false, "", "cam", "Custom Protocol 2:Main stream port ranges from 1 to 65535."},
        {"554", false, "", " ", "Custom Protocol 2:Protocol name cannot be empty."},
        {"554", true, "", "cam", "Custom Protocol 2:Sub stream port ranges from 1 to 65535."},
        {"554", true, "8554", "cam", std::nullopt},
        {"554", false, "", "taken", "Custom Protocol 2:Protocol name already exists."},
        {"554", false, "", "0123456789abcdef", "Custom Protocol 2:Protocol name already exists."},
        // Past the name's 16 bytes: refused, never cut (the cut name would match another).
        {"554", false, "", "0123456789abcdefg",
         "Custom Protocol 2:The text takes 17 bytes; the device keeps at most 16."},
    };
    for (const tagCase& test : cases)
    {
        tagProtocolForm form = ValidForm();
        form.mainPort = test.mainPort;
        form.subOn = test.subOn;
        form.subPort = test.subPort;
        form.name = test.name;
        EXPECT_EQ(CCustomProtocolLogic::Check(records, 1, form), test.warning) << test.mainPort << test.name;
    }
    tagProtocolForm own = ValidForm();
    own.name = "taken";
    EXPECT_FALSE(CCustomProtocolLogic::Check(records, 4, own)) << "its own stored name is not compared";
}

// A path past its field is refused, never cut; one that fills it passes (the dialog stores it whole).
TEST(CustomProtocolLogic, RefusesAPathPastItsFieldOnly)
{
    tagProtocolForm form = ValidForm();
    form.mainPath = QString(300, 'p');
    DEZ_CUSTOM_PROTOCAL records[16]{};
    EXPECT_EQ(CCustomProtocolLogic::Check(records, 0, form),
              QString("Custom Protocol 1:The text takes 300 bytes; the device keeps at most 256."));
    form.mainPath = QString(256, 'p');
    EXPECT_FALSE(CCustomProtocolLogic::Check(records, 0, form));
}

// Each refusal names the field it is shown at.
TEST(CustomProtocolLogic, EachRefusalNamesItsField)
{
    using Dizid::EProtocolField;
    DEZ_CUSTOM_PROTOCAL records[16]{};
    std::memcpy(records[4].protocolName, "taken", 5);
    struct tagCase
    {
        void (*edit)(tagProtocolForm&);
        EProtocolField field;
    };
    const std::vector<tagCase> cases = {
        {[](tagProtocolForm& f) { f.name = " "; }, EProtocolField::Name},
        {[](tagProtocolForm& f) { f.name = "taken"; }, EProtocolField::Name},
        {[](tagProtocolForm& f) { f.mainPort = "0"; }, EProtocolField::MainPort},
        {[](tagProtocolForm& f) { f.subOn = true; }, EProtocolField::SubPort},
        {[](tagProtocolForm& f) { f.mainPath = QString(257, 'p'); }, EProtocolField::MainPath},
        {[](tagProtocolForm& f) { f.subPath = QString(257, 'p'); }, EProtocolField::SubPath},
    };
    for (size_t at = 0; at < cases.size(); ++at)
    {
        tagProtocolForm form = ValidForm();
        cases[at].edit(form);
        const auto problem = CCustomProtocolLogic::CheckAt(records, 1, form);
        ASSERT_TRUE(problem) << at;
        EXPECT_EQ(problem->field, cases[at].field) << at;
        EXPECT_EQ(CCustomProtocolLogic::Check(records, 1, form), problem->message) << at;
    }
}
