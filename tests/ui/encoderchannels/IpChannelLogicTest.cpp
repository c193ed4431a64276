// The IP channel dialog's decisions on record copies: the free-channel walk, what a stored
// channel and each method show, the checks, the duplicate rules and what is written.
#include <gtest/gtest.h>

#include "IpChannelRecords.h"
#include "ui/encoderconfig/channels/IpChannelLogic.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

using Dizid::AddChannelMode;
using Dizid::CIpChannelLogic;
using Dizid::IpChannelField;
using Dizid::tagIpChannelForm;
using DizidTest::EmptyIpChannels;
using DizidTest::PutDirect;
using DizidTest::PutIpServer;
using DizidTest::PutVtDdns;

namespace
{
tagIpChannelForm ValidForm(AddChannelMode method)
{
    tagIpChannelForm form;
    form.method = method;
    form.address = method == AddChannelMode::IpAddress ? "10.0.0.5" : "cam.example";
    form.server = "10.0.0.9";
    form.port = "8000";
    form.userName = "admin";
    form.password = "secret";
    form.channelNo = "1";
    form.deviceName = "front";
    form.serial = "SN1";
    form.deviceDomain = "frontdoor";
    return form;
}

CIpChannelLogic::tagTarget Adding(int channel, int channels = 16)
{
    return {false, channel, -1, channels};
}

CIpChannelLogic::tagTarget Modifying(int channel, int device, int channels = 16)
{
    return {true, channel, device, channels};
}
} // namespace

TEST(IpChannelLogic, FreeChannelWalkAcrossSourceTypes)
{
    struct tagCase
    {
        const char* name;
        std::function<void(tagDEZ_IPPARACFG_V40&)> stored;
        int ipChannels;
        std::vector<int> free;
    };
    const std::vector<tagCase> cases = {
        {"all free", [](tagDEZ_IPPARACFG_V40&) {}, 4, {0, 1, 2, 3}},
        {"count above 64 stops at 64", [](tagDEZ_IPPARACFG_V40&) {}, 200,
         []
         {
             std::vector<int> all(64);
             for (int i = 0; i < 64; ++i)
                 all[i] = i;
             return all;
         }()},
        {"a used direct channel is skipped", [](auto& r) { PutDirect(r, 1, 0, {"10.0.0.1"}); }, 4, {0, 2, 3}},
        {"a configured server channel is passed",
         [](auto& r) { PutIpServer(r, 1, "10.0.0.9", "a", ""); },
         3,
         {0, 2}},
        {"a free server channel ends the walk",
         [](auto& r) { PutIpServer(r, 1, "0.0.0.0", "", ""); },
         4,
         {0, 1}},
        {"a free dynamic-DNS channel ends the walk", [](auto& r) { PutVtDdns(r, 2, "", ""); }, 4, {0, 1, 2}},
        {"another source type ends the walk", [](auto& r) { r.ipChanSources[1].srcKind = 6; }, 4, {0}},
    };
    for (const tagCase& test : cases)
    {
        auto record = EmptyIpChannels();
        test.stored(*record);
        EXPECT_EQ(CIpChannelLogic::FreeChannels(*record, test.ipChannels), test.free) << test.name;
    }
}

TEST(IpChannelLogic, SwitchingMethodsWhenAddingGivesEachMethodsDefaults)
{
    struct tagCase
    {
        AddChannelMode method;
        const char* port;
        int length;
        const char* server;
    };
    const Dizid::tagIpChannelDefaults defaults;
    auto record = EmptyIpChannels();
    for (const tagCase& test : {tagCase{AddChannelMode::IpAddress, "8000", 15, "kept"},
                                tagCase{AddChannelMode::DomainName, "8000", 64, "kept"},
                                tagCase{AddChannelMode::IpServer, "7071", 16, ""},
                                tagCase{AddChannelMode::VtDdns, "80", 64, "www.vtddns.com"}})
    {
        tagIpChannelForm form = ValidForm(AddChannelMode::IpAddress);
        form.server = "kept";
        const tagIpChannelForm next =
            CIpChannelLogic::SwitchMethod(*record, 0, false, form, test.method, defaults);
        EXPECT_EQ(next.port, test.port);
        EXPECT_EQ(next.server, test.server);
        EXPECT_EQ(CIpChannelLogic::FieldLength(test.method), test.length);
        EXPECT_EQ(next.userName, "admin");
        EXPECT_EQ(next.password, "secret");
        const bool direct =
            test.method == AddChannelMode::IpAddress || test.method == AddChannelMode::DomainName;
        EXPECT_EQ(next.address.isEmpty(), direct);
    }
}

TEST(IpChannelLogic, StoredChannelsOpenWithTheirMethodAndNeverShowAPassword)
{
    auto record = EmptyIpChannels();
    PutDirect(*record, 0, 0, {"", "cam.example", 8001, 3, 0, "hidden"});
    PutDirect(*record, 1, 1, {"10.0.0.7", "", 8002, 2, 0, "hidden"});
    PutDirect(*record, 2, 2, {"0.0.0.0", "", 8003});
    PutIpServer(*record, 3, "10.0.0.9", "front", "SN1", 7072, 4);
    PutVtDdns(*record, 4, "ddns.example", "door", 81, 5);
    const tagIpChannelForm blank;

    const auto domain = CIpChannelLogic::StoredForm(*record, 0, blank, false);
    ASSERT_TRUE(domain);
    EXPECT_EQ(domain->method, AddChannelMode::DomainName);
    EXPECT_EQ(domain->address, "cam.example");
    EXPECT_EQ(domain->port, "8001");
    EXPECT_EQ(domain->channelNo, "3");
    EXPECT_TRUE(domain->password.isEmpty());

    const auto address = CIpChannelLogic::StoredForm(*record, 1, blank, false);
    ASSERT_TRUE(address);
    EXPECT_EQ(address->method, AddChannelMode::IpAddress);
    EXPECT_EQ(address->address, "10.0.0.7");
    EXPECT_TRUE(address->password.isEmpty());

    EXPECT_FALSE(CIpChannelLogic::StoredForm(*record, 2, blank, false)) << "no address: the form's defaults";
    EXPECT_FALSE(CIpChannelLogic::StoredForm(*record, 3, blank, false)) << "servers not offered";
    EXPECT_FALSE(CIpChannelLogic::StoredForm(*record, 9, blank, true)) << "ipDeviceId 0 names no entry";

    const auto server = CIpChannelLogic::StoredForm(*record, 3, blank, true);
    ASSERT_TRUE(server);
    EXPECT_EQ(server->method, AddChannelMode::IpServer);
    EXPECT_EQ(server->server, "10.0.0.9");
    EXPECT_EQ(server->port, "7072");
    EXPECT_EQ(server->deviceName, "front");
    EXPECT_EQ(server->serial, "SN1");
    EXPECT_EQ(server->channelNo, "4");

    const auto dns = CIpChannelLogic::StoredForm(*record, 4, blank, true);
    ASSERT_TRUE(dns);
    EXPECT_EQ(dns->method, AddChannelMode::VtDdns);
    EXPECT_EQ(dns->deviceDomain, "door");
    EXPECT_EQ(dns->port, "81");
}

TEST(IpChannelLogic, ModifySwitchesBetweenStoredServerValuesAndDnsDefaults)
{
    auto record = EmptyIpChannels();
    PutIpServer(*record, 3, "10.0.0.9", "front", "SN1", 7072, 4);
    const Dizid::tagIpChannelDefaults defaults;
    tagIpChannelForm form = *CIpChannelLogic::StoredForm(*record, 3, {}, true);
    form = CIpChannelLogic::SwitchMethod(*record, 3, true, form, AddChannelMode::VtDdns, defaults);
    EXPECT_EQ(form.port, "80");
    EXPECT_EQ(form.server, defaults.vtDdnsServer);
    EXPECT_TRUE(form.deviceDomain.isEmpty());
    form = CIpChannelLogic::SwitchMethod(*record, 3, true, form, AddChannelMode::IpServer, defaults);
    EXPECT_EQ(form.port, "7072");
    EXPECT_EQ(form.server, "10.0.0.9");
    EXPECT_EQ(form.serial, "SN1");
}

TEST(IpChannelLogic, ChecksInOrder)
{
    struct tagCase
    {
        AddChannelMode method;
        std::function<void(tagIpChannelForm&)> edit;
        std::optional<IpChannelField> field;
        const char* text;
        bool focus;
    };
    const std::vector<tagCase> cases = {
        {AddChannelMode::IpAddress, [](auto&) {}, std::nullopt, "", true},
        {AddChannelMode::IpAddress, [](auto& f) { f.address = "  "; }, IpChannelField::Address,
         "Address cannot be empty.", true},
        {AddChannelMode::DomainName, [](auto& f) { f.address = "a'b"; }, IpChannelField::Address,
         "Domain name cannot contain the following symbol (').", true},
        {AddChannelMode::DomainName, [](auto& f) { f.address = QString(64, 'd'); }, std::nullopt, "", true},
        {AddChannelMode::IpAddress, [](auto& f) { f.address = "10.0.0.256"; }, IpChannelField::Address,
         "IP address is not correct.", true},
        {AddChannelMode::IpAddress, [](auto& f) { f.port = ""; }, IpChannelField::Port,
         "Port cannot be empty.", true},
        {AddChannelMode::IpAddress, [](auto& f) { f.port = "0"; }, IpChannelField::Port,
         "Port range is 1 to 65535.", true},
        {AddChannelMode::IpAddress, [](auto& f) { f.userName = ""; }, IpChannelField::UserName,
         "User name cannot be empty.", true},
        {AddChannelMode::IpAddress, [](auto& f) { f.userName = "ad'min"; }, IpChannelField::UserName,
         "User name cannot contain the following symbol (').", true},
        {AddChannelMode::IpAddress, [](auto& f) { f.password = "pa'ss"; }, IpChannelField::Password,
         "Password cannot contain the following symbol (').", true},
        {AddChannelMode::IpAddress, [](auto& f) { f.password = ""; }, std::nullopt, "", true},
        // Never cut: past the record's bytes in the device codec (two per character here).
        {AddChannelMode::IpAddress, [](auto& f) { f.userName = QString(20, QChar(0x4E2D)); },
         IpChannelField::UserName, "The text takes 40 bytes; the device keeps at most 32.", true},
        {AddChannelMode::IpAddress, [](auto& f) { f.password = QString(17, 'p'); }, IpChannelField::Password,
         "The text takes 17 bytes; the device keeps at most 16.", true},
        {AddChannelMode::IpServer, [](auto& f) { f.deviceName = QString(33, 'n'); },
         IpChannelField::DeviceName, "The text takes 33 bytes; the device keeps at most 32.", true},
        {AddChannelMode::VtDdns, [](auto& f) { f.deviceDomain = QString(33, 'd'); },
         IpChannelField::DeviceDomain, "The text takes 33 bytes; the device keeps at most 32.", false},
        // A domain or server past its field is refused there, not left unstored behind an accept.
        {AddChannelMode::DomainName, [](auto& f) { f.address = QString(33, QChar(0x4E2D)); },
         IpChannelField::Address, "The text takes 66 bytes; the device keeps at most 64.", true},
        {AddChannelMode::IpServer, [](auto& f) { f.server = QString(9, QChar(0x4E2D)); },
         IpChannelField::Server, "The text takes 18 bytes; the device keeps at most 16.", true},
        {AddChannelMode::VtDdns, [](auto& f) { f.server = QString(33, QChar(0x4E2D)); },
         IpChannelField::Server, "The text takes 66 bytes; the device keeps at most 64.", true},
        {AddChannelMode::IpAddress, [](auto& f) { f.channelNo = ""; }, IpChannelField::ChannelNo,
         "Channel No. cannot be empty.", true},
        {AddChannelMode::IpAddress, [](auto& f) { f.channelNo = "65"; }, IpChannelField::ChannelNo,
         "Channel No. ranges from 1 to 64.", true},
        {AddChannelMode::IpServer, [](auto& f) { f.server = ""; }, std::nullopt, "", true},
        {AddChannelMode::IpServer, [](auto& f) { f.deviceName = f.serial = ""; }, IpChannelField::Serial,
         "Device name and serial cannot be both empty.", true},
        {AddChannelMode::VtDdns, [](auto& f) { f.deviceDomain = ""; }, IpChannelField::DeviceDomain,
         "Device name cannot be empty.", false},
    };
    for (const tagCase& test : cases)
    {
        tagIpChannelForm form = ValidForm(test.method);
        test.edit(form);
        const auto refusal = CIpChannelLogic::Check(form, *EmptyIpChannels(), Adding(0));
        ASSERT_EQ(refusal.has_value(), test.field.has_value()) << test.text;
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->field, *test.field);
        EXPECT_EQ(refusal->text, test.text);
        EXPECT_EQ(refusal->focus, test.focus);
    }
}

TEST(IpChannelLogic, DuplicateRulesPerMethodWhenAddingAndModifying)
{
    auto record = EmptyIpChannels();
    PutDirect(*record, 0, 0, {"10.0.0.5", "", 8000, 1, 3});
    PutDirect(*record, 1, 1, {"", "cam.example", 8000, 1});
    PutIpServer(*record, 2, "10.0.0.9", "front", "SN1", 8000, 1);
    PutVtDdns(*record, 3, "10.0.0.9", "frontdoor", 8000, 1);

    struct tagCase
    {
        const char* name;
        AddChannelMode method;
        std::function<void(tagIpChannelForm&)> edit;
        CIpChannelLogic::tagTarget target;
        bool duplicate;
    };
    const std::vector<tagCase> cases = {
        {"same camera and protocol", AddChannelMode::IpAddress, [](auto& f) { f.protocol = 3; }, Adding(5),
         true},
        {"same camera, other protocol", AddChannelMode::IpAddress, [](auto&) {}, Adding(5), false},
        {"same camera, other channel", AddChannelMode::IpAddress,
         [](auto& f) { f.protocol = 3, f.channelNo = "2"; }, Adding(5), false},
        {"modify: protocol not compared", AddChannelMode::IpAddress, [](auto&) {}, Modifying(4, 4), true},
        {"modify: own entry skipped", AddChannelMode::IpAddress, [](auto& f) { f.protocol = 3; },
         Modifying(0, 0), false},
        {"same domain and port", AddChannelMode::DomainName, [](auto&) {}, Adding(5), true},
        {"same domain, other port", AddChannelMode::DomainName, [](auto& f) { f.port = "8001"; }, Adding(5),
         false},
        {"modify: own domain skipped", AddChannelMode::DomainName, [](auto&) {}, Modifying(1, 1), false},
        {"server: serial alone matches when adding", AddChannelMode::IpServer,
         [](auto& f) { f.deviceName = "x"; }, Adding(5), true},
        {"server: name must match too when modifying", AddChannelMode::IpServer,
         [](auto& f) { f.deviceName = "x"; }, Modifying(6, -1), false},
        {"server: all equal when modifying another", AddChannelMode::IpServer, [](auto&) {}, Modifying(6, -1),
         true},
        {"server: own channel skipped", AddChannelMode::IpServer, [](auto&) {}, Modifying(2, -1), false},
        {"dns: same camera", AddChannelMode::VtDdns, [](auto&) {}, Adding(5), true},
        {"dns: other domain", AddChannelMode::VtDdns, [](auto& f) { f.deviceDomain = "back"; }, Adding(5),
         false},
    };
    for (const tagCase& test : cases)
    {
        tagIpChannelForm form = ValidForm(test.method);
        form.server = "10.0.0.9";
        test.edit(form);
        EXPECT_EQ(CIpChannelLogic::IsDuplicate(*record, form, test.target), test.duplicate) << test.name;
    }
}

TEST(IpChannelLogic, AddingByAddressAndDomainTakesTheFirstFreeEntry)
{
    auto record = EmptyIpChannels();
    QString refusal;
    ASSERT_TRUE(CIpChannelLogic::Write(*record, ValidForm(AddChannelMode::IpAddress), Adding(2), &refusal));
    const DEZ_IPDEVINFO first = record->ipDevices[0];
    EXPECT_EQ(first.ipDevEnable, 1);
    EXPECT_STREQ(first.ipDevAddress.ipv4, "10.0.0.5");
    EXPECT_EQ(first.ipDevDomain[0], 0);
    EXPECT_STREQ(first.ipDevPassword, "secret");
    EXPECT_EQ(first.ipDevPort, 8000);
    EXPECT_EQ(record->ipChanSources[2].direct.srcDevIndex, 1);
    EXPECT_EQ(record->ipChanSources[2].direct.srcDevChannel, 1);

    ASSERT_TRUE(CIpChannelLogic::Write(*record, ValidForm(AddChannelMode::DomainName), Adding(3), &refusal));
    const DEZ_IPDEVINFO second = record->ipDevices[1];
    EXPECT_STREQ(second.ipDevDomain, "cam.example");
    EXPECT_STREQ(second.ipDevAddress.ipv4, "0.0.0.0");
    EXPECT_EQ(record->ipChanSources[3].direct.srcDevIndex, 2);
}

// The recorder keeps its stored camera password for an empty one: it may stay only for the stored
// camera, never follow a new address, IP or DDNS server, port or user.
TEST(IpChannelLogic, AnEmptyPasswordStandsOnlyForTheStoredCamera)
{
    auto record = EmptyIpChannels();
    PutDirect(*record, 0, 0, {"10.0.0.5", "", 8000, 1, 0, "stored"});
    PutDirect(*record, 1, 1, {"", "cam.example", 8000, 1, 0, "stored"});
    PutIpServer(*record, 2, "10.0.0.9", "front", "SN1", 8000, 1);
    PutVtDdns(*record, 3, "10.0.0.9", "frontdoor", 8000, 1);
    struct tagCase
    {
        const char* name;
        AddChannelMode method;
        CIpChannelLogic::tagTarget target;
        std::function<void(tagIpChannelForm&)> edit;
        bool kept;
    };
    const auto none = [](tagIpChannelForm&) {};
    const std::vector<tagCase> cases = {
        {"same address", AddChannelMode::IpAddress, Modifying(0, 0), none, true},
        {"same address typed with spaces", AddChannelMode::IpAddress, Modifying(0, 0),
         [](auto& f) { f.address = " 10.0.0.5 "; }, true},
        {"other camera channel, same camera", AddChannelMode::IpAddress, Modifying(0, 0),
         [](auto& f) { f.channelNo = "2"; }, true},
        {"new address", AddChannelMode::IpAddress, Modifying(0, 0), [](auto& f) { f.address = "10.0.0.6"; },
         false},
        {"new port", AddChannelMode::IpAddress, Modifying(0, 0), [](auto& f) { f.port = "8001"; }, false},
        {"new user", AddChannelMode::IpAddress, Modifying(0, 0), [](auto& f) { f.userName = "root"; }, false},
        {"address changed to a domain", AddChannelMode::DomainName, Modifying(0, 0), none, false},
        {"same domain", AddChannelMode::DomainName, Modifying(1, 1), none, true},
        {"new domain", AddChannelMode::DomainName, Modifying(1, 1),
         [](auto& f) { f.address = "evil.example"; }, false},
        {"same IP server camera", AddChannelMode::IpServer, Modifying(2, -1), none, true},
        {"new IP server", AddChannelMode::IpServer, Modifying(2, -1), [](auto& f) { f.server = "10.0.0.8"; },
         false},
        {"IP server camera moved to an address", AddChannelMode::IpAddress, Modifying(2, -1), none, false},
        {"same DDNS camera", AddChannelMode::VtDdns, Modifying(3, -1), none, true},
        {"new DDNS server", AddChannelMode::VtDdns, Modifying(3, -1), [](auto& f) { f.server = "10.0.0.8"; },
         false},
        {"a channel without a camera", AddChannelMode::IpAddress, Modifying(5, -1), none, false},
    };
    for (const tagCase& test : cases)
    {
        tagIpChannelForm form = ValidForm(test.method);
        form.password.clear();
        test.edit(form);
        const auto refusal = CIpChannelLogic::Check(form, *record, test.target);
        EXPECT_EQ(!refusal.has_value(), test.kept) << test.name;
        if (refusal)
        {
            EXPECT_EQ(refusal->field, IpChannelField::Password) << test.name;
            EXPECT_EQ(refusal->text, "The address or user name changed, please type the password again.");
        }
        form.password = "typed";
        EXPECT_FALSE(CIpChannelLogic::Check(form, *record, test.target).has_value())
            << test.name << ": a typed password always goes";
    }
    tagIpChannelForm adding = ValidForm(AddChannelMode::IpAddress);
    adding.password.clear();
    EXPECT_FALSE(CIpChannelLogic::Check(adding, *record, Adding(5)).has_value())
        << "an added camera has no stored password to follow it";
}

TEST(IpChannelLogic, ModifyingWritesTheTypedPasswordOrKeepsTheStoredOneForTheSameCamera)
{
    auto record = EmptyIpChannels();
    PutDirect(*record, 0, 0, {"10.0.0.5", "", 8000, 1, 0, "stored"});
    tagIpChannelForm form = ValidForm(AddChannelMode::IpAddress);
    form.password.clear();
    form.channelNo = "2";
    QString refusal;
    ASSERT_TRUE(CIpChannelLogic::Write(*record, form, Modifying(0, 0), &refusal));
    EXPECT_STREQ(record->ipDevices[0].ipDevPassword, "stored");
    EXPECT_EQ(record->ipChanSources[0].direct.srcDevChannel, 2);

    PutDirect(*record, 0, 0, {"", "old.example", 8000, 1, 0, "stored"});
    form = ValidForm(AddChannelMode::IpAddress);
    ASSERT_TRUE(CIpChannelLogic::Write(*record, form, Modifying(0, 0), &refusal));
    const DEZ_IPDEVINFO entry = record->ipDevices[0];
    EXPECT_STREQ(entry.ipDevPassword, "secret");
    EXPECT_STREQ(entry.ipDevAddress.ipv4, "10.0.0.5");
    EXPECT_EQ(std::count(entry.ipDevDomain, entry.ipDevDomain + sizeof entry.ipDevDomain, 0),
              int(sizeof entry.ipDevDomain))
        << "adding by address clears the whole domain";
}

TEST(IpChannelLogic, ServerAndDnsSourcesWriteTheirFieldsAndLengthsOnly)
{
    auto record = EmptyIpChannels();
    std::memset(&record->ipChanSources[4], 0xAB, sizeof record->ipChanSources[4]);
    record->ipChanSources[4].srcKind = DEZ_SOURCE_KIND_DIRECT;
    record->ipChanSources[4].direct.srcDevIndex = 0;
    QString refusal;
    ASSERT_TRUE(CIpChannelLogic::Write(*record, ValidForm(AddChannelMode::IpServer), Adding(4), &refusal));
    const DEZ_SOURCE_IPSERVER server = record->ipChanSources[4].ipServer;
    EXPECT_EQ(record->ipChanSources[4].srcKind, DEZ_SOURCE_KIND_IPSERVER);
    EXPECT_EQ(server.enable, 1);
    EXPECT_EQ(record->ipChanSources[4].direct.srcDevIndex, 1) << "byte 5 marks the channel in use";
    EXPECT_EQ(server.nameLength, 5);
    EXPECT_EQ(server.serialLength, 3);
    EXPECT_STREQ(server.deviceName, "front");
    EXPECT_EQ(server.channel, 1);
    EXPECT_EQ(server.reserved3[0], 0xAB) << "bytes the source does not name keep their contents";
    EXPECT_EQ(record->ipDevices[0].ipDevEnable, 0) << "the IP device entry is not touched";

    ASSERT_TRUE(
        CIpChannelLogic::Write(*record, ValidForm(AddChannelMode::VtDdns), Modifying(4, 0), &refusal));
    const DEZ_SOURCE_VTDDNS dns = record->ipChanSources[4].vtDdns;
    EXPECT_EQ(record->ipChanSources[4].srcKind, DEZ_SOURCE_KIND_VTDDNS);
    EXPECT_EQ(dns.domainLength, 9);
    EXPECT_EQ(dns.serialLength, 0);
    EXPECT_EQ(dns.serial[0], 0);
    EXPECT_STREQ(dns.userName, "admin");
    EXPECT_EQ(dns.channel, 1);
}

TEST(IpChannelLogic, NoChannelNoFreeEntryAndAChannelWithoutEntry)
{
    auto record = EmptyIpChannels();
    QString refusal;
    EXPECT_FALSE(CIpChannelLogic::Write(*record, ValidForm(AddChannelMode::IpAddress), Adding(-1), &refusal));
    EXPECT_EQ(refusal, "No free IP channel is left.");

    for (int device = 0; device < 64; ++device)
        record->ipDevices[device].ipDevEnable = 1;
    const auto full = *record;
    EXPECT_FALSE(CIpChannelLogic::Write(*record, ValidForm(AddChannelMode::IpAddress), Adding(0), &refusal));
    EXPECT_EQ(refusal, "No free IP device entry is left.");
    EXPECT_EQ(std::memcmp(record.get(), &full, sizeof full), 0);

    // A channel that names no entry is modified into the first free one.
    record->ipDevices[7].ipDevEnable = 0;
    ASSERT_TRUE(
        CIpChannelLogic::Write(*record, ValidForm(AddChannelMode::IpAddress), Modifying(3, -1), &refusal));
    EXPECT_EQ(record->ipChanSources[3].direct.srcDevIndex, 8);
    EXPECT_STREQ(record->ipDevices[7].ipDevAddress.ipv4, "10.0.0.5");
}

TEST(IpChannelLogic, ACameraBehindAServerTakesNoEntryAndItsMarkIsNeverShared)
{
    // Every IP device entry in use, three of them by channels: a camera reached through a server
    // is still added, and its mark is a number no other channel carries.
    auto full = EmptyIpChannels();
    for (int device = 0; device < 64; ++device)
        full->ipDevices[device].ipDevEnable = 1;
    for (int channel = 0; channel < 3; ++channel)
        PutDirect(*full, channel, channel, {"10.0.1.1", "", 8000, 1});
    for (const AddChannelMode method : {AddChannelMode::IpServer, AddChannelMode::VtDdns})
    {
        auto record = std::make_unique<tagDEZ_IPPARACFG_V40>(*full);
        QString refusal;
        ASSERT_TRUE(CIpChannelLogic::Write(*record, ValidForm(method), Adding(4), &refusal))
            << refusal.toStdString();
        EXPECT_EQ(record->ipChanSources[4].direct.srcDevIndex, 4);
        EXPECT_EQ(std::memcmp(record->ipDevices, full->ipDevices, sizeof full->ipDevices), 0)
            << "no IP device entry is written";
    }

    // On an empty recorder the server channel's mark is not taken again by a camera added next,
    // and the channel changed to an address takes the entry of its own mark, not another's.
    auto record = EmptyIpChannels();
    QString refusal;
    ASSERT_TRUE(CIpChannelLogic::Write(*record, ValidForm(AddChannelMode::IpServer), Adding(4), &refusal));
    EXPECT_EQ(record->ipChanSources[4].direct.srcDevIndex, 1);
    EXPECT_EQ(record->ipDevices[0].ipDevEnable, 0);
    EXPECT_EQ(CIpChannelLogic::DeviceOfChannel(*record, 4), -1) << "a server channel uses no entry";
    ASSERT_TRUE(CIpChannelLogic::Write(*record, ValidForm(AddChannelMode::IpAddress), Adding(5), &refusal));
    EXPECT_EQ(record->ipChanSources[5].direct.srcDevIndex, 2);
    tagIpChannelForm moved = ValidForm(AddChannelMode::IpAddress);
    moved.address = "10.0.0.6";
    ASSERT_TRUE(CIpChannelLogic::Write(*record, moved,
                                       Modifying(4, CIpChannelLogic::DeviceOfChannel(*record, 4)), &refusal));
    EXPECT_EQ(record->ipChanSources[4].srcKind, DEZ_SOURCE_KIND_DIRECT);
    EXPECT_EQ(record->ipChanSources[4].direct.srcDevIndex, 1);
    EXPECT_STREQ(record->ipDevices[0].ipDevAddress.ipv4, "10.0.0.6");
    EXPECT_STREQ(record->ipDevices[1].ipDevAddress.ipv4, "10.0.0.5") << "the other camera is kept";
}

TEST(IpChannelLogic, AddingModesFollowTheInterfaceOrder)
{
    EXPECT_EQ(CIpChannelLogic::AddingModes({"eth0", "poe0"}), (std::vector<int>{1, 0}));
    EXPECT_EQ(CIpChannelLogic::AddingModes({"poe0", "wlan0", "eth0"}), (std::vector<int>{0, 1}));
    EXPECT_TRUE(CIpChannelLogic::AddingModes({}).empty());
}

// No password comes with the program: the field starts empty when adding, unless the site's setting
// names one.
TEST(IpChannelLogic, FactoryPasswordComesFromTheSetting)
{
    const QByteArray before = qgetenv("DIZID_IPC_FACTORY_PASSWORD");
    const std::pair<const char*, const char*> cases[] = {{"", ""}, {"Site-2024", "Site-2024"}};
    for (const auto& [setting, offered] : cases)
    {
        if (setting[0] == '\0')
            qunsetenv("DIZID_IPC_FACTORY_PASSWORD");
        else
            qputenv("DIZID_IPC_FACTORY_PASSWORD", setting);
        EXPECT_EQ(Dizid::tagIpChannelDefaults::FromSettings().factoryPassword, QString(offered)) << setting;
    }
    if (before.isEmpty())
        qunsetenv("DIZID_IPC_FACTORY_PASSWORD");
    else
        qputenv("DIZID_IPC_FACTORY_PASSWORD", before);
}
