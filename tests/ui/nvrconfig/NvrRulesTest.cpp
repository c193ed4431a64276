#include <QTest>

#include <algorithm>
#include <cstring>

#include "NvrConfigTests.h"
#include "NvrFixture.h"
#include "ui/netdialogs/DDNSSettings.h"
#include "ui/netdialogs/NTPSettings.h"
#include "ui/netdialogs/NetAdvanceSettings.h"
#include "ui/nvrconfig/NvrRecordRules.h"
#include "ui/nvrconfig/NvrScheduleWeek.h"
#include "ui/remotedevice/NvrChannels.h"

using qDizid::NvrChannels::tagIpChannel;
using qDizid::NvrRules::SaveSlot;

Q_DECLARE_METATYPE(std::vector<int>)

namespace
{
// Source entries by kind and device: the in-use rule and the channel numbers they stand for.
tagDEZ_IPPARACFG_V40 MixedKinds(uint32_t firstChannel)
{
    auto table = NvrTest::IpChannels(firstChannel, 0);
    const std::pair<uint8_t, uint8_t> kindsAndDevices[] = {{0, 1}, {0, 0}, {1, 0}, {2, 0},
                                                           {3, 0}, {4, 0}, {5, 0}, {6, 0}};
    for (size_t index = 0; index < std::size(kindsAndDevices); ++index)
    {
        table.ipChanSources[index].srcKind = kindsAndDevices[index].first;
        table.ipChanSources[index].direct.srcDevIndex = kindsAndDevices[index].second;
    }
    table.ipChanSources[63].direct.srcDevIndex = 9;
    return table;
}

// The first of the field checks (name, reason) that refuses, in their order; empty when none.
std::pair<QString, QString> FirstRefusal(const std::vector<std::pair<QString, QString>>& checks)
{
    for (const auto& check : checks)
    {
        if (!check.second.isEmpty())
            return check;
    }
    return {};
}
} // namespace

// Entry i is channel ipChanStart + i; kinds 1, 2, 5 and kind 0 with a device are in use; an
// entry whose channel passes 64 is unused, whatever it holds.
void CNvrRulesTest::channelNumbering_data()
{
    QTest::addColumn<uint32_t>("first");
    QTest::addColumn<std::vector<int>>("sources");
    QTest::addColumn<std::vector<int>>("channels");
    QTest::newRow("from channel 1") << 1u << std::vector<int>{0, 2, 3, 6, 63}
                                    << std::vector<int>{1, 3, 4, 7, 64};
    QTest::newRow("from channel 33") << 33u << std::vector<int>{0, 2, 3, 6}
                                     << std::vector<int>{33, 35, 36, 39};
    QTest::newRow("no first channel") << 0u << std::vector<int>{2, 3, 6, 63} << std::vector<int>{2, 3, 6, 63};
    QTest::newRow("beyond the channels") << 65u << std::vector<int>{} << std::vector<int>{};
}

void CNvrRulesTest::channelNumbering()
{
    QFETCH(uint32_t, first);
    QFETCH(std::vector<int>, sources);
    QFETCH(std::vector<int>, channels);
    std::vector<int> foundSources;
    std::vector<int> foundChannels;
    for (const tagIpChannel& channel : qDizid::NvrChannels::ChannelsInUse(MixedKinds(first)))
    {
        foundSources.push_back(channel.sourceIndex);
        foundChannels.push_back(channel.channel);
        QCOMPARE(channel.position, channel.sourceIndex + 1);
    }
    QCOMPARE(foundSources, sources);
    QCOMPARE(foundChannels, channels);
    QCOMPARE(qDizid::NvrChannels::ChannelOfSource(MixedKinds(first), 64), -1);
    QCOMPARE(qDizid::NvrChannels::ChannelOfSource(MixedKinds(first), -1), -1);
}

void CNvrRulesTest::failedItemsText()
{
    qDizid::NvrRules::SaveSlots failed{};
    QCOMPARE(qDizid::NvrRules::FailedItemsText(failed), QString());
    failed[size_t(SaveSlot::Schedule)] = true;
    failed[size_t(SaveSlot::Network)] = true;
    failed[size_t(SaveSlot::General)] = true;
    QCOMPARE(qDizid::NvrRules::FailedItemsText(failed), QString("General Network Schedule "));
    QCOMPARE(qDizid::NvrRules::SlotOfRecord(DEZ_GET_RECORDCFG_V30), SaveSlot::Schedule);
    QCOMPARE(qDizid::NvrRules::SlotOfRecord(DEZ_GET_NTPCFG), SaveSlot::Ntp);
    QCOMPARE(qDizid::NvrRules::SlotOfRecord(DEZ_GET_EMAILCFG_V30), SaveSlot::Count);
}

void CNvrRulesTest::networkReboot_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("reboot");
    // change: 0 the address, 1 the port, 2 PPPoE on, 3 the PPPoE user, 4 the PPPoE password.
    QTest::newRow("address on 100") << 100 << 0 << false;
    QTest::newRow("port on 100") << 100 << 1 << true;
    QTest::newRow("pppoe on 100") << 100 << 2 << true;
    QTest::newRow("pppoe user on 100") << 100 << 3 << true;
    QTest::newRow("pppoe password on 100") << 100 << 4 << true;
    QTest::newRow("address on 200") << 200 << 0 << true;
    QTest::newRow("address on 202") << 202 << 0 << true;
    QTest::newRow("address on 203") << 203 << 0 << false;
}

void CNvrRulesTest::networkReboot()
{
    QFETCH(int, deviceType);
    QFETCH(int, change);
    QFETCH(bool, reboot);
    const DEZ_NETCFG_V30 loaded = NvrTest::Network();
    DEZ_NETCFG_V30 written = loaded;
    switch (change)
    {
    case 0:
        std::strcpy(written.netIpAddress.ipv4, "10.0.0.2");
        break;
    case 1:
        written.netPort = 8001;
        break;
    case 2:
        written.netPppoeEnable = 1;
        break;
    case 3:
        std::strcpy(written.netPppoeUser, "dial");
        break;
    default:
        std::strcpy(written.netPppoePassword, "secret");
        break;
    }
    QCOMPARE(qDizid::NvrRules::NetworkNeedsReboot(uint16_t(deviceType), loaded, written), reboot);
}

void CNvrRulesTest::exceptionActionsKeepOtherBits()
{
    QCOMPARE(qDizid::NvrRules::GatherExceptionActions(0x13, false, true), 0x15u);
    QCOMPARE(qDizid::NvrRules::GatherExceptionActions(0x06, false, false), 0x00u);
    QCOMPARE(qDizid::NvrRules::GatherExceptionActions(0x100, true, true), 0x106u);
    const uint8_t mac[6] = {0x00, 0x1A, 0xFF, 0x01, 0x02, 0x03};
    QCOMPARE(qDizid::NvrRules::MacText(mac), QString("00:1a:ff:01:02:03"));
}

// The older device parameters give the newer form with the one-byte type and no type name; a
// write of the older form carries the shared fields with its own size.
void CNvrRulesTest::olderDeviceParameters()
{
    auto older = NvrTest::Zeroed<DEZ_DEVICECFG>();
    older.devCfgSize = sizeof(older);
    std::memcpy(older.devName, "thirty-two-characters-long-name!", DEZ_NAME_LEN);
    older.devNumber = 9;
    older.devCounts[DEZ_DEVCOUNT_TYPE] = 77;
    older.devCounts[DEZ_DEVCOUNT_ANALOG] = 4;
    const DEZ_DEVICECFG_V40 newer = qDizid::NvrRules::DeviceCfgFromOlder(older);
    QCOMPARE(newer.devCfgSize, uint32_t(sizeof(DEZ_DEVICECFG_V40)));
    QCOMPARE(newer.devType, uint16_t(77));
    QCOMPARE(newer.devNumber, 9u);
    QCOMPARE(newer.devCounts[DEZ_DEVCOUNT_ANALOG], uint8_t(4));
    QVERIFY(std::memcmp(newer.devName, older.devName, DEZ_NAME_LEN) == 0);
    QCOMPARE(newer.devTypeName[0], '\0');
    const DEZ_DEVICECFG back = qDizid::NvrRules::OlderDeviceCfg(newer);
    QCOMPARE(back.devCfgSize, uint32_t(sizeof(DEZ_DEVICECFG)));
    QVERIFY(std::memcmp(&back.devName, &older.devName, sizeof(older) - 4) == 0);
}

// A whole-day day shows as one span to 23:59:59 of its type and seven empty ones; other days keep
// their segments; the record itself is left alone.
void CNvrRulesTest::wholeDayShowsAsOneSpan()
{
    auto record = NvrTest::Zeroed<DEZ_RECORD_V30>();
    record.days[2].allDay = 1;
    record.days[2].allDayType = 5;
    record.segments[2][3] = {8, 0, 9, 0, 1, {}};
    record.segments[4][0] = {6, 30, 24, 0, 2, {}};
    const DEZ_RECORD_V30 before = record;
    const ScheduleWeek week = qDizid::NvrScheduleWeek(record);
    QCOMPARE(week.size(), 7);
    QCOMPARE(int(week[2].size()), 8);
    QCOMPARE(week[2][0].timeStart, QTime(0, 0));
    QCOMPARE(week[2][0].timeStop, QTime(23, 59, 59));
    QCOMPARE(week[2][0].type, ScheduleTimeItem::Command);
    QCOMPARE(week[2][3].timeStop, QTime(0, 0));
    QCOMPARE(week[4][0].timeStart, QTime(6, 30));
    QCOMPARE(week[4][0].timeStop, QTime(23, 59, 59));
    QCOMPARE(week[4][0].type, ScheduleTimeItem::Event);
    QCOMPARE(qDizid::NvrSpanType(0), ScheduleTimeItem::Continuous);
    QCOMPARE(qDizid::NvrSpanType(9), ScheduleTimeItem::Continuous);
    QVERIFY(std::memcmp(&before, &record, sizeof(record)) == 0);
}

void CNvrRulesTest::advanceAddresses_data()
{
    QTest::addColumn<QString>("dns1");
    QTest::addColumn<QString>("dns2");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    QTest::newRow("all empty") << ""
                               << ""
                               << ""
                               << ""
                               << "";
    QTest::newRow("any address and IPv6") << "0.0.0.0"
                                          << "fe80::1"
                                          << "10.0.0.9"
                                          << ""
                                          << "";
    QTest::newRow("first octet 0") << "0.1.2.3"
                                   << ""
                                   << ""
                                   << "dns1"
                                   << "DNS server1 address is not correct.";
    QTest::newRow("first octet 224") << "8.8.8.8"
                                     << "224.0.0.1"
                                     << ""
                                     << "dns2"
                                     << "DNS Server2 address is not correct.";
    QTest::newRow("DNS 1 reported first") << "bad"
                                          << "bad"
                                          << "bad"
                                          << "dns1"
                                          << "DNS server1 address is not correct.";
    QTest::newRow("host") << ""
                          << ""
                          << "host'1"
                          << "host"
                          << "Alarm host IP address is not correct.";
}

void CNvrRulesTest::advanceAddresses()
{
    QFETCH(QString, dns1);
    QFETCH(QString, dns2);
    QFETCH(QString, host);
    QFETCH(QString, field);
    QFETCH(QString, message);
    // The first address refused, in the dialog's order.
    using qDizid::AdvanceAddress;
    const std::vector<std::pair<QString, QString>> checks = {
        {"dns1", qDizid::AdvanceAddressRefusal(AdvanceAddress::Dns1, dns1).message},
        {"dns2", qDizid::AdvanceAddressRefusal(AdvanceAddress::Dns2, dns2).message},
        {"host", qDizid::AdvanceAddressRefusal(AdvanceAddress::AlarmHost, host).message}};
    QCOMPARE(FirstRefusal(checks), std::make_pair(field, message));
}

// Each address, an empty field among them, is shown again as it was typed, and storing what is
// shown again changes no byte: confirming the dialog twice writes nothing the second time.
void CNvrRulesTest::advanceAddressesReadBackAsTyped()
{
    for (const char* typed : {"", "0.0.0.0", "10.0.0.9", "fe80::1"})
    {
        DEZ_IP_PAIR stored;
        std::memset(&stored, 0x5a, sizeof(stored));
        qDizid::StoreAdvanceAddress(QString::fromLatin1(typed), stored);
        QCOMPARE(qDizid::AdvanceAddressText(stored), QString::fromLatin1(typed));
        DEZ_IP_PAIR again = stored;
        qDizid::StoreAdvanceAddress(qDizid::AdvanceAddressText(stored), again);
        QVERIFY2(std::memcmp(&again, &stored, sizeof(stored)) == 0, typed);
    }
}

// Every code of the list gives its offset and the offset selects the code back, but for the
// second GMT row, which the first stands for; an offset no zone has selects code 0.
void CNvrRulesTest::timeZones()
{
    const std::vector<qDizid::tagTimeZoneRow>& rows = qDizid::TimeZoneRows();
    QCOMPARE(int(rows.size()), 35);
    for (const qDizid::tagTimeZoneRow& row : rows)
    {
        const std::pair<int, int> offset = qDizid::TimeZoneOffset(row.code);
        QCOMPARE(qDizid::TimeZoneCode(offset.first, offset.second), row.code);
    }
    QCOMPARE(qDizid::TimeZoneOffset(2006), std::make_pair(5, 45));
    QCOMPARE(qDizid::TimeZoneOffset(2001), std::make_pair(-4, 30));
    QCOMPARE(qDizid::TimeZoneOffset(2009), std::make_pair(0, 0));
    QCOMPARE(qDizid::TimeZoneCode(5, 15), 0);
    QCOMPARE(qDizid::TimeZoneCode(-4, 0), -4);
}

void CNvrRulesTest::ntpChecks_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    QTest::newRow("good") << "pool.example"
                          << "123"
                          << "10080"
                          << ""
                          << "";
    QTest::newRow("no server") << ""
                               << "123"
                               << "60"
                               << "server"
                               << "Server name cannot be empty.";
    QTest::newRow("apostrophe") << "a'b"
                                << "123"
                                << "60"
                                << "server"
                                << "Server name cannot contain the following symbol (').";
    QTest::newRow("no port") << "ntp"
                             << ""
                             << "60"
                             << "port"
                             << "Port cannot be empty.";
    QTest::newRow("port 0") << "ntp"
                            << "0"
                            << "60"
                            << "port"
                            << "Port range is 1 to 65535.";
    QTest::newRow("no interval") << "ntp"
                                 << "123"
                                 << ""
                                 << "interval"
                                 << "Interval cannot be empty.";
    QTest::newRow("interval 0") << "ntp"
                                << "123"
                                << "0"
                                << "interval"
                                << "Synchronization interval ranges from 1 to 10080.";
    QTest::newRow("interval 10081") << "ntp"
                                    << "123"
                                    << "10081"
                                    << "interval"
                                    << "Synchronization interval ranges from 1 to 10080.";
}

void CNvrRulesTest::ntpChecks()
{
    QFETCH(QString, server);
    QFETCH(QString, port);
    QFETCH(QString, interval);
    QFETCH(QString, field);
    QFETCH(QString, message);
    // The first check that refuses, in their order.
    const std::vector<std::pair<QString, QString>> checks = {
        {"server", qDizid::NtpServerRefusal(server)},
        {"port", qDizid::NtpPortRefusal(port)},
        {"interval", qDizid::NtpIntervalRefusal(interval)}};
    QCOMPARE(FirstRefusal(checks), std::make_pair(field, message));
}

void CNvrRulesTest::ddnsChecks_data()
{
    QTest::addColumn<int>("type");
    // server, user, password, confirm, domain; then what the device holds, when not the same:
    // server, user, port (the typed port is 80)
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    const QString pattern =
        "Only the numeric,lowercase letter and hyphen are valid, the string must be started with "
        "lowercase letter and can't be end with hyphen.";
    QTest::newRow("IP Server") << 0 << QStringList{"ipserver", "", "", "", ""} << ""
                               << "";
    QTest::newRow("IP Server apostrophe") << 0 << QStringList{"a'b", "", "", "", ""} << "server"
                                          << "Server address cannot contain the following symbol (').";
    QTest::newRow("Dyndns no server") << 1 << QStringList{"", "u", "p", "p", "d"} << "server"
                                      << "Server address cannot be empty.";
    QTest::newRow("Dyndns all") << 1 << QStringList{"s", "u", "p", "p", "d"} << ""
                                << "";
    QTest::newRow("Dyndns password kept") << 1 << QStringList{"s", "u", "", "", "d"} << ""
                                          << "";
    // The device would send its stored password to the server and account typed.
    QTest::newRow("Dyndns new server, no password")
        << 1 << QStringList{"198.51.100.7", "u", "", "", "d", "s"} << "password"
        << "Password cannot be empty.";
    QTest::newRow("No-IP new user, no password")
        << 3 << QStringList{"s", "other", "", "", "d", "s", "u"} << "password"
        << "Password cannot be empty.";
    QTest::newRow("Dyndns new port, no password")
        << 1 << QStringList{"s", "u", "", "", "d", "s", "u", "8080"} << "password"
        << "Password cannot be empty.";
    QTest::newRow("Dyndns new server, password typed")
        << 1 << QStringList{"198.51.100.7", "u", "p", "p", "d", "s"} << ""
        << "";
    QTest::newRow("Dyndns confirm missing") << 1 << QStringList{"s", "u", "p", "", "d"} << "confirm"
                                            << "Password cannot be empty.";
    QTest::newRow("No-IP mismatch") << 3 << QStringList{"s", "u", "p", "q", "d"} << "confirm"
                                    << "The password you typed do not match.";
    QTest::newRow("No-IP no user") << 3 << QStringList{"s", "", "p", "p", "d"} << "user"
                                   << "User name cannot be empty.";
    QTest::newRow("No-IP no domain") << 3 << QStringList{"s", "u", "p", "p", ""} << "domain"
                                     << "Domain name cannot be empty.";
    QTest::newRow("PeanutHull no server or domain") << 2 << QStringList{"", "u", "p", "p", ""} << ""
                                                    << "";
    QTest::newRow("VTDDNS") << 4 << QStringList{"s", "", "", "", "a1-B2"} << ""
                            << "";
    QTest::newRow("VTDDNS one letter") << 4 << QStringList{"s", "", "", "", "a"} << ""
                                       << "";
    QTest::newRow("VTDDNS hyphen end") << 4 << QStringList{"s", "", "", "", "ab-"} << "domain" << pattern;
    QTest::newRow("VTDDNS digit start") << 4 << QStringList{"s", "", "", "", "1ab"} << "domain" << pattern;
    QTest::newRow("VTDDNS upper start") << 4 << QStringList{"s", "", "", "", "Ab"} << "domain" << pattern;
    QTest::newRow("VTDDNS empty") << 4 << QStringList{"s", "", "", "", ""} << "domain" << pattern;
    QTest::newRow("VTDDNS 65") << 4 << QStringList{"s", "", "", "", QString(65, 'a')} << "domain"
                               << "The maximum length for this field is 64.";
}

void CNvrRulesTest::ddnsChecks()
{
    QFETCH(int, type);
    QFETCH(QStringList, texts);
    QFETCH(QString, field);
    QFETCH(QString, message);
    qDizid::tagDdnsTexts ddns;
    ddns.enabled = true;
    ddns.type = type;
    ddns.server = texts[0];
    ddns.userName = texts[1];
    ddns.password = texts[2];
    ddns.confirm = texts[3];
    ddns.domain = texts[4];
    ddns.port = "80";
    ddns.storedServer = texts.value(5, texts[0]);
    ddns.storedUserName = texts.value(6, texts[1]);
    ddns.storedPort = texts.value(7, ddns.port);
    const qDizid::tagDdnsRefusal refusal = qDizid::CheckDdnsTexts(ddns);
    const QString names[] = {"", "server", "user", "password", "confirm", "domain"};
    QCOMPARE(names[int(refusal.field)], field);
    QCOMPARE(refusal.message, message);
    if (!refusal.Passed())
        QCOMPARE(refusal.focus, type != 4 || field != "domain");
}

// A direct channel clears its description and frees its IP device only when no other channel
// uses it; kinds 1, 2 and 5 become unused direct entries; other kinds and indexes are refused.
void CNvrRulesTest::deleteChannelSources()
{
    auto table = NvrTest::IpChannels(1, 0);
    table.ipChanSources[0].direct.srcDevIndex = 3;
    table.ipChanSources[0].direct.srcDevChannel = 1;
    table.ipChanSources[1].direct.srcDevIndex = 3;
    table.ipChanSources[1].direct.srcDevChannel = 2;
    std::strcpy(table.ipDevices[2].ipDevAddress.ipv4, "10.0.0.3");
    table.ipChanSources[2].srcKind = 1;
    std::memset(table.ipChanSources[2].direct.reserved, 0x5A, sizeof(table.ipChanSources[2].direct.reserved));
    table.ipChanSources[3].srcKind = 3;
    table.ipChanSources[3].direct.srcDevIndex = 7;
    table.ipChanSources[4].srcKind = 5;
    table.ipChanSources[4].direct.srcDevIndex = 9;
    table.ipChanSources[5].direct.srcDevIndex = 200; // beyond the device entries

    QVERIFY(qDizid::NvrChannels::DeleteSource(table, 0));
    QCOMPARE(table.ipChanSources[0].direct.srcDevIndex, uint8_t(0));
    QCOMPARE(QString(table.ipDevices[2].ipDevAddress.ipv4), QString("10.0.0.3"));
    QVERIFY(qDizid::NvrChannels::DeleteSource(table, 1));
    QCOMPARE(table.ipDevices[2].ipDevAddress.ipv4[0], '\0');

    QVERIFY(qDizid::NvrChannels::DeleteSource(table, 2));
    QCOMPARE(table.ipChanSources[2].srcKind, uint8_t(0));
    QVERIFY(std::all_of(std::begin(table.ipChanSources[2].direct.reserved),
                        std::end(table.ipChanSources[2].direct.reserved),
                        [](uint8_t byte) { return byte == 0; }));
    QVERIFY(!qDizid::NvrChannels::IsSourceInUse(table.ipChanSources[2]));

    const tagDEZ_IPPARACFG_V40 before = table;
    QVERIFY(!qDizid::NvrChannels::DeleteSource(table, 3));
    QVERIFY(!qDizid::NvrChannels::DeleteSource(table, 64));
    QVERIFY(!qDizid::NvrChannels::DeleteSource(table, -1));
    QVERIFY(std::memcmp(&before, &table, sizeof(table)) == 0);

    QVERIFY(qDizid::NvrChannels::DeleteSource(table, 4));
    QCOMPARE(table.ipChanSources[4].direct.srcDevIndex, uint8_t(0));
    QVERIFY(qDizid::NvrChannels::DeleteSource(table, 5));
    QCOMPARE(table.ipChanSources[5].direct.srcDevIndex, uint8_t(0));
}

// An edited week goes back as segments: 23:59:59 as 24:00, 23:59 as it is, types by the device's
// codes (a span left as it was keeps its own); the whole-day flags are cleared with their types
// kept; a ninth span is dropped.
// Copying takes the days and nothing else.
void CNvrRulesTest::writeEditedWeek()
{
    auto record = NvrTest::Zeroed<DEZ_RECORD_V30>();
    record.recordEnabled = 1;
    record.days[3].allDay = 1;
    record.days[3].allDayType = 5;
    record.segments[6][7] = {1, 0, 2, 0, 1, {}};
    ScheduleWeek week;
    week[0] = {{QTime(8, 0), QTime(23, 59, 59), ScheduleTimeItem::Event},
               {QTime(1, 0), QTime(23, 59), ScheduleTimeItem::Continuous}};
    week[1] = {{QTime(2, 0), QTime(3, 0), ScheduleTimeItem::Command},
               {QTime(4, 0), QTime(5, 0), ScheduleTimeItem::Motion}};
    for (int span = 0; span < 9; ++span)
        week[2].push_back({QTime(span, 0), QTime(span, 30), ScheduleTimeItem::Continuous});
    qDizid::WriteNvrScheduleWeek(week, record);
    const DEZ_RECORD_SEGMENT& first = record.segments[0][0];
    QCOMPARE(std::vector<int>({first.startHour, first.stopHour, first.stopMinute, first.segmentType}),
             std::vector<int>({8, 24, 0, 3}));
    QCOMPARE(std::vector<int>({record.segments[0][1].stopHour, record.segments[0][1].stopMinute}),
             std::vector<int>({23, 59}));
    QCOMPARE(record.segments[0][1].segmentType, uint8_t(0));
    QCOMPARE(record.segments[1][0].segmentType, uint8_t(5));
    QCOMPARE(record.segments[1][1].segmentType, uint8_t(5));
    QCOMPARE(record.segments[2][7].startHour, uint8_t(7));
    QCOMPARE(record.days[3].allDay, uint16_t(0));
    QCOMPARE(record.days[3].allDayType, uint8_t(5));
    QCOMPARE(record.segments[6][7].stopHour, uint8_t(0));
    QCOMPARE(qDizid::NvrScheduleWeek(record)[0][0].timeStop, QTime(23, 59, 59));

    // Spans left as they were keep the device's codes the editor has no kind for (1 motion only,
    // 4 motion and alarm, 7 unknown, a whole day's 2); a span changed takes the editor's code.
    auto device = NvrTest::Zeroed<DEZ_RECORD_V30>();
    device.segments[0][0] = {8, 0, 12, 0, 1, {}};
    device.segments[0][1] = {13, 0, 14, 0, 7, {}};
    device.segments[1][0] = {6, 0, 7, 0, 4, {}};
    device.segments[1][1] = {9, 0, 10, 0, 1, {}};
    device.days[5].allDay = 1;
    device.days[5].allDayType = 2;
    ScheduleWeek edited = qDizid::NvrScheduleWeek(device);
    edited[1][1].timeStop = QTime(11, 0);
    edited[2][0] = {QTime(1, 0), QTime(2, 0), ScheduleTimeItem::Event};
    qDizid::WriteNvrScheduleWeek(edited, device);
    QCOMPARE(std::vector<int>({device.segments[0][0].segmentType, device.segments[0][1].segmentType,
                               device.segments[1][0].segmentType, device.segments[5][0].segmentType}),
             std::vector<int>({1, 7, 4, 2}));
    QCOMPARE(device.segments[1][1].segmentType, uint8_t(3));
    QCOMPARE(device.segments[1][1].stopHour, uint8_t(11));
    QCOMPARE(device.segments[2][0].segmentType, uint8_t(3));
    QCOMPARE(device.days[5].allDay, uint16_t(0));
    QCOMPARE(device.segments[5][0].stopHour, uint8_t(24));

    auto target = NvrTest::Zeroed<DEZ_RECORD_V30>();
    target.preRecordCode = 4;
    qDizid::CopyNvrScheduleDays(record, target);
    QCOMPARE(target.preRecordCode, 4u);
    QCOMPARE(target.recordEnabled, 0u);
    QCOMPARE(target.days[3].allDayType, uint8_t(5));
    QVERIFY(std::memcmp(target.segments, record.segments, sizeof(record.segments)) == 0);
}
