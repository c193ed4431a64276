#include "module/InfoMgr/CapabilitySet/Documents/NetworkSetting.h"
#include "module/InfoMgr/CapabilitySet/Fixtures/CapabilityFixtures.h"
#include "module/InfoMgr/CapabilitySet/Fixtures/RecordChecks.h"

#include <gtest/gtest.h>

using namespace Dizid;
using namespace DizidTest;

TEST(NetworkSetting, ReadsACompleteDocument)
{
    const NetworkSetting document(NetworkSettingFixture().Xml());
    ASSERT_TRUE(document.supported);
    const WirelessSetting& wireless = document.WirelessSetting;
    EXPECT_EQ(wireless.NetworkMode.range, Ints({0, 1}));
    const SecurityMode& security = wireless.SecurityMode;
    EXPECT_EQ(security.modeList, Ints({0, 0, 1, 1, 2, 3, 4, 5}));
    EXPECT_EQ(security.WEP.WEPKeyLength.range, Ints({64, 128}));
    EXPECT_EQ(security.WPA_PSK.WPAKeyLength.max, 63u);
    EXPECT_EQ(security.WPA2_PSK.WPAKeyLength.max, 63u);
    EXPECT_EQ(security.WPA2_enterprise.EAP_TTLS.PasswordLength.max, 32u);
    EXPECT_TRUE(security.WPA_enterprise.EAP_PEAP.Certificate.supported);
    EXPECT_EQ(security.WPA_enterprise.EAP_TLS.PrivateKeyPswdLength.max, 32u);
    EXPECT_EQ(document.WPS.WPSConnect.range, Ints({0, 1}));

    CXmlNode fixture = NetworkSettingFixture();
    CXmlNode& enterprise = fixture.Child("WirelessSetting").Child("SecurityMode").Child("WPA_enterprise");
    ExpectEachElementAloneMarks<WPA_enterprise>(enterprise);
    ExpectEachElementAloneMarks<EAP_TTLS>(enterprise.Child("EAP_TTLS"));
    ExpectEachElementAloneMarks<EAP_PEAP>(enterprise.Child("EAP_PEAP"));
    ExpectEachElementAloneMarks<EAP_TLS>(enterprise.Child("EAP_TLS"));
    ExpectEachElementAloneMarks<Certificate>(enterprise.Child("EAP_TLS").Child("Certificate"));
    ExpectEachElementAloneMarks<WEP>(fixture.Child("WirelessSetting").Child("SecurityMode").Child("WEP"));
    ExpectEachElementAloneMarks<WPS>(fixture.Child("WPS"));
    ExpectEachElementAloneMarks<WirelessSetting>(fixture.Child("WirelessSetting"));
}

TEST(NetworkSetting, ListsTheSecurityModes)
{
    struct Case
    {
        const char* name;
        const char* xml;
        std::vector<int> modes;
        bool supported;
    };
    const char* psk = "<WPA_PSK><WPAKeyLength><Min>8</Min><Max>63</Max></WPAKeyLength></WPA_PSK>";
    const std::vector<Case> cases = {
        {"RangeOnly", "<Range>4,0,1</Range>", {0, 1, 4}, true},
        {"NoneAndEveryMode", "<NONE/><WEP/><WPA_PSK/><WPA_enterprise/>", {0, 1, 2, 3, 4, 5}, true},
        {"ModesWithoutNone", "<WEP><WEPKeyType><Range>1</Range></WEPKeyType></WEP><WPA_PSK/>", {}, true},
        {"RangeThenNone", "<Range>5,2</Range><NONE>any content</NONE><WPA_PSK/>", {0, 2, 2, 4, 5}, true},
        {"WepBeforeNone", "<WEP/><NONE/>", {0}, true},
        {"Nothing", "<Unknown/>", {}, false},
    };
    for (const Case& c : cases)
    {
        const SecurityMode security(c.xml);
        EXPECT_EQ(security.modeList, c.modes) << c.name;
        EXPECT_EQ(security.supported, c.supported) << c.name;
    }
    const SecurityMode emptyWep("<NONE/><WEP/>");
    EXPECT_FALSE(emptyWep.WEP.supported);

    const SecurityMode keys(psk);
    EXPECT_TRUE(keys.WPA_PSK.supported && keys.WPA2_PSK.supported);
    EXPECT_EQ(keys.WPA2_PSK.WPAKeyLength.min, 8u);
    EXPECT_FALSE(WPA_PSK("<WPAKeyLength><Max>63</Max></WPAKeyLength>").supported);
    EXPECT_FALSE(EAP_PEAP("<PasswordLength><Min>1</Min><Max>9</Max></PasswordLength>").supported);
}

TEST(NetworkSetting, ReadsADeepCertificateUpToTheDocument)
{
    const NetworkSetting document("<WirelessSetting><SecurityMode><WPA_enterprise><EAP_TLS><Certificate>"
                                  "<FileType><Range>1</Range></FileType></Certificate></EAP_TLS>"
                                  "</WPA_enterprise></SecurityMode></WirelessSetting>");
    EXPECT_TRUE(document.supported);
    const SecurityMode& security = document.WirelessSetting.SecurityMode;
    EXPECT_TRUE(security.supported);
    EXPECT_TRUE(security.WPA_enterprise.supported && security.WPA2_enterprise.supported);
    EXPECT_TRUE(security.WPA2_enterprise.EAP_TLS.Certificate.FileType.supported);
    EXPECT_TRUE(security.modeList.empty());

    CXmlNode fixture = NetworkSettingFixture();
    const NetworkSetting wpsFirst(fixture.MoveBefore("WPS", "WirelessSetting").Xml());
    EXPECT_TRUE(wpsFirst.WirelessSetting.supported);
    EXPECT_FALSE(wpsFirst.WPS.supported);

    NetworkSetting reset(NetworkSettingFixture().Xml());
    reset = NetworkSetting("");
    EXPECT_FALSE(reset.supported);
    EXPECT_TRUE(reset.WirelessSetting.SecurityMode.modeList.empty());
}
