#include "ui/widgets/base/GenericDS.h"
#include "ui/widgets/base/XMLManager.h"

#include "XmlFixture.h"
#include "support/FileMode.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace
{

const char kSample[] =
    "<Root><!-- note --><A x=\"7\" empty=\"\" d=\"2.5\" word=\"abc\">text<B><Value>deep</Value></B>"
    "<Value>second</Value></A><C><D/></C>tail</Root>";

// Lowers the file size limit for its lifetime, so that root too meets a failed write.
class CFileSizeLimit
{
public:
    explicit CFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~CFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int);
};

} // namespace

TEST(XmlAccess, WalksElementsOnly)
{
    CXmlFiles files;
    CGenericDS root;
    ASSERT_TRUE(root.LoadXML(files.Write("a.xml", kSample)));
    EXPECT_EQ(root.GetName(), "Root");
    EXPECT_EQ(root.GetNumberOfChildren(), 2) << "comment and text are not counted";
    EXPECT_EQ(root.GetChild(0).GetName(), "A") << "the comment before it is skipped";
    EXPECT_EQ(root.GetChild(1).GetName(), "C");
    EXPECT_TRUE(root.GetChild(2).IsNull());
    EXPECT_TRUE(root.GetChild(-1).IsNull());

    std::string value;
    EXPECT_TRUE(root.GetChild(0).GetChildByName("Value").GetValue(value));
    EXPECT_EQ(value, "deep") << "the first match at any depth";
    EXPECT_TRUE(root.GetChildByName("D").GetChildByName("D").IsNull()) << "an element without children";
    EXPECT_TRUE(CGenericDS().GetChildByName("A").IsNull());
}

TEST(XmlAccess, ValueAndAttributeReaders)
{
    CXmlFiles files;
    CGenericDS root;
    ASSERT_TRUE(root.LoadXML(files.Write("a.xml", kSample)));
    const CGenericDS a = root.GetChild(0);
    const CGenericDS c = root.GetChild(1);

    int number = 5;
    EXPECT_FALSE(c.GetValue(number));
    EXPECT_EQ(number, -1) << "no text child";
    unsigned long big = 0;
    EXPECT_FALSE(c.GetValue(big));
    EXPECT_EQ(big, static_cast<unsigned long>(-1L));
    double real = 0;
    EXPECT_FALSE(c.GetValue(real));
    EXPECT_EQ(real, -1.0);
    EXPECT_TRUE(a.GetValue(number));
    EXPECT_EQ(number, 0) << "a text that is no number reads 0";

    std::string text = "old";
    EXPECT_FALSE(a.GetAttribute("empty", text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(a.GetAttribute("word", text));
    EXPECT_EQ(text, "abc");
    int x = 99;
    EXPECT_FALSE(a.GetAttribute("missing", x));
    EXPECT_EQ(x, 99);
    EXPECT_TRUE(a.GetAttribute("x", x));
    EXPECT_EQ(x, 7);
    EXPECT_TRUE(a.GetAttribute("word", x));
    EXPECT_EQ(x, 0);
    double d = 0;
    EXPECT_TRUE(a.GetAttribute("d", d));
    EXPECT_DOUBLE_EQ(d, 2.5);
}

TEST(XmlAccess, SetValueReplacesTheText)
{
    CGenericDS root;
    ASSERT_TRUE(root.CreateASRoot("R"));
    CGenericDS child = root.CreateChild("C");
    EXPECT_TRUE(child.SetValue("one"));
    EXPECT_TRUE(child.SetValue("two"));
    EXPECT_EQ(child.Element().childNodes().count(), 1);
    std::string value;
    EXPECT_TRUE(child.GetValue(value));
    EXPECT_EQ(value, "two");
    CGenericDS null;
    EXPECT_FALSE(null.SetValue("x"));
    EXPECT_FALSE(null.SetAttribute("a", "b"));
    EXPECT_TRUE(null.CreateChild("x").IsNull());
}

TEST(XmlAccess, SavesInGb2312AndReadsItBack)
{
    CXmlFiles files;
    const std::string chinese = "\xE4\xB8\xAD\xE6\x96\x87";
    CGenericDS root;
    root.CreateASRoot("Dizid");
    CGenericDS child = root.CreateChild("Name");
    child.SetValue(chinese);
    child.SetAttribute("title", QString::fromStdString(chinese));
    {
        const DizidTest::CUmaskGuard desktopUmask;
        ASSERT_TRUE(root.SaveXML(files.Path("out.xml")));
    }
    EXPECT_EQ(DizidTest::PermissionsOf(files.Path("out.xml").toStdString()), 0600) << "settings are private";

    const std::string bytes = files.Read("out.xml");
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Dizid>\n", 0), 0u) << bytes;
    EXPECT_NE(bytes.find("\xD6\xD0\xCE\xC4"), std::string::npos) << "the text is stored in GB2312";
    EXPECT_EQ(bytes.find(chinese), std::string::npos);

    CGenericDS loaded;
    ASSERT_TRUE(loaded.LoadXML(files.Path("out.xml")));
    std::string value;
    loaded.GetChildByName("Name").GetValue(value);
    EXPECT_EQ(value, chinese);
    loaded.GetChildByName("Name").GetAttribute("title", value);
    EXPECT_EQ(value, chinese);
}

TEST(XmlAccess, OneSharedDocument)
{
    CXmlFiles files;
    CGenericDS a;
    ASSERT_TRUE(a.LoadXML(files.Write("a.xml", "<A><X>1</X></A>")));
    CGenericDS b;
    ASSERT_TRUE(b.LoadXML(files.Write("b.xml", "<B><Y>2</Y></B>")));
    int value = 0;
    EXPECT_TRUE(a.GetChild(0).GetValue(value)) << "a handle from the earlier document still reads";
    EXPECT_EQ(value, 1);
    ASSERT_TRUE(a.SaveXML(files.Path("saved.xml")));
    EXPECT_NE(files.Read("saved.xml").find("<B>"), std::string::npos)
        << "the save writes the current document";

    CGenericDS kept = b;
    EXPECT_FALSE(kept.LoadXML(files.Write("bad.xml", "<B><unclosed></B>")));
    EXPECT_EQ(kept.GetName(), "B") << "a failed load leaves the handle";
    EXPECT_FALSE(kept.LoadXML(files.Path("missing.xml")));
    ASSERT_NE(CXMLManager::m_sInstance.GetDomDocument(), nullptr);
    EXPECT_TRUE(CXMLManager::m_sInstance.GetDomDocument()->documentElement().isNull())
        << "an empty document after";
}

TEST(XmlAccess, ReadsTheEncodingTheFileDeclares)
{
    CXmlFiles files;
    CGenericDS root;
    ASSERT_TRUE(
        root.LoadXML(files.Write("gbk.xml", "<?xml version=\"1.0\" encoding=\"GBK\"?><R>\xD6\xD0</R>")));
    std::string value;
    root.GetValue(value);
    EXPECT_EQ(value, "\xE4\xB8\xAD");
    ASSERT_TRUE(root.LoadXML(files.Write("utf8.xml", "<R>\xE4\xB8\xAD</R>")));
    root.GetValue(value);
    EXPECT_EQ(value, "\xE4\xB8\xAD") << "UTF-8 without a declaration";
    EXPECT_FALSE(root.LoadXML(files.Write("odd.xml", "<?xml version=\"1.0\" encoding=\"NO-SUCH\"?><R/>")));
}

TEST(XmlAccess, FailedSaveKeepsTheOldFile)
{
    CXmlFiles files;
    const std::string old = "<Dizid/>";
    const QString path = files.Write("keep.xml", old);
    CGenericDS root;
    root.CreateASRoot("Dizid");
    root.CreateChild("Views").SetValue(std::string(4096, 'x'));
    {
        CFileSizeLimit limit(1024);
        EXPECT_FALSE(root.SaveXML(path));
    }
    EXPECT_EQ(files.Read("keep.xml"), old);
    EXPECT_FALSE(root.SaveXML(files.Path("no-such-folder/x.xml")));
    ASSERT_TRUE(root.SaveXML(path));
    EXPECT_NE(files.Read("keep.xml"), old);
}
