// The Network page's reads, rows and work-mode choice as tables, without a device.
#include "ui/encoderconfig/EncoderNetworkGates.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace qDizid::EncoderConfig;

namespace
{
constexpr int s_nDvr = 194;       // multi-network and SNMP listed, not an IP device
constexpr int s_nFtpCamera = 31;  // IP device, FTP listed
constexpr int s_nSecondFtp = 188; // second FTP listed
constexpr int s_nPcNvr = 2301;
constexpr int s_nServer = 200;
constexpr int s_nPlainEncoder = 11; // in no list

tagNetworkInput Software(int type)
{
    tagNetworkInput input;
    input.deviceType = type;
    input.basicRead = true;
    input.softwarePresent = true;
    return input;
}

bool Hidden(const tagNetworkRows& rows, const char* name)
{
    return rows.hidden.count(name) != 0;
}
bool Shown(const tagNetworkRows& rows, const char* name)
{
    return rows.shown.count(name) != 0;
}
} // namespace

TEST(EncoderNetworkReads, WithoutCapabilityEveryServiceButUpnpIsRead)
{
    tagNetworkInput input;
    input.deviceType = s_nPlainEncoder;
    const tagNetworkReads reads = NetworkReads(input);
    EXPECT_TRUE(reads.bonding && reads.multiCard && reads.ddns && reads.ntp && reads.email && reads.rtsp &&
                reads.wifi);
    EXPECT_FALSE(reads.upnp);
    EXPECT_FALSE(reads.ftp || reads.secondFtp || reads.snmp || reads.poe);
}

TEST(EncoderNetworkReads, CapabilityAndTypeListsChoose)
{
    tagNetworkInput input = Software(s_nPlainEncoder);
    input.ntp = true;
    input.upnp = true;
    input.nicSelect = true;
    tagNetworkReads reads = NetworkReads(input);
    EXPECT_TRUE(reads.ntp && reads.upnp && reads.poe);
    EXPECT_FALSE(reads.bonding || reads.multiCard || reads.ddns || reads.email || reads.rtsp || reads.wifi ||
                 reads.ftp || reads.snmp);
    // The type lists read FTP, the second FTP and SNMP whatever the capability says.
    EXPECT_TRUE(NetworkReads(Software(s_nFtpCamera)).ftp);
    EXPECT_TRUE(NetworkReads(Software(s_nSecondFtp)).secondFtp);
    EXPECT_TRUE(NetworkReads(Software(s_nDvr)).snmp);
    // UPnP needs the software part itself.
    input = {};
    input.basicRead = true;
    input.upnp = true;
    EXPECT_FALSE(NetworkReads(input).upnp);
    // The RTSP row shows without the software part, so its port is read to be shown and written.
    EXPECT_TRUE(NetworkReads(input).rtsp);
}

TEST(EncoderNetworkRows, ServiceRowsByCapabilityOrType)
{
    struct tagCase
    {
        const char* name;
        tagNetworkInput input;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    };
    tagNetworkInput ftpOff = Software(s_nFtpCamera);
    tagNetworkInput allOn = Software(s_nDvr);
    allOn.hardwarePresent = true;
    allOn.wifi = allOn.email = allOn.pppoe = allOn.uploadFtp = allOn.snmp = allOn.upnp = allOn.rtsp = true;
    tagNetworkInput noDocument;
    noDocument.deviceType = s_nFtpCamera;
    const tagCase cases[] = {
        {"no document, IP camera",
         noDocument,
         {"m_pWifiBtn", "m_pFtpBtn", "label_21"},
         {"m_pUPnPBtn", "m_pSnmpBtn"}},
        {"software without FTP, type listed",
         ftpOff,
         {},
         {"m_pFtpBtn", "m_pFtpLabel", "pEmailBtn", "pPPOEBtn", "m_pSnmpBtn", "label_21"}},
        {"everything offered",
         allOn,
         {"pEmailBtn", "m_pWifiBtn", "m_pFtpBtn", "m_pSnmpBtn", "m_pUPnPBtn", "label_21",
          "m_plineEdit_RtspPort"},
         {"m_pBtnBonjour", "m_pBtnSOCKS", "m_pBtnQos", "m_pBtnHTTPS", "m_pLabel_HTTPS"}},
    };
    for (const tagCase& row : cases)
    {
        const tagNetworkRows rows = NetworkRows(row.input, {});
        for (const char* name : row.shown)
            EXPECT_TRUE(Shown(rows, name)) << row.name << ": " << name;
        for (const char* name : row.hidden)
            EXPECT_TRUE(Hidden(rows, name)) << row.name << ": " << name;
    }
    // With the software part absent, the e-mail and PPPoE rows are left as they are.
    const tagNetworkRows plain = NetworkRows(noDocument, {});
    EXPECT_FALSE(Shown(plain, "pEmailBtn") || Hidden(plain, "pEmailBtn"));
    EXPECT_FALSE(Shown(plain, "pPPOEBtn") || Hidden(plain, "pPPOEBtn"));
}

TEST(EncoderNetworkRows, AnswersAndDeviceTypesHideRows)
{
    tagNetworkInput input;
    input.deviceType = s_nDvr;
    tagNetworkAnswers answers;
    answers.rtspReadError = 23;
    EXPECT_TRUE(Hidden(NetworkRows(input, answers), "label_21")) << "RTSP not offered";
    answers = {};
    answers.dhcp = 0xFF;
    EXPECT_TRUE(Hidden(NetworkRows(input, answers), "m_pcheckBox_ObtainAuto"));
    answers = {};
    answers.pppoeOn = true;
    const tagNetworkRows pppoe = NetworkRows(input, answers);
    EXPECT_TRUE(pppoe.disabled.count("m_pcheckBox_ObtainAuto") &&
                pppoe.disabled.count("m_plineEdit_Gateway"));
    EXPECT_FALSE(Hidden(pppoe, "m_pcheckBox_ObtainAuto"));
    EXPECT_TRUE(Hidden(pppoe, "m_pPoelineEdit")) << "no card choice";
    for (const QString& name : SecondCardWidgets())
        EXPECT_TRUE(pppoe.hidden.count(name)) << name;

    input.deviceType = s_nServer;
    EXPECT_TRUE(Hidden(NetworkRows(input, {}), "m_pcheckBox_ObtainAuto"));
    input.deviceType = s_nPcNvr;
    const tagNetworkRows pcNvr = NetworkRows(input, {});
    for (const char* name :
         {"label_15", "pPPOEBtn", "label_21", "m_pMtuLabel", "m_plineEdit_MTU", "label_164",
          "m_plineEdit_HttpPort", "m_pcheckBox_ObtainAuto", "m_pNetWorkModeComboBox"})
        EXPECT_TRUE(Hidden(pcNvr, name)) << name;
    EXPECT_TRUE(pcNvr.disabled.count("m_pcomboBox_NICType"));
    EXPECT_FALSE(pcNvr.workModes);
}

TEST(EncoderNetworkRows, MtuAndWorkModes)
{
    struct tagCase
    {
        int type;
        unsigned int version;
        bool multiCardHardware;
        bool mtu;
        bool workModes;
    } const cases[] = {
        {s_nDvr, 0xFFFFFF, false, false, true},         // generation 2
        {s_nDvr, 0x1000000, false, true, true},         // generation 3
        {s_nFtpCamera, 0x1000000, false, false, false}, // an IP device
        {s_nPlainEncoder, 0x1000000, true, true, true}, // the hardware says two cards
        {s_nPlainEncoder, 0x1000000, false, true, false},
    };
    for (const tagCase& row : cases)
    {
        tagNetworkInput input;
        input.deviceType = row.type;
        input.softwareVersion = row.version;
        input.basicRead = input.hardwarePresent = row.multiCardHardware;
        input.multiCard = row.multiCardHardware;
        const tagNetworkRows rows = NetworkRows(input, {});
        EXPECT_EQ(rows.mtuEnabled, row.mtu) << row.type << " " << row.version;
        EXPECT_EQ(rows.disabled.count("m_plineEdit_MTU") == 0, row.mtu) << row.type;
        EXPECT_EQ(rows.workModes, row.workModes) << row.type;
        EXPECT_EQ(rows.disabled.count("m_plineEdit_MAC_6") != 0, row.workModes) << row.type;
    }
}

TEST(EncoderWorkModeChoice, BondingAndItsTakeByte)
{
    struct tagCase
    {
        bool bonded;
        uint8_t take;
        uint8_t mode;
        tagWorkModeChoice expected;
    } const cases[] = {
        {false, 1, 0, {false, true, 2}},                                 // separate cards
        {true, 1, 0, {true, true, 0}},                                   // fault tolerant
        {true, 1, 1, {true, true, 1}},                                   // load balancing
        {true, 0, 1, {true, false, 0}},                                  // the mode is not to be taken
        {true, 2, 1, {true, false, 0}},  {true, 1, 7, {true, false, 0}}, // no such mode
    };
    for (const tagCase& row : cases)
    {
        const tagWorkModeChoice choice = WorkModeChoice(row.bonded, row.take, row.mode);
        EXPECT_EQ(choice.nicTypeDisabled, row.expected.nicTypeDisabled) << int(row.take) << int(row.mode);
        EXPECT_EQ(choice.select, row.expected.select) << int(row.take) << int(row.mode);
        if (choice.select)
        {
            EXPECT_EQ(choice.mode, row.expected.mode);
        }
    }
}
