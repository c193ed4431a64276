#include "CameraConfigTests.h"

#include "ui/cameraconfig/CameraConfigRules.h"
#include "ui/configkit/PageLook.h"

#include <QTest>
#include <QTextDocument>

#include <cstring>

using namespace qDizid::CameraConfig;

Q_DECLARE_METATYPE(tagGateInput)

namespace
{

tagGateInput Input(bool permitted, int userId, int channelType, int deviceType = 0)
{
    tagGateInput input;
    input.cameraFound = true;
    input.permitted = permitted;
    input.userId = userId;
    input.channelType = channelType;
    input.hostDeviceType = deviceType;
    return input;
}

DEZ_SHOWSTRING_V30 Overlays()
{
    DEZ_SHOWSTRING_V30 record;
    std::memset(&record, 0, sizeof(record));
    record.size = sizeof(record);
    record.lines[0] = {1, 3, 10, 20, {'a', 'b', 'c'}};
    record.lines[1] = {0, 2, 30, 40, {'x', 'y'}};
    return record;
}

} // namespace

void CCameraConfigRulesTest::GateFollowsRightLogInAndChannelKind_data()
{
    QTest::addColumn<tagGateInput>("input");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("onlyConnection");
    QTest::addColumn<bool>("streamType");
    QTest::addColumn<bool>("server");
    tagGateInput gone = Input(true, 3, ChannelAnalog);
    gone.cameraFound = false;
    QTest::newRow("camera gone") << gone << false << false << true << true;
    QTest::newRow("analog, right, logged in")
        << Input(true, 3, ChannelAnalog) << true << false << true << true;
    QTest::newRow("ip, right, logged in") << Input(true, 3, ChannelIp) << true << false << true << true;
    QTest::newRow("no right") << Input(false, 3, ChannelAnalog) << false << false << true << true;
    QTest::newRow("log-in failed") << Input(true, -1, ChannelIp) << false << false << true << true;
    QTest::newRow("zero channel") << Input(true, 3, ChannelZero) << true << true << false << true;
    QTest::newRow("local, no log-in") << Input(true, -1, ChannelLocal) << true << true << true << false;
    // The local kind needs the right too.
    QTest::newRow("local, no right") << Input(false, -1, ChannelLocal) << false << false << true << true;
    QTest::newRow("device not configurable")
        << Input(true, 3, ChannelAnalog, DeviceNotConfigurable) << false << false << true << true;
}

void CCameraConfigRulesTest::GateFollowsRightLogInAndChannelKind()
{
    QFETCH(tagGateInput, input);
    const tagGate gate = LoadGate(input);
    QTEST(gate.enabled, "enabled");
    QTEST(gate.onlyConnection, "onlyConnection");
    QTEST(gate.streamTypeEnabled, "streamType");
    QTEST(gate.serverEnabled, "server");
}

void CCameraConfigRulesTest::HiddenOverlayPositionIsNoChange_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("differs");
    QTest::newRow("nothing") << 0 << "" << false;
    QTest::newRow("hidden moved") << 1 << "move" << false;
    QTest::newRow("shown moved") << 0 << "move" << true;
    QTest::newRow("hidden text") << 1 << "text" << true;
    QTest::newRow("hidden length") << 1 << "length" << true;
    QTest::newRow("shown flag") << 1 << "show" << true;
}

void CCameraConfigRulesTest::HiddenOverlayPositionIsNoChange()
{
    QFETCH(int, line);
    QFETCH(QString, edit);
    const DEZ_SHOWSTRING_V30 loaded = Overlays();
    DEZ_SHOWSTRING_V30 current = loaded;
    DEZ_SHOWSTRINGINFO& entry = current.lines[line];
    if (edit == QLatin1String("move"))
        entry.x = uint16_t(entry.x + 2);
    else if (edit == QLatin1String("text"))
        entry.text[0] = 'z';
    else if (edit == QLatin1String("length"))
        entry.length = 1;
    else if (edit == QLatin1String("show"))
        entry.show = 1;
    QTEST(ShowStringDiffers(current, loaded), "differs");
}

void CCameraConfigRulesTest::OsdAndPrivacyAreToldApart()
{
    DEZ_PICCFG_V30 loaded;
    std::memset(&loaded, 0, sizeof(loaded));
    DEZ_PICCFG_V30 current = loaded;
    current.motion[5] = 1; // another page's part of the record
    QVERIFY(!OsdDiffers(current, loaded));
    QVERIFY(!PrivacyDiffers(current, loaded));
    current.channelName[31] = 'n';
    QVERIFY(OsdDiffers(current, loaded));
    QVERIFY(!PrivacyDiffers(current, loaded));
    current = loaded;
    current.privacyMasks[15] = 8;
    QVERIFY(PrivacyDiffers(current, loaded));
    QVERIFY(!OsdDiffers(current, loaded));
    current = loaded;
    current.osdFontSize = 2;
    QVERIFY(OsdDiffers(current, loaded));
}

void CCameraConfigRulesTest::ListsFollowLanguageAndDevice()
{
    QCOMPARE(DateFormatCodes(0), (std::vector<int>{0, 1, 4}));
    QCOMPARE(DateFormatCodes(1), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(DateFormatCodes(77), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(ProtocolCodes(DeviceWithoutMulticast), (std::vector<int>{0, 1}));
    QCOMPARE(ProtocolCodes(194), (std::vector<int>{0, 1, 2, 3}));
}

void CCameraConfigRulesTest::DeviceValuesAreReadSafely()
{
    QCOMPARE(ReadPtzProtocol(199), uint16_t(199));
    QCOMPARE(ReadPtzProtocol(200), uint16_t(0));
    QCOMPARE(ReadPtzProtocol(250), uint16_t(0));
    QCOMPARE(ParsePtzAddress(QStringLiteral(" 12 ")), uint16_t(12));
    QCOMPARE(ParsePtzAddress(QStringLiteral("255")), uint16_t(255));
    QCOMPARE(ParsePtzAddress(QStringLiteral("256")), uint16_t(0));
    QCOMPARE(ParsePtzAddress(QStringLiteral("x1")), uint16_t(0));
    QCOMPARE(ParsePtzAddress(QString()), uint16_t(0));

    DEZ_PTZCFG list;
    std::memset(&list, 'Q', sizeof(list)); // names without terminator, garbage behind the count
    list.count = 2;
    list.protocols[0].type = 7;
    list.protocols[1].type = 9;
    std::memcpy(list.protocols[1].name, "short", 6);
    const std::vector<tagPtzProtocol> protocols = PtzProtocols(list);
    QCOMPARE(protocols.size(), size_t(2));
    QCOMPARE(protocols[0].type, 7u);
    QCOMPARE(protocols[0].name, QString(16, QLatin1Char('Q')));
    QCOMPARE(protocols[1].name, QStringLiteral("short"));
    list.count = 100000;
    QCOMPARE(PtzProtocols(list).size(), size_t(200));

    const tagConnection stored = ReadConnection(7, 5, -1);
    QCOMPARE(int(stored.protocol), 0);
    QCOMPARE(int(stored.streamType), 0);
    QCOMPARE(int(stored.useServer), 0);
    const tagConnection server = ReadConnection(2, 1, 4);
    QCOMPARE(int(server.protocol), 2);
    QCOMPARE(int(server.streamType), 1);
    QCOMPARE(int(server.useServer), 1);
    QCOMPARE(server.serverId, 4);
}

void CCameraConfigRulesTest::OsdCopyKeepsTheTargetsName()
{
    DEZ_PICCFG_V30 from;
    std::memset(&from, 0x11, sizeof(from));
    DEZ_PICCFG_V30 to;
    std::memset(&to, 0x22, sizeof(to));
    DEZ_PICCFG_V30 expected = from;
    std::memcpy(expected.channelName, to.channelName, sizeof(to.channelName));
    std::memcpy(expected.reserved1, to.reserved1, sizeof(to.reserved1));
    std::memcpy(expected.videoLoss, to.videoLoss, sizeof(to.videoLoss));
    std::memcpy(expected.reserved2, to.reserved2, sizeof(to.reserved2));
    std::memcpy(expected.motion, to.motion, sizeof(to.motion));
    std::memcpy(expected.tampering, to.tampering, sizeof(to.tampering));
    expected.size = to.size;
    expected.privacyMaskEnabled = to.privacyMaskEnabled;
    std::memcpy(expected.privacyMasks, to.privacyMasks, sizeof(to.privacyMasks));
    std::memcpy(expected.reserved3, to.reserved3, sizeof(to.reserved3));
    CopyOsdKeepingName(from, to);
    QVERIFY(std::memcmp(&expected, &to, sizeof(to)) == 0);
}

// The intro paragraphs are rich text built around plain texts: a text with markup (a translation,
// a value) shows literally and never becomes markup of its own.
void CCameraConfigRulesTest::IntroTextsShowTheirTextAsText()
{
    const QString hostile = QStringLiteral("<img src=/dev/zero><b>bold</b> & more");
    QTextDocument document;
    for (const QString& rich :
         {qDizid::ConfigKit::DescriptionText(hostile, hostile), qDizid::ConfigKit::GreyText(hostile)})
    {
        QVERIFY(!rich.contains(QStringLiteral("<img")));
        document.setHtml(rich);
        QVERIFY(document.toPlainText().contains(hostile));
    }
}
