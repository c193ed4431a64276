#include "ui/widgets/base/ClientConfig.h"
#include "ui/widgets/base/ClientConfigMgr.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/base/TextCodec.h"

#include "module/Public/Singleton.h"

#include "XmlFixture.h"

#include <gtest/gtest.h>

namespace
{

std::string Setting(const char* key, const char* value)
{
    return std::string("<") + key + "><Value>" + value + "</Value></" + key + ">";
}

std::string SetupFile(const std::string& settings)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Anything>" + settings + "</Anything>";
}

QString Value(const ClientConfigMgr& mgr, int number)
{
    const ClientConfig* config = mgr.GetClientConfig(number);
    return config ? config->m_strValue : QStringLiteral("<absent>");
}

} // namespace

TEST(ClientConfig, ParsesSettingsOfAnyRoot)
{
    CXmlFiles files;
    const std::string content = SetupFile(
        "<Translator><!-- c --><Group><Inner><Value>5</Value></Inner></Group><Value>7</Value></Translator>"
        "<LogLevel><Value>3</Value></LogLevel><LogLevel><Value>9</Value></LogLevel>"
        "<Unknown><Value>x</Value></Unknown><VersionType/><DBToolName><Value></Value></DBToolName>"
        "<translator><Value>8</Value></translator>");
    ClientConfigMgr mgr;
    ASSERT_TRUE(mgr.LoadConfigXml(files.Write("Setup.xml", content)));
    EXPECT_EQ(Value(mgr, ClientConfigMgr::Translator), "5") << "nested Value found, the second ignored";
    EXPECT_EQ(Value(mgr, ClientConfigMgr::LogLevel), "3") << "a repeated key: the first";
    EXPECT_EQ(Value(mgr, ClientConfigMgr::VersionType), "") << "no Value element";
    EXPECT_EQ(mgr.GetDBToolName(), "") << "an empty tool name stays empty";
    EXPECT_EQ(mgr.GetIntValue(ClientConfigMgr::LogLevel), 3);
    EXPECT_EQ(mgr.GetIntValue(ClientConfigMgr::VersionType), 0);
    EXPECT_EQ(mgr.GetClientConfig(4), nullptr);
    EXPECT_EQ(mgr.GetClientConfig(-1), nullptr);
    EXPECT_EQ(mgr.GetKey(4), QString());
    EXPECT_EQ(mgr.GetKey(3), "DBToolName");

    // Loading again appends: the first file still answers.
    ASSERT_TRUE(mgr.LoadConfigXml(files.Write("More.xml", SetupFile(Setting("LogLevel", "4")))));
    EXPECT_EQ(Value(mgr, ClientConfigMgr::LogLevel), "3");
    mgr.Clear();
    EXPECT_EQ(mgr.GetClientConfig(ClientConfigMgr::LogLevel), nullptr);
}

TEST(ClientConfig, MissingOrBrokenFileGivesDefaults)
{
    CXmlFiles files;
    for (const QString& path : {files.Path("none.xml"), files.Write("bad.xml", "<Root><Translator>")})
    {
        ClientConfigMgr mgr;
        EXPECT_FALSE(mgr.LoadConfigXml(path));
        EXPECT_EQ(mgr.GetDBToolName(), "RezEzuDiv");
        EXPECT_EQ(mgr.GetDeviceCodec(), qDizid::CTextCodec::CodecForName("GBK"));
        for (int n = 0; n < 5; ++n)
            EXPECT_EQ(mgr.GetClientConfig(n), nullptr) << n;
    }
}

TEST(ClientConfig, TranslatorChoosesTheDeviceCodec)
{
    struct Case
    {
        const char* translator;
        const char* codec;
    } cases[] = {
        {"0", "GBK"},    {"1", "GBK"},   {"2", "UTF-8"}, {"11", "UTF-8"},
        {"-1", "UTF-8"}, {"abc", "GBK"}, {"", "GBK"},
    };
    CXmlFiles files;
    for (const Case& c : cases)
    {
        ClientConfigMgr mgr;
        ASSERT_TRUE(
            mgr.LoadConfigXml(files.Write("Setup.xml", SetupFile(Setting("Translator", c.translator)))));
        EXPECT_EQ(mgr.GetDeviceCodec(), qDizid::CTextCodec::CodecForName(c.codec)) << c.translator;
        EXPECT_EQ(mgr.GetLocaleCodec(), qDizid::CTextCodec::CodecForName("UTF-8"));
    }
}

TEST(ClientConfig, TextHelpersFollowTheLoadedSettings)
{
    CXmlFiles files;
    ClientConfigMgr* shared = Dizid::CSingleton<ClientConfigMgr>::Instance();
    ASSERT_TRUE(shared->LoadConfigXml(files.Write("Setup.xml", SetupFile(Setting("Translator", "6")))));
    const QString chinese = QString::fromUtf8("\xE4\xB8\xAD");
    EXPECT_EQ(qDizid::ConvertFromUnicodeByteArray(chinese, true), chinese.toUtf8());
    shared->Clear();
    EXPECT_EQ(qDizid::ConvertFromUnicodeByteArray(chinese, true), QByteArray("\xD6\xD0"));
}
