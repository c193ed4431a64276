// The checks of the IP camera network and password dialogs and the records they hand back.
#include <gtest/gtest.h>

#include "ui/widgets/base/DeviceText.h"
#include "ui/encoderconfig/channels/IpCameraLogic.h"

#include <cstring>
#include <string>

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

// Both passwords travel whole in the device codec, or the one that does not fit is refused at
// its field and nothing is handed on: a cut new password would be one nobody typed.
TEST(IpCameraLogic, PasswordRecordCarriesOldAndNewWholeOrRefuses)
{
    struct tagCase
    {
        QString oldPassword;
        QString newPassword;
        std::optional<IpCameraField> refused;
        const char* text;
    };
    const QString sixteen = QStringLiteral("0123456789abcdef");
    const QString eightWide(8, QChar(0x4E2D)); // two bytes each in the device codec
    const std::vector<tagCase> cases = {
        {" old ", sixteen, std::nullopt, "sixteen bytes fill the field"},
        {eightWide, eightWide, std::nullopt, "eight wide characters fill it too"},
        {"old", sixteen + "X", IpCameraField::NewPassword,
         "The text takes 17 bytes; the device keeps at most 16."},
        {"old", eightWide + "X", IpCameraField::NewPassword,
         "The text takes 17 bytes; the device keeps at most 16."},
        {QString(9, QChar(0x4E2D)), "new", IpCameraField::OldPassword,
         "The text takes 18 bytes; the device keeps at most 16."},
    };
    for (const tagCase& test : cases)
    {
        tagDEZ_IPC_PASSWD record{};
        std::memset(record.newPassword, 'Z', sizeof record.newPassword);
        const auto refusal = CIpCameraLogic::PasswordRecord(test.oldPassword, test.newPassword, record);
        ASSERT_EQ(refusal.has_value(), test.refused.has_value()) << test.text;
        if (refusal)
        {
            EXPECT_EQ(refusal->field, *test.refused) << test.text;
            EXPECT_EQ(refusal->text, test.text);
            EXPECT_EQ(std::string(record.newPassword, 16), std::string(16, 'Z')) << "left as it was";
            continue;
        }
        EXPECT_EQ(record.size, sizeof record);
        EXPECT_EQ(qDizid::DeviceText::Read(record.oldPassword), test.oldPassword.trimmed()) << test.text;
        EXPECT_EQ(qDizid::DeviceText::Read(record.newPassword), test.newPassword) << test.text;
    }
}
