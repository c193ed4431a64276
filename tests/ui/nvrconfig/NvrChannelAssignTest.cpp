// Putting cameras onto an NVR's IP channels: which entry carries a camera, which entries are
// free, and what each kind of camera writes.
#include "NvrConfigTests.h"

#include "NvrFixture.h"
#include "ui/nvrconfig/NvrChannelAssign.h"
#include "ui/remotedevice/NvrChannels.h"

#include <QTest>

#include <cstring>
#include <string>

using qDizid::NvrChannels::tagCameraSource;

namespace
{

tagCameraSource Camera(const char* address, unsigned int channelNo,
                       int login = qDizid::NvrChannels::LoginByAddress, uint16_t port = 8000)
{
    tagCameraSource camera;
    std::strcpy(camera.device.Name, "hall");
    std::strcpy(camera.device.Address, address);
    std::strcpy(camera.device.UserName, "admin");
    std::strcpy(camera.device.UserPwd, "secret12");
    std::strcpy(camera.device.Identifier, "DS0042");
    std::strcpy(camera.device.IPServerAddr, "10.1.1.9");
    camera.device.Port = port;
    camera.device.LoginType = Dizid::LoginType::Type(login);
    camera.channelNo = channelNo;
    return camera;
}

template <size_t N>
std::string Text(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

} // namespace

Q_DECLARE_METATYPE(tagDEZ_IPPARACFG_V40)

// A camera counts as assigned when a numbered entry of any handled kind names its device and
// channel; a near miss (port, channel, login kind) does not.
void CNvrChannelAssignTest::assignedCameras_data()
{
    QTest::addColumn<tagDEZ_IPPARACFG_V40>("table");
    QTest::addColumn<int>("login");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("assigned");

    auto direct = NvrTest::IpChannels(1, 0);
    direct.ipDevices[2].ipDevEnable = 1;
    std::strcpy(direct.ipDevices[2].ipDevAddress.ipv4, "10.0.0.5");
    std::strcpy(direct.ipDevices[2].ipDevDomain, "cam.example");
    direct.ipDevices[2].ipDevPort = 8000;
    direct.ipChanSources[1].direct.srcDevIndex = 3;
    direct.ipChanSources[1].direct.srcDevChannel = 2;
    QTest::newRow("direct by address") << direct << 0 << "10.0.0.5" << 8000 << 2 << true;
    QTest::newRow("direct by domain") << direct << 1 << "cam.example" << 8000 << 2 << true;
    QTest::newRow("direct, other channel") << direct << 0 << "10.0.0.5" << 8000 << 1 << false;
    QTest::newRow("direct, other port") << direct << 0 << "10.0.0.5" << 8001 << 2 << false;
    QTest::newRow("direct, through an IP server") << direct << 2 << "10.0.0.5" << 8000 << 2 << false;
    // With channel 64 as the first IP channel only entry 0 has a number.
    auto late = direct;
    late.ipChanStart = 64;
    QTest::newRow("direct, entry without a channel") << late << 0 << "10.0.0.5" << 8000 << 2 << false;

    auto media = NvrTest::IpChannels(1, 0);
    media.ipChanSources[5].srcKind = DEZ_SOURCE_KIND_STREAM_MEDIA;
    std::strcpy(media.ipChanSources[5].media.deviceAddress.ipv6, "fe80::7");
    media.ipChanSources[5].media.devicePort = 8000;
    media.ipChanSources[5].media.channel = 1;
    QTest::newRow("media server") << media << 0 << "fe80::7" << 8000 << 1 << true;
    QTest::newRow("media server, other address") << media << 0 << "fe80::8" << 8000 << 1 << false;

    auto server = NvrTest::IpChannels(1, 0);
    server.ipChanSources[0].srcKind = DEZ_SOURCE_KIND_IPSERVER;
    std::strcpy(server.ipChanSources[0].ipServer.serial, "DS0042");
    server.ipChanSources[0].ipServer.channel = 1;
    server.ipChanSources[3].srcKind = DEZ_SOURCE_KIND_VTDDNS;
    std::strcpy(server.ipChanSources[3].vtDdns.serial, "DS0042");
    server.ipChanSources[3].vtDdns.channel = 4;
    QTest::newRow("IP server") << server << 2 << "x" << 8000 << 1 << true;
    QTest::newRow("IP server, by address") << server << 0 << "x" << 8000 << 1 << false;
    QTest::newRow("VTDDNS") << server << 3 << "x" << 8000 << 4 << true;
    QTest::newRow("VTDDNS, other channel") << server << 3 << "x" << 8000 << 1 << false;

    // An entry whose read failed (first channel 0) carries nothing.
    auto unread = direct;
    unread.ipChanStart = 0;
    QTest::newRow("unread record") << unread << 0 << "10.0.0.5" << 8000 << 2 << false;
}

void CNvrChannelAssignTest::assignedCameras()
{
    QFETCH(tagDEZ_IPPARACFG_V40, table);
    QFETCH(int, login);
    QFETCH(QString, address);
    QFETCH(int, port);
    QFETCH(int, channel);
    QFETCH(bool, assigned);
    const tagCameraSource camera =
        Camera(address.toUtf8().constData(), unsigned(channel), login, uint16_t(port));
    QCOMPARE(qDizid::NvrChannels::IsCameraAssigned(table, camera), assigned);
}

// Two cameras of one device share its IP device entry; a later camera of the same device finds
// the entry again; a device addressed by domain reuses the entry with its domain and port.
void CNvrChannelAssignTest::directChannelsShareTheirDevice()
{
    auto table = NvrTest::IpChannels(1, 0);
    table.ipDevices[0].ipDevEnable = 1; // someone else's device
    std::strcpy(table.ipDevices[0].ipDevAddress.ipv4, "10.0.0.1");
    table.ipDevices[0].ipDevPort = 8000;
    table.ipChanSources[0].direct.srcDevIndex = 1;
    table.ipChanSources[0].direct.srcDevChannel = 1;
    table.ipDevices[4].ipDevEnable = 1;
    std::strcpy(table.ipDevices[4].ipDevDomain, "cam.example");
    table.ipDevices[4].ipDevPort = 8000;

    const std::vector<int> written = qDizid::NvrChannels::AssignCameras(
        table, {Camera("10.0.0.5", 1), Camera("10.0.0.5", 3), Camera("cam.example", 2, 1)});
    QCOMPARE(written, (std::vector<int>{1, 2, 3}));
    QCOMPARE(int(table.ipChanSources[1].direct.srcDevIndex), 2);
    QCOMPARE(int(table.ipChanSources[1].direct.srcDevChannel), 1);
    QCOMPARE(int(table.ipChanSources[2].direct.srcDevIndex), 2);
    QCOMPARE(int(table.ipChanSources[2].direct.srcDevChannel), 3);
    QCOMPARE(int(table.ipChanSources[3].direct.srcDevIndex), 5);
    const DEZ_IPDEVINFO& added = table.ipDevices[1];
    QCOMPARE(int(added.ipDevEnable), 1);
    QCOMPARE(Text(added.ipDevAddress.ipv4), std::string("10.0.0.5"));
    QCOMPARE(Text(added.ipDevDomain), std::string());
    QCOMPARE(Text(added.ipDevUserName), std::string("admin"));
    QCOMPARE(Text(added.ipDevPassword), std::string("secret12"));
    QCOMPARE(int(added.ipDevPort), 8000);
    QCOMPARE(int(table.ipDevices[2].ipDevEnable), 0); // no third device entry
    // An IPv6 device keeps its address in the IPv6 text.
    qDizid::NvrChannels::AssignCameras(table, {Camera("fe80::1", 1)});
    QCOMPARE(Text(table.ipDevices[2].ipDevAddress.ipv6), std::string("fe80::1"));
    QCOMPARE(Text(table.ipDevices[2].ipDevAddress.ipv4), std::string());
}

// A camera whose server is gone, one already on the NVR by device and channel, one of an unknown
// login kind and one with no device entry left are skipped; the others still get their entries.
void CNvrChannelAssignTest::skippedCamerasLeaveEntriesFree()
{
    auto table = NvrTest::IpChannels(1, 0);
    table.ipDevices[0].ipDevEnable = 1;
    std::strcpy(table.ipDevices[0].ipDevAddress.ipv4, "10.0.0.5");
    table.ipDevices[0].ipDevPort = 8000;
    // Listed on an entry outside the scan (kind 0 beyond the numbered ones still counts).
    table.ipChanStart = 60;
    table.ipChanSources[10].direct.srcDevIndex = 1;
    table.ipChanSources[10].direct.srcDevChannel = 4;
    tagCameraSource gone = Camera("10.0.0.7", 1);
    gone.viaMediaServer = true;
    tagCameraSource unknown = Camera("10.0.0.8", 1, 9);
    const std::vector<int> written = qDizid::NvrChannels::AssignCameras(
        table, {gone, Camera("10.0.0.5", 4), unknown, Camera("10.0.0.5", 2)});
    QCOMPARE(written, std::vector<int>{0});
    QCOMPARE(int(table.ipChanSources[0].direct.srcDevChannel), 2);
    for (int entry = 1; entry < 5; ++entry)
        QVERIFY(qDizid::NvrChannels::IsSourceFree(table.ipChanSources[entry]));
    QCOMPARE(qDizid::NvrChannels::FreeEntryCount(table), 4);

    // Every IP device entry taken by other devices: a new device finds none.
    auto full = NvrTest::IpChannels(1, 0);
    for (DEZ_IPDEVINFO& device : full.ipDevices)
        device.ipDevEnable = 1;
    QVERIFY(qDizid::NvrChannels::AssignCameras(full, {Camera("10.0.0.9", 1)}).empty());
    QVERIFY(qDizid::NvrChannels::IsSourceFree(full.ipChanSources[0]));

    // A password longer than the record's 16 bytes is never stored cut: the camera is skipped
    // whatever way it is reached, and its entries stay free.
    for (const int login :
         {int(qDizid::NvrChannels::LoginByAddress), int(qDizid::NvrChannels::LoginByIpServer),
          int(qDizid::NvrChannels::LoginByVtDdns), -1})
    {
        auto open = NvrTest::IpChannels(1, 0);
        tagCameraSource camera = Camera("10.0.0.9", 1, login < 0 ? 0 : login);
        camera.viaMediaServer = login < 0;
        camera.mediaServerFound = login < 0;
        std::strcpy(camera.device.UserPwd, "a-password-of-20-chr");
        QVERIFY2(qDizid::NvrChannels::AssignCameras(open, {camera}).empty(),
                 qPrintable(QString::number(login)));
        QVERIFY(qDizid::NvrChannels::IsSourceFree(open.ipChanSources[0]));
        QCOMPARE(int(open.ipDevices[0].ipDevEnable), 0);
        QCOMPARE(qDizid::NvrChannels::FreeEntryCount(open),
                 qDizid::NvrChannels::FreeEntryCount(NvrTest::IpChannels(1, 0)));
    }
}

// The dialog's check before the assignment names the part of a log-in the NVR cannot hold, on
// every way a camera is reached, exactly where the assignment would skip the camera.
void CNvrChannelAssignTest::logInRefusalsNameWhatTheAssignmentSkips()
{
    using qDizid::NvrChannels::LogInPart;
    const std::string tooLong(33, 'u'); // one past the record's 32-byte names
    const struct
    {
        const char* name;
        std::string user;
        std::string password;
        std::string deviceName;
        LogInPart address;  // the part refused reached by address or through a media server
        LogInPart services; // reached through the IP server or the VTDDNS service
    } rows[] = {
        {"fits", "admin", "secret12", "hall", LogInPart::None, LogInPart::None},
        {"user name of 33 bytes", tooLong, "secret12", "hall", LogInPart::UserName, LogInPart::UserName},
        {"password of 17 bytes", "admin", std::string(17, 'p'), "hall", LogInPart::Password,
         LogInPart::Password},
        {"device name of 33 bytes", "admin", "secret12", tooLong, LogInPart::None, LogInPart::DeviceName},
        {"user name the codec lacks", "a\xe0\xb8\x81" "b", "secret12", "hall", LogInPart::UserName,
         LogInPart::UserName},
    };
    for (const auto& row : rows)
    {
        for (const int login :
             {int(qDizid::NvrChannels::LoginByAddress), int(qDizid::NvrChannels::LoginByIpServer),
              int(qDizid::NvrChannels::LoginByVtDdns), -1})
        {
            tagCameraSource camera = Camera("10.0.0.9", 1, login < 0 ? 0 : login);
            camera.viaMediaServer = login < 0;
            camera.mediaServerFound = login < 0;
            std::strcpy(camera.device.UserName, row.user.c_str());
            std::strcpy(camera.device.UserPwd, row.password.c_str());
            std::strcpy(camera.device.Name, row.deviceName.c_str());
            const bool service =
                login == qDizid::NvrChannels::LoginByIpServer || login == qDizid::NvrChannels::LoginByVtDdns;
            const qDizid::NvrChannels::tagLogInRefusal refusal = qDizid::NvrChannels::LogInRefusal(camera);
            const QString where = QString("%1, login %2").arg(row.name).arg(login);
            QVERIFY2(refusal.part == (service ? row.services : row.address), qPrintable(where));
            QVERIFY2(refusal.reason.isEmpty() == (refusal.part == LogInPart::None), qPrintable(where));
            auto open = NvrTest::IpChannels(1, 0);
            QVERIFY2(qDizid::NvrChannels::AssignCameras(open, {camera}).empty() ==
                         (refusal.part != LogInPart::None),
                     qPrintable(where));
        }
    }
}

// A stream media server, an IP server and the VTDDNS service each write their own kind.
void CNvrChannelAssignTest::serverKindsWriteTheirEntries()
{
    auto table = NvrTest::IpChannels(1, 0);
    table.ipChanSources[0].direct.online = 1; // leftovers of a deleted channel
    tagCameraSource viaServer = Camera("gate.example", 3);
    viaServer.viaMediaServer = true;
    viaServer.mediaServerFound = true;
    std::strcpy(viaServer.mediaServer.Address, "10.2.2.2");
    viaServer.mediaServer.Port = 554;
    viaServer.mediaServer.Protocol = Dizid::tagSMSData::ProtocolType(1);
    viaServer.streamType = 1;
    viaServer.protocol = 3;
    const std::vector<int> written = qDizid::NvrChannels::AssignCameras(
        table, {viaServer, Camera("x", 2, qDizid::NvrChannels::LoginByIpServer),
                Camera("x", 5, qDizid::NvrChannels::LoginByVtDdns)});
    QCOMPARE(written, (std::vector<int>{0, 1, 2}));

    const DEZ_STREAM_MODE& media = table.ipChanSources[0];
    QCOMPARE(int(media.srcKind), DEZ_SOURCE_KIND_STREAM_MEDIA);
    QCOMPARE(int(media.media.enable), 1);
    QCOMPARE(int(media.media.reserved1[0]), 0);
    QCOMPARE(Text(media.media.serverAddress.ipv4), std::string("10.2.2.2"));
    QCOMPARE(int(media.media.serverPort), 554);
    QCOMPARE(int(media.media.serverProtocol), 1);
    QCOMPARE(Text(media.media.deviceAddress.ipv4), std::string());
    QCOMPARE(Text(media.media.deviceDomain), std::string("gate.example"));
    QCOMPARE(int(media.media.channel), 3);
    QCOMPARE(int(media.media.transportProtocol), 3);
    QCOMPARE(int(media.media.streamType), 1);
    QCOMPARE(Text(media.media.password), std::string("secret12"));

    const DEZ_SOURCE_IPSERVER& server = table.ipChanSources[1].ipServer;
    QCOMPARE(int(table.ipChanSources[1].srcKind), DEZ_SOURCE_KIND_IPSERVER);
    QCOMPARE(Text(server.serverAddress.ipv4), std::string("10.1.1.9"));
    QCOMPARE(int(server.serverPort), 7071);
    QCOMPARE(Text(server.deviceName), std::string("hall"));
    QCOMPARE(int(server.nameLength), 4);
    QCOMPARE(Text(server.serial), std::string("DS0042"));
    QCOMPARE(int(server.serialLength), 6);
    QCOMPARE(int(server.channel), 2);

    const DEZ_SOURCE_VTDDNS& service = table.ipChanSources[2].vtDdns;
    QCOMPARE(int(table.ipChanSources[2].srcKind), DEZ_SOURCE_KIND_VTDDNS);
    QCOMPARE(Text(service.server), std::string("10.1.1.9"));
    QCOMPARE(int(service.serverPort), 80);
    QCOMPARE(int(service.domainLength), 4);
    QCOMPARE(int(service.channel), 5);
    // The cameras now count as assigned.
    QVERIFY(qDizid::NvrChannels::IsCameraAssigned(table, viaServer));
    QVERIFY(qDizid::NvrChannels::IsCameraAssigned(table, Camera("x", 5, qDizid::NvrChannels::LoginByVtDdns)));
}

// Only entries with a channel number take a camera: with channel 33 first, 32 entries; with
// the first channel unknown, none.  Entries of kinds this dialog does not handle are never taken.
void CNvrChannelAssignTest::onlyNumberedEntriesTakeCameras()
{
    std::vector<tagCameraSource> cameras;
    for (unsigned int channel = 1; channel <= 40; ++channel)
        cameras.push_back(Camera("10.0.0.5", channel));

    auto fromOne = NvrTest::IpChannels(1, 0);
    fromOne.ipChanSources[0].srcKind = 3;
    QCOMPARE(qDizid::NvrChannels::FreeEntryCount(fromOne), 63);
    const std::vector<int> first = qDizid::NvrChannels::AssignCameras(fromOne, {cameras[0]});
    QCOMPARE(first, std::vector<int>{1});
    QCOMPARE(int(fromOne.ipChanSources[0].srcKind), 3);

    auto from33 = NvrTest::IpChannels(33, 0);
    QCOMPARE(qDizid::NvrChannels::FreeEntryCount(from33), 32);
    const std::vector<int> written = qDizid::NvrChannels::AssignCameras(from33, cameras);
    QCOMPARE(int(written.size()), 32);
    QCOMPARE(written.back(), 31);
    QVERIFY(qDizid::NvrChannels::IsSourceFree(from33.ipChanSources[32]));

    auto unread = NvrTest::IpChannels(0, 0);
    QCOMPARE(qDizid::NvrChannels::FreeEntryCount(unread), 0);
    QVERIFY(qDizid::NvrChannels::AssignCameras(unread, cameras).empty());
}

// An NVR of 8 channels (the record has entries for 64) with its first channel in use: cameras
// go onto its own free channels only, from the selected entry on and then those before it.
void CNvrChannelAssignTest::onlyTheNvrsChannelsTakeCameras_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("cameras");
    QTest::addColumn<QList<int>>("entries");
    QTest::newRow("first selected") << 0 << 4 << QList<int>{1, 2, 3, 4};
    QTest::newRow("from the sixth") << 5 << 4 << QList<int>{5, 6, 7, 1};
    QTest::newRow("more than free") << 0 << 9 << QList<int>{1, 2, 3, 4, 5, 6, 7};
}

void CNvrChannelAssignTest::onlyTheNvrsChannelsTakeCameras()
{
    QFETCH(int, from);
    QFETCH(int, cameras);
    QFETCH(QList<int>, entries);
    auto table = NvrTest::IpChannels(1, 1);
    table.ipChannelCount = 8;
    QCOMPARE(qDizid::NvrChannels::FreeEntryCount(table), 7);
    std::vector<tagCameraSource> sources;
    for (int channel = 1; channel <= cameras; ++channel)
        sources.push_back(Camera("10.0.0.5", unsigned(channel)));
    const std::vector<int> written = qDizid::NvrChannels::AssignCameras(table, sources, from);
    QCOMPARE(QList<int>(written.begin(), written.end()), entries);
    for (int entry = 8; entry < qDizid::NvrChannels::s_nSourceEntries; ++entry)
        QVERIFY(qDizid::NvrChannels::IsSourceFree(table.ipChanSources[entry]));
}

// Cameras in model order: one carried is linked; one linked here that no entry carries is
// unlinked once; links to another NVR and cameras without a link stay; a camera of a channel
// linked earlier in the pass keeps that link even when it does not match itself.
void CNvrChannelAssignTest::bindingFollowsTheEntries()
{
    using qDizid::NvrChannels::BindingStep;
    using qDizid::NvrChannels::tagBoundCamera;
    const uint32_t nvr = 7;
    auto table = NvrTest::IpChannels(1, 0);
    table.ipDevices[0].ipDevEnable = 1;
    std::strcpy(table.ipDevices[0].ipDevAddress.ipv4, "10.0.0.5");
    table.ipDevices[0].ipDevPort = 8000;
    table.ipChanSources[0].direct.srcDevIndex = 1;
    table.ipChanSources[0].direct.srcDevChannel = 2;
    const auto bound = [](uint32_t channelId, unsigned int channelNo, bool linked, uint32_t linkedNvr)
    {
        tagBoundCamera camera;
        camera.channelId = channelId;
        camera.device = Camera("10.0.0.5", channelNo).device;
        camera.channelNo = channelNo;
        camera.linked = linked;
        camera.linkedNvr = linkedNvr;
        return camera;
    };
    const std::vector<tagBoundCamera> cameras{
        bound(10, 2, false, 0),  // carried
        bound(11, 3, true, nvr), // linked here, no longer carried
        bound(12, 4, true, 8),   // another NVR's
        bound(13, 5, false, 0),  // no link
        bound(10, 9, false, 0),  // same channel as the first, read before it was linked
        bound(11, 3, true, nvr), // unlinked a moment ago
        bound(14, 2, true, 8),   // carried: taken over from the other NVR
    };
    const std::vector<BindingStep> expected{BindingStep::Link, BindingStep::Unlink, BindingStep::Keep,
                                            BindingStep::Keep, BindingStep::Keep,   BindingStep::Keep,
                                            BindingStep::Link};
    QVERIFY(qDizid::NvrChannels::BindingSteps(table, nvr, cameras) == expected);

    // Without a numbered entry nothing is carried: every link to this NVR goes.
    table.ipChanStart = 0;
    const std::vector<BindingStep> unnumbered{BindingStep::Keep, BindingStep::Unlink, BindingStep::Keep,
                                              BindingStep::Keep, BindingStep::Keep,   BindingStep::Keep,
                                              BindingStep::Keep};
    QVERIFY(qDizid::NvrChannels::BindingSteps(table, nvr, cameras) == unnumbered);
}
