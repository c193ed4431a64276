#include "AbilityLists.h"
#include "CameraConfigTests.h"

#include "module/InfoMgr/CapabilitySet/Documents/AudioVideoCompressInfo.h"
#include "module/InfoMgr/ConfigService/StreamCfgBusiness.h"
#include "ui/cameraconfig/QualityRules.h"

#include <QTest>

#include <cstring>
#include <memory>

using namespace qDizid::CameraConfig;

namespace
{

QString Codes(const ResolutionList& list)
{
    QStringList codes;
    for (const tagResolutionItem& item : list)
        codes << QString::fromStdString(item.name) + QLatin1Char('=') + QString::number(item.code);
    return codes.join(QLatin1Char(' '));
}

Dizid::VideoResolutionEntryOfAVCI Entry(const char* name, int index)
{
    Dizid::VideoResolutionEntryOfAVCI entry;
    entry.Name = name;
    entry.Index = index;
    return entry;
}

} // namespace

void CQualityRulesTest::LevelsRoundTripThroughTheirCanonicalValues_data()
{
    QTest::addColumn<int>("picQuality");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("canonical");
    const int table[][3] = {{0, 3, 1}, {1, 3, 1}, {2, 2, 3}, {3, 2, 3},
                            {4, 1, 5}, {5, 1, 5}, {6, 2, 3}, {255, 2, 3}};
    for (const auto& row : table)
        QTest::addRow("quality %d", row[0]) << row[0] << row[1] << row[2];
}

void CQualityRulesTest::LevelsRoundTripThroughTheirCanonicalValues()
{
    QFETCH(int, picQuality);
    QFETCH(int, level);
    QFETCH(int, canonical);
    QCOMPARE(QualityLevel(picQuality), level);
    QCOMPARE(QualityValue(level), canonical);
    // An untouched level keeps the device's own value; a level moved one step stores the new one.
    QCOMPARE(QualityParam(picQuality, level), picQuality);
    const int other = level == 3 ? 2 : 3;
    QCOMPARE(QualityParam(picQuality, other), QualityValue(other));
}

void CQualityRulesTest::QualityValueOfAnUnknownLevel()
{
    QCOMPARE(QualityValue(0), 2);
    QCOMPARE(QualityValue(4), 2);
    // A level other than the loaded value's stores that level's value, even one step away.
    QCOMPARE(QualityParam(0, 2), 3);
    QCOMPARE(QualityParam(5, 2), 3);
    QCOMPARE(QualityParam(3, 1), 5);
}

void CQualityRulesTest::SizePerDayFollowsTheBitrate_data()
{
    QTest::addColumn<int>("kbps");
    QTest::addColumn<QString>("text");
    QTest::newRow("2048 kbit/s") << 2048 << QStringLiteral("21.1G");
    QTest::newRow("16 kbit/s") << 16 << QStringLiteral("0.2G");
    QTest::newRow("1 kbit/s shows the floor") << 1 << QStringLiteral("0.1G");
    QTest::newRow("none") << 0 << QStringLiteral("0.0G");
}

void CQualityRulesTest::SizePerDayFollowsTheBitrate()
{
    QFETCH(int, kbps);
    QFETCH(QString, text);
    QCOMPARE(SizePerDayText(kbps), text);
}

void CQualityRulesTest::SizePerDayUsesTheServicesBitrateTable()
{
    // From code 24 on the size counts other rates than the advanced dialog offers.
    const Dizid::CStreamCfgBusiness service;
    const int expected[][2] = {{24, 2560}, {25, 3072}, {26, 4096}, {27, 5120},
                               {28, 6144}, {29, 7168}, {30, 8192}};
    for (const auto& row : expected)
        QCOMPARE(service.TransCompresstoNum(unsigned(row[0])), row[1]);
    QCOMPARE(service.TransCompresstoNum(DEZ_BITRATE_CUSTOM | (3000u << 10)), 3000);
}

void CQualityRulesTest::EventSizeFallsBackToTheLastBitrateList()
{
    auto ability = std::make_unique<tagDEZ_COMPRESSIONCFG_ABILITY>();
    QCOMPARE(FirstOfferedBitrate(*ability), -1LL);
    AddAbilityList(*ability, DEZ_ABILITY_LIST_BITRATES, {{"", 20}, {"", 21}});
    AddAbilityList(*ability, DEZ_ABILITY_LIST_MAIN_RESOLUTIONS, {{"CIF", 1}});
    AddAbilityList(*ability, DEZ_ABILITY_LIST_BITRATES, {{"", 23}});
    AddAbilityList(*ability, DEZ_ABILITY_LIST_BITRATES, {});
    QCOMPARE(FirstOfferedBitrate(*ability), 23LL);
    // Lists past the count are not read.
    ability->listCount = 2;
    QCOMPARE(FirstOfferedBitrate(*ability), 20LL);
}

void CQualityRulesTest::ResolutionListsComeFromTheFirstSource()
{
    // The capability's streams: entries without an index are left out.
    Dizid::AudioVideoCompressInfo capability;
    capability.supported = true;
    capability.VideoCompressInfo.supported = true;
    Dizid::ChannelEntryOfVCI channel;
    channel.MainChannel.VideoResolutionList = {Entry("4CIF", 3), Entry("BAD", -1), Entry("HD720P", 19)};
    Dizid::SubChannelEntry sub;
    sub.VideoResolutionList = {Entry("CIF", 1)};
    channel.SubChannelList.push_back(sub);
    capability.VideoCompressInfo.ChannelList.push_back(channel);
    auto ability = std::make_unique<tagDEZ_COMPRESSIONCFG_ABILITY>();
    AddAbilityList(*ability, DEZ_ABILITY_LIST_MAIN_RESOLUTIONS, {{"QCIF", 2}});
    AddAbilityList(*ability, DEZ_ABILITY_LIST_EVENT_RESOLUTIONS, {{"CIF", 1}});
    AddAbilityList(*ability, DEZ_ABILITY_LIST_MAIN_RESOLUTIONS, {{"4CIF", 3}, {"DCIF", 0}});

    tagResolutionInput input;
    input.capability = &capability;
    input.ability = ability.get();
    input.answersAbility = true;
    input.channel = 1;
    input.analogChannels = 4;
    tagResolutionLists lists = ResolutionLists(input);
    QVERIFY(lists.source == tagResolutionLists::Source::Capability);
    QCOMPARE(Codes(lists.main), QStringLiteral("4CIF=3 HD720P=19"));
    QCOMPARE(Codes(lists.sub), QStringLiteral("CIF=1"));
    QVERIFY(!lists.eventOffered); // no event stream: the event rows go
    QVERIFY(!lists.hasEvent);

    // The ability lists: the last list of a type wins, a type without a list keeps its box.
    input.capability = nullptr;
    lists = ResolutionLists(input);
    QVERIFY(lists.source == tagResolutionLists::Source::Ability);
    QCOMPARE(Codes(lists.main), QStringLiteral("4CIF=3 DCIF=0"));
    QVERIFY(!lists.hasSub);
    QCOMPARE(Codes(lists.event), QStringLiteral("CIF=1"));
    QVERIFY(lists.eventOffered);

    // Without the ability bit: an IP channel takes the IP lists whatever the device type.
    input.answersAbility = false;
    input.channel = 5;
    input.deviceType = 32;
    lists = ResolutionLists(input);
    QVERIFY(lists.source == tagResolutionLists::Source::IpChannel);
    QCOMPARE(Codes(lists.main), QStringLiteral("DCIF=0 CIF=1 QCIF=2 4CIF=3 2CIF=4 VGA=16 UXGA=17 HD720P=19"));
    QCOMPARE(Codes(lists.sub), QStringLiteral("CIF=1 QCIF=2"));
    QCOMPARE(Codes(lists.event), Codes(lists.main));
}

void CQualityRulesTest::FixedListsFollowTheDeviceType_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("main");
    const QString wide =
        QStringLiteral("DCIF=0 CIF=1 QCIF=2 4CIF=3 2CIF=4 VGA=16 UXGA=17 SVGA=18 HD720P=19 HD900P=21");
    QTest::newRow("31") << 31 << wide;
    QTest::newRow("41") << 41 << wide;
    QTest::newRow("32") << 32 << QStringLiteral("VGA=16 HD720P=19 XVGA=20");
    QTest::newRow("42") << 42 << QStringLiteral("VGA=16 HD720P=19 XVGA=20");
    QTest::newRow("other") << 194 << QStringLiteral("DCIF=0 CIF=1 QCIF=2 4CIF=3 2CIF=4");
}

void CQualityRulesTest::FixedListsFollowTheDeviceType()
{
    QFETCH(int, deviceType);
    QFETCH(QString, main);
    tagResolutionInput input;
    input.channel = 1;
    input.analogChannels = 4;
    input.deviceType = deviceType;
    const tagResolutionLists lists = ResolutionLists(input);
    QVERIFY(lists.source == tagResolutionLists::Source::DeviceType);
    QCOMPARE(Codes(lists.main), main);
    QCOMPARE(Codes(lists.event), main);
    QCOMPARE(Codes(lists.sub), QStringLiteral("CIF=1 QCIF=2"));
}
