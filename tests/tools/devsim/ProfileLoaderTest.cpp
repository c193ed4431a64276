// Profile reading: a good profile gives the devices as written; each error names
// its line.
#include "ProfileLoader.h"

#include "CommandTable.h"
#include "DeviceTypes.h"

#include <gtest/gtest.h>

#include <iterator>

namespace DevSim
{
namespace
{
const char* const kGood = R"(<site>
  <ipServer address="127.0.0.1" port="7071"/>
  <device name="dvr1" type="DVR" serial="S1" analog="4" zero="1" alarmIn="2" firmware="3.4.1"
          jpegSizes="9 0">
    <user name="admin" password="pw"/>
    <disk capacityMB="100" freeMB="50"/>
  </device>
  <device name="nvr" type="NVR" serial="S2" address="127.0.0.9" port="8001" ip="8" firstChannel="2">
    <user name="admin" password="pw"/>
  </device>
  <streamMediaServer name="sms" rtspPort="8554"/>
</site>
)";
} // namespace

TEST(ProfileLoader, ReadsDevicesAsWritten)
{
    tagSiteProfile site;
    std::string error;
    ASSERT_TRUE(CProfileLoader::LoadText(kGood, "good.xml", site, error)) << error;
    ASSERT_EQ(site.devices.size(), 2u);
    const tagDeviceProfile& dvr = site.devices[0];
    EXPECT_EQ(dvr.typeCode, 194);
    EXPECT_EQ(dvr.analogChannels, 4u);
    EXPECT_EQ(dvr.softwareVersion, (3u << 24) | (4u << 16) | 1u);
    EXPECT_EQ(dvr.jpegSizes, (std::vector<uint16_t>{9, 0}));
    EXPECT_EQ(dvr.ipServerName, "dvr1");
    ASSERT_EQ(dvr.disks.size(), 1u);
    const tagDeviceProfile& nvr = site.devices[1];
    EXPECT_EQ(nvr.typeCode, 202);
    EXPECT_EQ(nvr.port, 8001);
    EXPECT_EQ(nvr.FirstIpChannel(), 34u);
    ASSERT_EQ(site.streamMediaServers.size(), 1u);
    EXPECT_EQ(site.streamMediaServers[0].controlPort, 11119);
    EXPECT_EQ(site.streamMediaServers[0].rtspPort, 8554);
}

TEST(ProfileLoader, ErrorsNameTheirLine)
{
    const struct
    {
        const char* what;
        const char* text;
        const char* expected; // "<line>: <part of the message>"
    } cases[] = {
        {"not XML", "<site>\n<device name='a'\n", "2: Error parsing start element tag"},
        {"wrong root", "<devices/>", "1: the root element must be <site>"},
        {"no devices", "<site>\n</site>", "1: the site has no <device>"},
        {"unknown type", "<site>\n\n<device name='a' type='TOASTER' serial='s'/></site>",
         "3: unknown device type"},
        {"unknown kind", "<site>\n<device name='a' type='87' kind='ATM' serial='s'/></site>",
         "2: unknown device kind 'ATM'"},
        {"override of no document",
         "<site>\n<device name='a' type='DVR' serial='s'><user name='u' password='p'/>\n"
         "<capability><Toaster/></capability></device></site>",
         "3: device 'a': <Toaster> is no capability document"},
        {"missing serial", "<site>\n<device name='a' type='DVR'/></site>",
         "2: <device> needs the attribute 'serial'"},
        {"no user", "<site>\n<device name='a' type='DVR' serial='s'/></site>",
         "2: device 'a' needs at least one"},
        {"count out of range", "<site>\n<device name='a' type='DVR' serial='s' analog='65'/></site>",
         "2: attribute 'analog' must be a number from 0 to 64"},
        {"not loopback",
         "<site>\n<device name='a' type='DVR' serial='s' address='10.0.0.1'><user name='u' "
         "password='p'/></device>"
         "</site>",
         "2: attribute 'address' must be a loopback address"},
        {"unknown attribute", "<site>\n<device name='a' type='DVR' serial='s' colour='red'/></site>",
         "2: <device> has no attribute 'colour'"},
        {"bad name", "<site>\n<device name='../x' type='DVR' serial='s'/></site>", "2: device names are"},
        {"same serial twice",
         "<site>\n<device name='a' type='DVR' serial='s'><user name='u' password='p'/></device>\n"
         "<device name='b' type='DVR' serial='s'><user name='u' password='p'/></device></site>",
         "3: device 'b' repeats the name or serial"},
        {"bad JPEG size", "<site>\n<device name='a' type='DVR' serial='s' jpegSizes='0 20'/></site>",
         "2: attribute 'jpegSizes' holds '20'"},
        {"bad pool", "<site>\n<streamMediaServer name='m' poolLower='300' poolUpper='200'/></site>",
         "2: poolUpper must exceed poolLower"},
        {"disk too full",
         "<site>\n<device name='a' type='DVR' serial='s'>\n<disk capacityMB='1' freeMB='2'/></device></site>",
         "3: freeMB exceeds capacityMB"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        tagSiteProfile site;
        std::string error;
        EXPECT_FALSE(CProfileLoader::LoadText(c.text, "site.xml", site, error));
        EXPECT_NE(error.find(std::string("site.xml:") + c.expected), std::string::npos) << error;
    }
}

TEST(ProfileLoader, AKindMakesAnyTypeCodeAnswerAsThatKind)
{
    const char* const text = R"(<site>
  <device name="atm" type="87" kind="DVR" serial="S1"><user name="admin" password="pw"/></device>
  <device name="x86" type="199" kind="NVR" serial="S2"><user name="admin" password="pw"/></device>
  <device name="box" type="NVR" kind="OTHER" serial="S3"><user name="admin" password="pw"/></device>
  <device name="odd" type="87" serial="S4"><user name="admin" password="pw"/></device>
  <device name="old" type="2301" serial="S5"><user name="admin" password="pw"/></device>
  <device name="hub" type="200" serial="S6"><user name="admin" password="pw"/></device>
</site>
)";
    tagSiteProfile site;
    std::string error;
    ASSERT_TRUE(CProfileLoader::LoadText(text, "kinds.xml", site, error)) << error;
    const uint32_t expected[] = {kKindDvr, kKindNvr, kKindOther, kKindOther, kKindDvr, kKindNvr};
    ASSERT_EQ(site.devices.size(), std::size(expected));
    for (size_t i = 0; i < site.devices.size(); ++i)
    {
        EXPECT_EQ(DeviceKindOf(site.devices[i]), expected[i]) << site.devices[i].name;
    }
    EXPECT_EQ(site.devices[0].typeCode, 87) << "the type code stays as written";
}
// The log-in answer's support byte: recorders offer smart search unless the profile says
// otherwise; the simulator's two sites give it to their recorders and to nothing else.
TEST(ProfileLoader, RecordersOfferSmartSearch)
{
    const char* const text = R"(<site>
  <device name="dvr" type="DVR" serial="S1"><user name="admin" password="pw"/></device>
  <device name="nvr" type="NVR" serial="S2"><user name="admin" password="pw"/></device>
  <device name="ipc" type="IPC" serial="S3"><user name="admin" password="pw"/></device>
  <device name="enc" type="ENCODER" serial="S4"><user name="admin" password="pw"/></device>
  <device name="plain" type="DVR" serial="S5" support="0"><user name="admin" password="pw"/></device>
  <device name="more" type="IPC" serial="S6" support="5"><user name="admin" password="pw"/></device>
</site>
)";
    tagSiteProfile site;
    std::string error;
    ASSERT_TRUE(CProfileLoader::LoadText(text, "support.xml", site, error)) << error;
    const uint8_t expected[] = {kSupportSmartSearch, kSupportSmartSearch, 0, 0, 0, 5};
    ASSERT_EQ(site.devices.size(), std::size(expected));
    for (size_t i = 0; i < site.devices.size(); ++i)
    {
        EXPECT_EQ(site.devices[i].supportFlags, expected[i]) << site.devices[i].name;
    }

    for (const char* file : {"sample-site.xml", "capability-site.xml"})
    {
        tagSiteProfile shipped;
        ASSERT_TRUE(CProfileLoader::LoadFile(std::string(DIZID_DEVSIM_PROFILES) + "/" + file, shipped, error))
            << error;
        for (const tagDeviceProfile& device : shipped.devices)
        {
            const bool recorder = (DeviceKindOf(device) & (kKindDvr | kKindNvr)) != 0;
            EXPECT_EQ((device.supportFlags & kSupportSmartSearch) != 0, recorder)
                << file << " " << device.name;
        }
    }
}
} // namespace DevSim
