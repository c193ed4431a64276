#include "module/InfoMgr/CapabilitySet/Documents/NetAppAbility.h"
#include "module/InfoMgr/CapabilitySet/Fixtures/CapabilityFixtures.h"
#include "module/InfoMgr/CapabilitySet/Fixtures/RecordChecks.h"

#include <gtest/gtest.h>

using namespace Dizid;
using namespace DizidTest;

TEST(NetAppAbility, ReadsACompleteDocument)
{
    const NetAppAbility document(NetAppAbilityFixture().Xml());
    ASSERT_TRUE(document.supported);
    EXPECT_EQ(document.NTP.intervalUnit, "minute");
    const NetworkInterface& interfaces = document.Net.NetworkInterface;
    EXPECT_EQ(interfaces.networkInterfaceNum, 2u);
    ASSERT_EQ(interfaces.NetworkInterfaceEntry.size(), 2u);
    EXPECT_EQ(interfaces.NetworkInterfaceEntry[0].type.opt, Words({"10M", "100M"}));
    EXPECT_EQ(interfaces.NetworkInterfaceEntry[1].id, 2u);
    EXPECT_EQ(interfaces.NetworkInterfaceEntry[1].MTU.max, 1500u);
    EXPECT_EQ(document.Net.multicastIpAddr.opt, Words({"ipv4", "ipv6"}));
    EXPECT_EQ(document.Email.receiverNum, 3u);
    EXPECT_TRUE(document.Email.emailTest);
    EXPECT_TRUE(document.Bonjour.enabled);
    EXPECT_EQ(document.SOCKS.proxyPort.max, 65535u);
    EXPECT_EQ(document.QoS.audioDscp.max, 63u);
    EXPECT_EQ(document.HTTPS.Certificate.SignatureAlgorithm.opt, Words({"sha256"}));

    CXmlNode fixture = NetAppAbilityFixture();
    ExpectEachElementAloneMarks<NetAppAbility>(fixture);
    ExpectEachElementAloneMarks<SOCKS>(fixture.Child("SOCKS"));
    ExpectEachElementAloneMarks<QoS>(fixture.Child("QoS"));
    ExpectEachElementAloneMarks<HTTPS>(fixture.Child("HTTPS"));
    ExpectEachElementAloneMarks<CertificateOfHTTPS>(fixture.Child("HTTPS").Child("Certificate"));
    ExpectEachElementAloneMarks<Email>(fixture.Child("Email"));
    ExpectEachElementAloneMarks<NetworkInterfaceEntry>(
        fixture.Child("Net").Child("NetworkInterface").Child("NetworkInterfaceEntry"));
}

TEST(NetAppAbility, ReadsAsManyInterfacesAsAnnounced)
{
    const std::string entry = "<NetworkInterfaceEntry><id>1</id></NetworkInterfaceEntry>";
    struct Case
    {
        std::string count;
        int entries;
        std::size_t read;
    };
    for (const Case& c : {Case{"<networkInterfaceNum>2</networkInterfaceNum>", 3, 2},
                          Case{"<networkInterfaceNum>3</networkInterfaceNum>", 1, 1},
                          Case{"<networkInterfaceNum>0</networkInterfaceNum>", 3, 0}, Case{"", 3, 0},
                          Case{"<networkInterfaceNum>4294967295</networkInterfaceNum>", 2, 2}})
    {
        std::string xml = c.count;
        for (int i = 0; i < c.entries; ++i)
            xml += entry;
        EXPECT_EQ(NetworkInterface(xml).NetworkInterfaceEntry.size(), c.read) << xml;
    }
    EXPECT_FALSE(NetworkInterface(entry).supported);
    EXPECT_TRUE(NetworkInterface("<networkInterfaceNum>0</networkInterfaceNum>").supported);
}

TEST(NetAppAbility, ReadsFlagsAndBoundsAsSent)
{
    const NetworkInterfaceEntry mtu("<MTU min=\"500\"/>");
    EXPECT_TRUE(mtu.supported);
    EXPECT_EQ(mtu.MTU.min, 500u);
    EXPECT_EQ(mtu.MTU.max, 0u);
    EXPECT_FALSE(NetworkInterfaceEntry("<MTU min=\"0\" max=\"0\"/>").supported);
    EXPECT_FALSE(NetworkInterfaceEntry("<MTU/>").supported);

    const Email upper("<emailTest>True</emailTest>");
    EXPECT_TRUE(upper.supported);
    EXPECT_FALSE(upper.emailTest);
    const Bonjour empty("<enabled/>");
    EXPECT_TRUE(empty.supported);
    EXPECT_FALSE(empty.enabled);
    const NTP unit("<intervalUnit></intervalUnit>");
    EXPECT_TRUE(unit.supported);
    EXPECT_EQ(unit.intervalUnit, "");

    const SOCKS children("<proxyPort><Min>1</Min><Max>9</Max></proxyPort>");
    EXPECT_FALSE(children.supported);
    EXPECT_EQ(children.proxyPort.max, 0u);

    CXmlNode fixture = NetAppAbilityFixture();
    const NetAppAbility qosFirst(fixture.MoveBefore("QoS", "Net").Xml());
    EXPECT_TRUE(qosFirst.Net.supported && qosFirst.HTTPS.supported);
    EXPECT_FALSE(qosFirst.QoS.supported);

    const NetAppAbility withoutRoot(NetAppAbilityFixture().Inner());
    EXPECT_TRUE(withoutRoot.HTTPS.supported);
    NetAppAbility reset(NetAppAbilityFixture().Xml());
    reset = NetAppAbility("");
    EXPECT_FALSE(reset.supported);
    EXPECT_TRUE(reset.Net.NetworkInterface.NetworkInterfaceEntry.empty());
}
