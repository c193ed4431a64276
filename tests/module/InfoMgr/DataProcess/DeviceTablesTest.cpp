#include <gtest/gtest.h>

#include "DataTestHelpers.h"
#include "module/Crypto/SecretCipher.h"
#include "module/InfoMgr/DataProcess/AlarmGuardDataProcess.h"
#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/InfoMgr/DataProcess/ChannelDataProcess.h"
#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/InfoMgr/DataProcess/NVRDataProcess.h"
#include "module/InfoMgr/DataProcess/PresetDataProcess.h"
#include "module/InfoMgr/DataProcess/SMSDataProcess.h"
#include "support/TestDatabase.h"

#include <filesystem>
#include <sys/stat.h>

using namespace Dizid;
using DizidTest::CTestDatabase;
using DizidTest::HostileTexts;
using DizidTest::Put;

// Every text of a device survives quotes, format directives, comment starters and
// its full length; the password is not stored in clear.
TEST(DeviceTables, DeviceTextsRoundTrip)
{
    CTestDatabase db;
    for (const std::string& text : HostileTexts())
    {
        tagDeviceData device;
        Put(device.Name, text);
        Put(device.Address, text);
        Put(device.UserName, text);
        Put(device.UserPwd, text);
        Put(device.IPServerAddr, text);
        Put(device.Identifier, text);
        Put(device.MulticastAddr, text);
        Put(device.IDForLoginIPServer, text);
        ASSERT_TRUE(CDeviceDataProcess::InsertInto(device));
        tagDeviceData read;
        ASSERT_TRUE(CDeviceDataProcess::SelectByLSH(read, device.LSH));
        EXPECT_SAME_TEXT(device, read, Name);
        EXPECT_SAME_TEXT(device, read, Address);
        EXPECT_SAME_TEXT(device, read, UserName);
        EXPECT_SAME_TEXT(device, read, UserPwd);
        EXPECT_SAME_TEXT(device, read, Identifier);
        EXPECT_SAME_TEXT(device, read, IPServerAddr);
        EXPECT_SAME_TEXT(device, read, MulticastAddr);
        EXPECT_SAME_TEXT(device, read, IDForLoginIPServer);
        EXPECT_TRUE(CDeviceDataProcess::IsIdentifierExistWithoutLSH(GetText(device.Identifier), INVALID_LSH));
        EXPECT_FALSE(CDeviceDataProcess::IsIdentifierExistWithoutLSH(GetText(device.Identifier), device.LSH));
        ASSERT_TRUE(CDeviceDataProcess::DeleteByLSH(device.LSH));
    }
    tagDeviceData device;
    SetText(device.UserPwd, "plain-secret'");
    ASSERT_TRUE(CDeviceDataProcess::InsertInto(device));
    std::vector<std::string> stored = DizidTest::QueryColumn(
        db.Path(), "SELECT UserPwd FROM TInfo_Device WHERE LSH = " + std::to_string(device.LSH));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].find("plain-secret"), std::string::npos);
    std::vector<tagDeviceData> all;
    ASSERT_TRUE(CDeviceDataProcess::SelectAll(all));
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(GetText(all[0].UserPwd), "plain-secret'");
}

// A save whose password cannot be encrypted (the key file is refused) fails and
// leaves the stored password as it was; a cipher text moved into another table's
// row does not decrypt there.
TEST(DeviceTables, FailedEncryptionKeepsTheStoredPassword)
{
    CTestDatabase db;
    tagDeviceData device;
    SetText(device.Name, "cam");
    SetText(device.UserPwd, "first");
    ASSERT_TRUE(CDeviceDataProcess::InsertInto(device));
    tagNVRData nvr;
    SetText(nvr.Name, "nvr");
    SetText(nvr.UserPwd, "nvr-secret");
    ASSERT_TRUE(CNVRDataProcess::InsertInto(nvr));

    const std::string key = CBaseProcess::GetKeyFilePath();
    CBaseProcess::CloseSQLite3Conn(); // forgets the loaded key
    ASSERT_EQ(chmod(key.c_str(), 0644), 0);
    SetText(device.UserPwd, "second");
    EXPECT_FALSE(CDeviceDataProcess::Update(device));
    tagDeviceData other;
    SetText(other.Name, "cam2");
    SetText(other.UserPwd, "third");
    EXPECT_FALSE(CDeviceDataProcess::InsertInto(other));
    ASSERT_EQ(chmod(key.c_str(), 0600), 0);
    CBaseProcess::CloseSQLite3Conn();

    std::vector<tagDeviceData> all;
    ASSERT_TRUE(CDeviceDataProcess::SelectAll(all));
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(GetText(all[0].UserPwd), "first");

    DizidTest::RunSql(db.Path(), "UPDATE TInfo_Device SET UserPwd = (SELECT UserPwd FROM TInfo_NVR);");
    tagDeviceData read;
    ASSERT_TRUE(CDeviceDataProcess::SelectByLSH(read, device.LSH));
    EXPECT_EQ(GetText(read.UserPwd), "");
}

namespace
{

std::string StoredPassword(const CTestDatabase& db, uint32_t lsh)
{
    std::vector<std::string> stored = DizidTest::QueryColumn(
        db.Path(), "SELECT UserPwd FROM TInfo_Device WHERE LSH = " + std::to_string(lsh));
    return stored.empty() ? std::string("<no row>") : stored[0];
}

void SetStoredPassword(const CTestDatabase& db, uint32_t lsh, const std::string& text)
{
    DizidTest::RunSql(db.Path(),
                      "UPDATE TInfo_Device SET UserPwd = '" + text + "' WHERE LSH = " + std::to_string(lsh));
}

tagDeviceData StoredDevice(const char* name, const char* password)
{
    tagDeviceData device;
    SetText(device.Name, name);
    SetText(device.UserPwd, password);
    EXPECT_TRUE(CDeviceDataProcess::InsertInto(device));
    return device;
}

} // namespace

// While the key file is unusable a stored password reads as empty but is unknown, not
// empty: saves of the device keep its cipher text, a new password is refused, and once the
// key is usable again the password decrypts as before.
TEST(DeviceTables, UnusableKeyKeepsTheStoredPassword)
{
    CTestDatabase db;
    const tagDeviceData device = StoredDevice("cam", "first");
    const std::string cipherText = StoredPassword(db, device.LSH);
    const std::string key = CBaseProcess::GetKeyFilePath();
    CBaseProcess::CloseSQLite3Conn(); // forgets the loaded key
    ASSERT_EQ(chmod(key.c_str(), 0644), 0);

    tagDeviceData read;
    ASSERT_TRUE(CDeviceDataProcess::SelectByLSH(read, device.LSH));
    EXPECT_EQ(GetText(read.UserPwd), "");
    SetText(read.Name, "renamed");
    EXPECT_TRUE(CDeviceDataProcess::Update(read));
    std::vector<tagDeviceData> all;
    ASSERT_TRUE(CDeviceDataProcess::SelectAll(all));
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(CDeviceDataProcess::Update(all[0]));
    EXPECT_EQ(StoredPassword(db, device.LSH), cipherText);
    EXPECT_FALSE(CBaseProcess::GetKeyProblem().empty());

    SetText(read.Name, "not stored");
    SetText(read.UserPwd, "second");
    EXPECT_FALSE(CDeviceDataProcess::Update(read));
    EXPECT_EQ(StoredPassword(db, device.LSH), cipherText);

    ASSERT_EQ(chmod(key.c_str(), 0600), 0);
    CBaseProcess::CloseSQLite3Conn();
    ASSERT_TRUE(CDeviceDataProcess::SelectByLSH(read, device.LSH));
    EXPECT_EQ(GetText(read.UserPwd), "first");
    EXPECT_EQ(GetText(read.Name), "renamed");
    EXPECT_TRUE(CBaseProcess::GetKeyProblem().empty());
}

// A password's cipher text is bound to its row: copied into another device's row it does not
// decrypt there (nor is it rewritten on load), and a password typed for that row replaces it.
TEST(DeviceTables, SwappedPasswordIsRefused)
{
    CTestDatabase db;
    const tagDeviceData first = StoredDevice("first", "alpha");
    tagDeviceData second = StoredDevice("second", "beta");
    const std::string copied = StoredPassword(db, first.LSH);
    SetStoredPassword(db, second.LSH, copied);

    tagDeviceData read;
    ASSERT_TRUE(CDeviceDataProcess::SelectByLSH(read, second.LSH));
    EXPECT_EQ(GetText(read.UserPwd), "");
    CBaseProcess::CloseSQLite3Conn();
    std::vector<tagDeviceData> all;
    ASSERT_TRUE(CDeviceDataProcess::SelectAll(all));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(GetText(all[0].UserPwd), "alpha");
    EXPECT_EQ(GetText(all[1].UserPwd), "");
    EXPECT_EQ(StoredPassword(db, second.LSH), copied);

    SetText(second.UserPwd, "gamma");
    ASSERT_TRUE(CDeviceDataProcess::Update(second));
    ASSERT_TRUE(CDeviceDataProcess::SelectByLSH(read, second.LSH));
    EXPECT_EQ(GetText(read.UserPwd), "gamma");
}

// Rows written before passwords were bound to their row (bound to the column only, to nothing,
// or in clear) are bound to their row once, at the first start of this version (no mark beside
// the database yet), whichever read comes first; from then on such a text put back into a row
// (an old back-up's, a row's moved into another) is not read and stays as stored.
TEST(DeviceTables, OlderPasswordFormsAreReboundOnceThenRefused)
{
    for (int form = 0; form < 3; ++form)
    {
        SCOPED_TRACE(form);
        CTestDatabase db;
        const std::string older = DizidTest::OlderSecretForms("old-secret", "TInfo_Device.UserPwd")[form];
        ASSERT_FALSE(older.empty());
        const tagDeviceData device = StoredDevice("cam", "");
        SetStoredPassword(db, device.LSH, older);
        CBaseProcess::CloseSQLite3Conn(); // the first start of this version
        tagDeviceData read;
        ASSERT_TRUE(CDeviceDataProcess::SelectByLSH(read, device.LSH));
        EXPECT_EQ(GetText(read.UserPwd), "old-secret");
        const std::string rebound = StoredPassword(db, device.LSH);
        EXPECT_NE(rebound, older);
        EXPECT_EQ(rebound.find("old-secret"), std::string::npos);
        EXPECT_TRUE(std::filesystem::exists(db.File(CBaseProcess::s_szRowsBoundFile)));

        SetStoredPassword(db, device.LSH, older);
        for (bool restarted : {false, true})
        {
            if (restarted)
                CBaseProcess::CloseSQLite3Conn();
            std::vector<tagDeviceData> all;
            ASSERT_TRUE(CDeviceDataProcess::SelectAll(all));
            ASSERT_EQ(all.size(), 1u);
            EXPECT_EQ(GetText(all[0].UserPwd), "") << restarted;
            EXPECT_EQ(StoredPassword(db, device.LSH), older) << restarted;
        }
    }
}

// Defaults, -1 links, the existence checks and a missing row.
TEST(DeviceTables, DeviceKeysAndChecks)
{
    CTestDatabase db;
    tagDeviceData device;
    EXPECT_EQ(device.Port, 8000);
    EXPECT_EQ(device.StarChanNo, 1u);
    EXPECT_EQ(device.DVRType, -1);
    EXPECT_EQ(device.ServerPort, 80);
    SetText(device.Name, "cam'1");
    SetText(device.Address, "10.0.0.1");
    device.StarChanNo = INVALID_LSH;
    ASSERT_TRUE(CDeviceDataProcess::InsertInto(device));
    tagDeviceData read;
    ASSERT_TRUE(CDeviceDataProcess::SelectByLSH(read, device.LSH));
    EXPECT_EQ(read.StarChanNo, INVALID_LSH);
    EXPECT_EQ(read.DVRType, -1);

    uint32_t lsh = 0;
    EXPECT_TRUE(CDeviceDataProcess::SelectLSHByAddressPort(lsh, "10.0.0.1", 8000));
    EXPECT_EQ(lsh, device.LSH);
    EXPECT_FALSE(CDeviceDataProcess::SelectLSHByAddressPort(lsh, "10.0.0.1", 8001));
    EXPECT_EQ(lsh, INVALID_LSH);
    EXPECT_TRUE(CDeviceDataProcess::IsNameExistWithoutLSH("cam'1", INVALID_LSH));
    EXPECT_FALSE(CDeviceDataProcess::IsNameExistWithoutLSH("cam'1", device.LSH));
    EXPECT_TRUE(CDeviceDataProcess::IsAddressPortExistWithoutLSH("10.0.0.1", 8000, 12345));
    EXPECT_FALSE(CDeviceDataProcess::IsAddressPortExistWithoutLSH("' OR '1'='1", 8000, 12345));

    EXPECT_FALSE(CDeviceDataProcess::SelectByLSH(read, 999));
    EXPECT_EQ(read.LSH, 0u);
    EXPECT_EQ(read.Port, 0);

    // A name longer than the field, stored by another writer, reads back cut.
    DizidTest::RunSql(db.Path(), "UPDATE TInfo_Device SET Name = '" + std::string(70, 'n') + "'");
    ASSERT_TRUE(CDeviceDataProcess::SelectByLSH(read, device.LSH));
    EXPECT_EQ(GetText(read.Name), std::string(64, 'n'));
}

// Channels, their counts and presets; links of -1 round-trip.
TEST(DeviceTables, ChannelsAndPresets)
{
    CTestDatabase db;
    for (const std::string& text : HostileTexts())
    {
        tagChannelData channel;
        Put(channel.Name, text);
        Put(channel.PicturePath, text);
        ASSERT_TRUE(CChannelDataProcess::InsertInto(channel));
        tagChannelData read;
        ASSERT_TRUE(CChannelDataProcess::SelectByLSH(read, channel.LSH));
        EXPECT_SAME_TEXT(channel, read, Name);
        EXPECT_SAME_TEXT(channel, read, PicturePath);
        EXPECT_EQ(read.DeviceLSH, INVALID_LSH);
        EXPECT_EQ(read.ChannelNo, INVALID_LSH);
        EXPECT_EQ(read.NVRLSH, INVALID_LSH);

        tagPresetData preset;
        Put(preset.Name, text);
        preset.ChannelLSH = channel.LSH;
        preset.PresetNo = 3;
        ASSERT_TRUE(CPresetDataProcess::InsertInto(preset));
        std::vector<tagPresetData> presets;
        ASSERT_TRUE(CPresetDataProcess::SeletByChannelLSH(presets, channel.LSH));
        ASSERT_EQ(presets.size(), 1u);
        EXPECT_SAME_TEXT(preset, presets[0], Name);
    }
    const int types[] = {0, 0, 0, 0, 1, 1};
    for (int type : types)
    {
        tagChannelData channel;
        channel.DeviceLSH = 7;
        channel.ChannelType = type;
        ASSERT_TRUE(CChannelDataProcess::InsertInto(channel));
    }
    uint32_t analog = 9, ip = 9, zero = 9;
    ASSERT_TRUE(CChannelDataProcess::SelectChannelCount(analog, ip, zero, 7));
    EXPECT_EQ(analog, 4u);
    EXPECT_EQ(ip, 2u);
    EXPECT_EQ(zero, 0u);

    tagChannelData owner;
    owner.DeviceLSH = 8;
    ASSERT_TRUE(CChannelDataProcess::InsertInto(owner));
    for (uint32_t number : {10u, 1u, 2u})
    {
        tagPresetData preset;
        preset.ChannelLSH = owner.LSH;
        preset.PresetNo = number;
        ASSERT_TRUE(CPresetDataProcess::InsertInto(preset));
    }
    std::vector<tagPresetData> presets;
    ASSERT_TRUE(CPresetDataProcess::SeletByChannelLSH(presets, owner.LSH));
    ASSERT_EQ(presets.size(), 3u);
    EXPECT_EQ(presets[0].PresetNo, 1u);
    EXPECT_EQ(presets[1].PresetNo, 2u);
    EXPECT_EQ(presets[2].PresetNo, 10u);
}

// NVR and stream media server texts, the NVR password encrypted, and the guards.
TEST(DeviceTables, NVRServerAndGuards)
{
    CTestDatabase db;
    for (const std::string& text : HostileTexts())
    {
        tagNVRData nvr;
        Put(nvr.Name, text);
        Put(nvr.Address, text);
        Put(nvr.UserName, text);
        Put(nvr.UserPwd, text);
        Put(nvr.Identifier, text);
        Put(nvr.IPServerAddr, text);
        Put(nvr.IDForLoginIPServer, text);
        ASSERT_TRUE(CNVRDataProcess::InsertInto(nvr));
        std::vector<tagNVRData> nvrs;
        ASSERT_TRUE(CNVRDataProcess::SelectAll(nvrs));
        ASSERT_EQ(nvrs.size(), 1u);
        EXPECT_SAME_TEXT(nvr, nvrs[0], Name);
        EXPECT_SAME_TEXT(nvr, nvrs[0], Address);
        EXPECT_SAME_TEXT(nvr, nvrs[0], UserName);
        EXPECT_SAME_TEXT(nvr, nvrs[0], UserPwd);
        EXPECT_SAME_TEXT(nvr, nvrs[0], Identifier);
        EXPECT_SAME_TEXT(nvr, nvrs[0], IPServerAddr);
        EXPECT_SAME_TEXT(nvr, nvrs[0], IDForLoginIPServer);
        EXPECT_TRUE(CNVRDataProcess::IsIdentifierExistWithoutLSH(GetText(nvr.Identifier), INVALID_LSH));
        EXPECT_FALSE(CNVRDataProcess::IsIdentifierExistWithoutLSH(GetText(nvr.Identifier), nvr.LSH));
        ASSERT_TRUE(CNVRDataProcess::Delete(nvr.LSH));

        tagSMSData server;
        EXPECT_EQ(server.Port, 554);
        Put(server.Name, text);
        Put(server.Address, text);
        ASSERT_TRUE(CSMSDataProcess::InsertInto(server));
        std::vector<tagSMSData> servers;
        ASSERT_TRUE(CSMSDataProcess::SelectAll(servers));
        ASSERT_EQ(servers.size(), 1u);
        EXPECT_SAME_TEXT(server, servers[0], Name);
        EXPECT_SAME_TEXT(server, servers[0], Address);
        ASSERT_TRUE(CSMSDataProcess::DeleteAll());
    }

    std::vector<tagAlarmGuardData> guards;
    ASSERT_TRUE(CAlarmGuardDataProcess::Select(guards));
    EXPECT_TRUE(guards.empty());
    tagAlarmGuardData guard;
    guard.DeviceLSH = 5;
    ASSERT_TRUE(CAlarmGuardDataProcess::InsertInto(guard));
    tagAlarmGuardData other = guard;
    other.NVRLSH = 3;
    ASSERT_TRUE(CAlarmGuardDataProcess::Delete(other));
    ASSERT_TRUE(CAlarmGuardDataProcess::Select(guards));
    ASSERT_EQ(guards.size(), 1u);
    EXPECT_EQ(guards[0].NVRLSH, INVALID_LSH);
    EXPECT_EQ(guards[0].DecoderLSH, INVALID_LSH);
    ASSERT_TRUE(CAlarmGuardDataProcess::Delete(guard));
    ASSERT_TRUE(CAlarmGuardDataProcess::Select(guards));
    EXPECT_TRUE(guards.empty());
}
