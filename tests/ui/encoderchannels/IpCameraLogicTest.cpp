// The checks of the IP camera network and password dialogs and the records they hand back.
#include <gtest/gtest.h>

#include "ui/encoderconfig/channels/IpCameraLogic.h"

#include <optional>
#include <vector>

using Dizid::CIpCameraLogic;
using Dizid::IpCameraField;

TEST(IpCameraLogic, NetworkChecks)
{
    struct tagCase
    {
        const char* address;
        const char* port;
        std::optional<IpCameraField> field;
        const char* text;
        bool focus;
    };
    const std::vector<tagCase> cases = {
        {"10.0.0.5", "80", std::nullopt, "unchanged passes even below 2000", true},
        {" 10.0.0.5 ", "80", std::nullopt, "trimmed before comparing", true},
        {"", "80", IpCameraField::Address, "IP cannot be empty.", true},
        {"0.1.2.3", "8000", IpCameraField::Address, "IP address is not correct.", false},
        {"224.1.2.3", "8000", IpCameraField::Address, "IP address is not correct.", false},
        {"10.1.2.0", "8000", IpCameraField::Address, "IP address is not correct.", false},
        {"10.0.0.6", "", IpCameraField::Port, "Port cannot be empty.", true},
        {"10.0.0.5", "1999", IpCameraField::Port, "Port numbers range from 2000 to 65535.", true},
        {"10.0.0.5", "2000", std::nullopt, "lowest port", true},
        {"10.0.0.5", "65535", std::nullopt, "highest port", true},
    };
    for (const tagCase& test : cases)
    {
        const auto refusal = CIpCameraLogic::CheckNet({"10.0.0.5", "80", test.address, test.port});
        ASSERT_EQ(refusal.has_value(), test.field.has_value()) << test.text;
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->field, *test.field);
        EXPECT_EQ(refusal->text, test.text);
        EXPECT_EQ(refusal->focus, test.focus);
    }
}

TEST(IpCameraLogic, NetworkRecordHoldsAddressAndPortOnly)
{
    const tagDEZ_IPC_NETCFG record = CIpCameraLogic::NetRecord(" 192.168.1.64 ", "8010");
    EXPECT_STREQ(record.ipv4Address, "192.168.1.64");
    const uint16_t port = record.port; // a packed record: copied, never referenced
    EXPECT_EQ(port, 8010);
    EXPECT_EQ(record.size, sizeof record);
    EXPECT_EQ(record.reserved1[0], 0);
}

TEST(IpCameraLogic, PasswordChecksLeaveTheOldPasswordToTheRecorder)
{
    struct tagCase
    {
        const char* oldPassword;
        const char* newPassword;
        const char* confirmation;
        std::optional<IpCameraField> field;
        const char* text;
    };
    const char* quote = "Password cannot contain the following symbol (').";
    const std::vector<tagCase> cases = {
        {"any", "", "", std::nullopt, "an empty new password is accepted"},
        {"o'ld", "new", "new", IpCameraField::OldPassword, quote},
        {"old", "n'ew", "n'ew", IpCameraField::NewPassword, quote},
        {"old", "new", "ne'w", IpCameraField::ConfirmPassword, quote},
        {"old", "New", "new", IpCameraField::ConfirmPassword, "The password you typed do not match."},
        {"old", "new ", " new", std::nullopt, "trimmed before comparing"},
    };
    for (const tagCase& test : cases)
    {
        const auto refusal =
            CIpCameraLogic::CheckPasswords(test.oldPassword, test.newPassword, test.confirmation);
        ASSERT_EQ(refusal.has_value(), test.field.has_value()) << test.text;
        if (refusal)
        {
            EXPECT_EQ(refusal->field, *test.field);
            EXPECT_EQ(refusal->text, test.text);
        }
    }
}

TEST(IpCameraLogic, PasswordRecordCarriesOldAndNew)
{
    const tagDEZ_IPC_PASSWD record = CIpCameraLogic::PasswordRecord(" old ", "0123456789abcdefXYZ");
    EXPECT_STREQ(record.oldPassword, "old");
    EXPECT_EQ(std::string(record.newPassword, 16), "0123456789abcdef") << "cut to the field";
    EXPECT_EQ(record.size, sizeof record);
}
