// Capability documents of a device model: reading a model's folder with the profile, and the
// answers a request shapes from them (one entry per channel asked, placeholders, parts).
#include "AbilityDocuments.h"
#include "ModelDocuments.h"
#include "ProfileLoader.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace DevSim
{
namespace
{
using DizidTest::CTempDir;
using DizidTest::WriteWholeFile;

const char* const kProfile = R"(<site>
  <device name="rec" type="DVR" model="m1" serial="S1" analog="2" ip="1" alarmIn="3" talkChannels="1">
    <user name="admin" password="pw"/>
  </device>
</site>
)";

const char* const kAlarm = R"(<AlarmAbility version="2.0">
  <channelEntry devsim-each="video"><channelID>{channel}</channelID></channelEntry>
  <inputs>{alarmIns}</inputs>
</AlarmAbility>)";

const char* const kVideoPic = R"(<VideoPicAbility version="2.0"><channelNO>{channel}</channelNO>
  <OSD><FontSize opt="16"/></OSD><MotionDetection><alarmTime>8</alarmTime></MotionDetection>
</VideoPicAbility>)";

const char* const kJpeg = R"(<JpegCaptureAbility version="2.0"><channelNO>{channel}</channelNO>
  <ManualCapture><ResolutionEntry><resolutionName>CIF</resolutionName><index>1</index></ResolutionEntry>
  </ManualCapture><SchedCapture><TimingCap><intervalUnit>ms</intervalUnit><interval min="1" max="60"/>
  <eventCapChan opt="1,2"/><enabled>true</enabled><list>1,2</list></TimingCap></SchedCapture>
</JpegCaptureAbility>)";

// A site whose model folder holds the given documents.
class CModelSite
{
public:
    CModelSite(const std::string& profile,
               std::initializer_list<std::pair<const char*, const char*>> documents)
    {
        std::filesystem::create_directory(m_dir / "m1");
        for (const auto& [root, text] : documents)
            WriteWholeFile(m_dir / ("m1/" + std::string(root) + ".xml"), text);
        WriteWholeFile(m_dir / "site.xml", profile);
    }

    bool Load(tagSiteProfile& site, std::string& error) const
    {
        return CProfileLoader::LoadFile(m_dir / "site.xml", site, error);
    }

private:
    CTempDir m_dir;
};

class CAbilityDocumentsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CModelSite files(
            kProfile,
            {{"AlarmAbility", kAlarm}, {"VideoPicAbility", kVideoPic}, {"JpegCaptureAbility", kJpeg}});
        tagSiteProfile site;
        std::string error;
        ASSERT_TRUE(files.Load(site, error)) << error;
        m_device = std::make_unique<CSimDevice>(site.devices.at(0), "127.0.0.1", 8000, "");
    }

    // The answer text (without its declaration), or "error N".
    std::string Ask(uint32_t ability, const std::string& request) const
    {
        std::vector<uint8_t> answer;
        const int status =
            AnswerAbility(*m_device, ability, std::vector<uint8_t>(request.begin(), request.end()), answer);
        if (status != DEZ_ERR_NONE)
            return "error " + std::to_string(status);
        const std::string text(answer.begin(), answer.end());
        const size_t body = text.find("?>");
        return body == std::string::npos ? text : text.substr(body + 2);
    }

    std::unique_ptr<CSimDevice> m_device;
};
} // namespace

TEST_F(CAbilityDocumentsTest, EachChannelAskedGetsItsEntry)
{
    EXPECT_EQ(Ask(DEZ_ABILITY_DOC_ALARM,
                  R"(<AlarmAbility version="2.0"><channelID>2,33</channelID></AlarmAbility>)"),
              R"(<AlarmAbility version="2.0"><channelEntry><channelID>2</channelID></channelEntry>)"
              R"(<channelEntry><channelID>33</channelID></channelEntry><inputs>3</inputs></AlarmAbility>)");
    EXPECT_EQ(Ask(DEZ_ABILITY_DOC_ALARM, "<AlarmAbility><channelID>0xff</channelID></AlarmAbility>"),
              "<AlarmAbility version=\"2.0\"><channelEntry><channelID>1</channelID></channelEntry>"
              "<channelEntry><channelID>2</channelID></channelEntry>"
              "<channelEntry><channelID>33</channelID></channelEntry><inputs>3</inputs></AlarmAbility>");
}

TEST_F(CAbilityDocumentsTest, ANamedPartComesAloneWithItsChannel)
{
    EXPECT_EQ(
        Ask(DEZ_ABILITY_DOC_VIDEO_PIC,
            R"(<VideoPicAbility version="2.0"><channelNO>33</channelNO><MotionDetection/></VideoPicAbility>)"),
        R"(<VideoPicAbility version="2.0"><channelNO>33</channelNO>)"
        R"(<MotionDetection><alarmTime>8</alarmTime></MotionDetection></VideoPicAbility>)");
}

TEST_F(CAbilityDocumentsTest, RequestsTheDeviceCannotServeAreRefused)
{
    const struct
    {
        uint32_t ability;
        const char* request;
        int error;
    } cases[] = {
        {DEZ_ABILITY_DOC_ALARM, "<AlarmAbility><channelID>3</channelID></AlarmAbility>", DEZ_ERR_CHANNEL},
        {DEZ_ABILITY_DOC_ALARM, "<AlarmAbility><channelID>1,x</channelID></AlarmAbility>", DEZ_ERR_BAD_DATA},
        {DEZ_ABILITY_DOC_ALARM, "<AlarmAbility><channelID>1</channelID>", DEZ_ERR_BAD_DATA},
        {DEZ_ABILITY_DOC_ALARM, "<CAMERAPARA><channelID>1</channelID></CAMERAPARA>", DEZ_ERR_BAD_DATA},
        {DEZ_ABILITY_DOC_VIDEO_PIC,
         "<VideoPicAbility><channelNO>1</channelNO><PrivacyMask/></VideoPicAbility>", DEZ_ERR_UNSUPPORTED},
        {DEZ_ABILITY_DOC_VIDEO_PIC,
         "<VideoPicAbility><channelNO>1</channelNO><OSD/><Week/></VideoPicAbility>", DEZ_ERR_BAD_DATA},
        {DEZ_ABILITY_DOC_BASIC, "", DEZ_ERR_UNSUPPORTED}, // the model has no such document
        {6, "", DEZ_ERR_UNSUPPORTED},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ask(c.ability, c.request), "error " + std::to_string(c.error)) << c.request;
}

// Under capmarkup the names of an answer are hostile, each its own, and come through an XML
// reader as they were made (control characters included); numbers, lists, truth values and
// attributes stay as they were.
TEST_F(CAbilityDocumentsTest, MarkupNamesReplaceEachNameOnly)
{
    const std::string request = "<JpegCaptureAbility><channelNO>2</channelNO></JpegCaptureAbility>";
    m_device->Faults().markupNames = true;
    pugi::xml_document answer;
    ASSERT_TRUE(answer.load_string(Ask(DEZ_ABILITY_DOC_JPEG_CAPTURE, request).c_str()));
    const pugi::xml_node root = answer.document_element();
    EXPECT_EQ(root.child("ManualCapture").child("ResolutionEntry").child_value("resolutionName"),
              CapabilityMarkupName(1));
    EXPECT_EQ(CapabilityMarkupName(1), std::string("<img src=/dev/zero><b>1</b>\x01\x1b"));
    const pugi::xml_node timing = root.child("SchedCapture").child("TimingCap");
    EXPECT_EQ(timing.child_value("intervalUnit"), CapabilityMarkupName(2));
    EXPECT_STREQ(root.child("ManualCapture").child("ResolutionEntry").child_value("index"), "1");
    EXPECT_STREQ(root.child_value("channelNO"), "2");
    EXPECT_STREQ(timing.child_value("enabled"), "true");
    EXPECT_STREQ(timing.child_value("list"), "1,2");
    EXPECT_STREQ(timing.child("eventCapChan").attribute("opt").value(), "1,2");

    m_device->Faults().markupNames = false;
    ASSERT_TRUE(answer.load_string(Ask(DEZ_ABILITY_DOC_JPEG_CAPTURE, request).c_str()));
    EXPECT_STREQ(
        answer.document_element().child("SchedCapture").child("TimingCap").child_value("intervalUnit"), "ms");
}

// A device's own capability block replaces one of its model's documents and takes another away;
// a removal that carries anything else is a fault of the profile.
TEST(ModelDocuments, ADeviceReplacesOrRemovesItsModelsDocuments)
{
    const std::string device = "<site>\n<device name='a' type='DVR' serial='s' model='m1' analog='1'>\n"
                               "<user name='u' password='p'/><capability>";
    CModelSite files(device + "<AlarmAbility devsim-remove='true'/>"
                              "<VideoPicAbility><channelNO>{channel}</channelNO></VideoPicAbility>"
                              "</capability></device></site>",
                     {{"AlarmAbility", kAlarm}, {"VideoPicAbility", kVideoPic}});
    tagSiteProfile site;
    std::string error;
    ASSERT_TRUE(files.Load(site, error)) << error;
    const CModelDocuments& documents = *site.devices.at(0).documents;
    EXPECT_EQ(documents.Find("AlarmAbility"), nullptr);
    ASSERT_NE(documents.Find("VideoPicAbility"), nullptr);
    EXPECT_FALSE(documents.Find("VideoPicAbility")->document_element().child("OSD"));

    for (const char* misused : {"<AlarmAbility devsim-remove='yes'/>",
                                "<AlarmAbility devsim-remove='true'><inputs>1</inputs></AlarmAbility>",
                                "<AlarmAbility devsim-remove='true' version='2.0'/>"})
    {
        SCOPED_TRACE(misused);
        CModelSite wrong(device + misused + "</capability></device></site>", {{"AlarmAbility", kAlarm}});
        tagSiteProfile refused;
        EXPECT_FALSE(wrong.Load(refused, error));
        EXPECT_NE(error.find("devsim-remove"), std::string::npos) << error;
    }
}

// A model's folder is read with the profile; its faults name the device's line.
TEST(ModelDocuments, FaultsOfAModelNameTheDevicesLine)
{
    const struct
    {
        const char* what;
        const char* model;
        const char* document;
        const char* expected;
    } cases[] = {
        {"no folder", "absent", kAlarm, "site.xml:2: model 'absent': "},
        {"path", "..", kAlarm, "site.xml:2: model names are"},
        {"not XML", "m1", "<AlarmAbility>", "site.xml:2: model 'm1': "},
        {"another root", "m1", "<RAID/>", "the root element must be <AlarmAbility>"},
        {"unknown repeat", "m1", "<AlarmAbility><e devsim-each='disk'/></AlarmAbility>",
         "devsim-each=\"disk\""},
        {"nested repeat", "m1",
         "<AlarmAbility><e devsim-each='video'><f devsim-each='talk'/></e></AlarmAbility>", "nested"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string profile = "<site>\n<device name='a' type='DVR' serial='s' model='" +
                                    std::string(c.model) +
                                    "'>\n<user name='u' password='p'/></device></site>";
        CModelSite files(profile, {{"AlarmAbility", c.document}});
        tagSiteProfile site;
        std::string error;
        EXPECT_FALSE(files.Load(site, error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}
} // namespace DevSim
