#include "ui/widgets/base/ClientConfigMgr.h"
#include "ui/widgets/base/ClientLanguageProperty.h"
#include "ui/widgets/base/ClientPropertyMgr.h"
#include "ui/widgets/base/SplashScreen.h"

#include "XmlFixture.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// The smallest catalogue a translator accepts: the file signature alone.
const std::string kEmptyCatalogue("\x3C\xB8\x64\x18\xCA\xEF\x9C\x95\xCD\x21\x1C\xBF\x60\xA1\xBD\xDD", 16);

class CLanguageFolder
{
public:
    CLanguageFolder(std::initializer_list<const char*> names)
    {
        QDir().mkpath(m_files.Path("translations"));
        for (const char* name : names)
            m_files.Write((std::string("translations/") + name).c_str(), kEmptyCatalogue);
    }
    QString Folder() const { return m_files.Path(""); }
    int Resolve(int translator, int versionType) const
    {
        std::string settings;
        if (translator != kAbsent)
            settings += "<Translator><Value>" + std::to_string(translator) + "</Value></Translator>";
        if (versionType != kAbsent)
            settings += "<VersionType><Value>" + std::to_string(versionType) + "</Value></VersionType>";
        ClientConfigMgr config;
        config.LoadConfigXml(m_files.Write("Setup.xml", "<Setup>" + settings + "</Setup>"));
        ClientPropertyMgr languages(Folder());
        const ClientLanguageProperty* current = languages.GetClientCurLanguageProperty(config);
        return current ? current->m_nKey : -100;
    }

    static const int kAbsent = -1000;

private:
    CXmlFiles m_files;
};

} // namespace

TEST(Languages, SettingsChooseTheLanguage)
{
    const int absent = CLanguageFolder::kAbsent;
    const CLanguageFolder all({"Dizid_en.qm", "Dizid_zh.qm", "qt_zh_CN.qm", "Dizid_ko.qm", "Dizid_sl.qm",
                               "Dizid_zh_TW.qm", "Dizid_th.qm"});
    const CLanguageFolder chineseWithoutQt({"Dizid_zh.qm", "Dizid_ko.qm"});
    const CLanguageFolder taiwanMissing({"Dizid_zh.qm", "qt_zh_CN.qm", "qt_zh_TW.qm"});
    struct Case
    {
        const CLanguageFolder& folder;
        int translator, versionType, expected;
    } cases[] = {
        {all, 9, 1, 9},
        {all, 9, 0, 21},
        {all, 9, absent, 21},
        {all, 13, 0, 13},
        {all, 13, 1, 13},
        {all, 5, 1, 5},
        {all, 5, absent, 17},
        {all, 1, 0, 13},
        {all, absent, absent, 12},
        {all, 0, 1, 0},
        {all, 4, 1, 0},
        {all, 40, 1, 0},
        {all, -1, 0, 0},
        {chineseWithoutQt, 1, 1, 0},
        {chineseWithoutQt, 9, 1, 9},
        {chineseWithoutQt, 5, 0, 0},
        {taiwanMissing, 11, 1, 0},
        {taiwanMissing, 1, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.folder.Resolve(c.translator, c.versionType), c.expected)
            << "Translator " << c.translator << ", VersionType " << c.versionType;
}

TEST(Languages, TableHoldsLocalesPicturesAndTranslators)
{
    const CLanguageFolder folder({"Dizid_zh.qm", "qt_zh_CN.qm", "Dizid_ko.qm"});
    ClientPropertyMgr languages(folder.Folder());
    for (int key : {0, 1, 9, 12, 13, 21})
        ASSERT_NE(languages.GetClientLanguageProperty(key), nullptr) << key;
    for (int key : {2, 5, 10, 11, 14, 23, 24})
        EXPECT_EQ(languages.GetClientLanguageProperty(key), nullptr) << key;

    const ClientLanguageProperty* korean = languages.GetClientLanguageProperty(9);
    EXPECT_EQ(korean->m_locale.language(), QLocale::Korean);
    EXPECT_EQ(korean->m_locale.territory(), QLocale::SouthKorea);
    EXPECT_FALSE(korean->m_pTranslator.isNull());
    EXPECT_EQ(languages.GetClientLanguageProperty(13)->m_locale.territory(), QLocale::China);
    EXPECT_EQ(languages.GetClientLanguageProperty(12)->m_locale.territory(), QLocale::UnitedStates);

    // The four pictures are compiled in and told apart.
    const QImage english = languages.GetClientLanguageProperty(0)->m_splashPixmap.toImage();
    const QImage branded = languages.GetClientLanguageProperty(12)->m_splashPixmap.toImage();
    const QImage chinese = languages.GetClientLanguageProperty(1)->m_splashPixmap.toImage();
    const QImage chineseBranded = languages.GetClientLanguageProperty(13)->m_splashPixmap.toImage();
    for (const QImage* image : {&english, &branded, &chinese, &chineseBranded})
        EXPECT_GE(image->height(), 357);
    EXPECT_NE(english, branded);
    EXPECT_NE(english, chinese);
    EXPECT_NE(chinese, chineseBranded);
    EXPECT_EQ(languages.GetClientLanguageProperty(9)->m_splashPixmap.toImage(), english);
    EXPECT_EQ(languages.GetClientLanguageProperty(21)->m_splashPixmap.toImage(), branded);

    // A number beyond the table is added bare.
    EXPECT_TRUE(languages.LoadTranslator(30));
    EXPECT_TRUE(languages.GetClientLanguageProperty(30)->m_splashPixmap.isNull());

    QPointer<QTranslator> translator = korean->m_pTranslator;
    languages.Clear();
    EXPECT_TRUE(translator.isNull()) << "the translators die with their language";
    EXPECT_EQ(languages.GetClientLanguageProperty(0), nullptr);

    QString family;
    int points = 0;
    EXPECT_TRUE(ClientPropertyMgr::GetLanguageFont(22, family, points));
    EXPECT_EQ(family, "Tahoma");
    EXPECT_EQ(points, 12);
    EXPECT_FALSE(ClientPropertyMgr::GetLanguageFont(1, family, points));
}

TEST(SplashScreen, DrawsTheMessageInItsBandAndIgnoresClicks)
{
    QPixmap picture(520, 360);
    picture.fill(Qt::white);
    CSplashScreen splash(picture);
    splash.show();
    const QImage blank = splash.grab().toImage();
    splash.SetMessageInfo("Loading 42%", Qt::AlignCenter, Qt::red);
    splash.SetVersionInfo("Version 1.0");
    const QImage shown = splash.grab().toImage();

    auto changedIn = [&](const QRect& band, QRgb colour)
    {
        int changed = 0;
        bool colourFound = false;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                if (shown.pixel(x, y) != blank.pixel(x, y))
                {
                    ++changed;
                    colourFound = colourFound || shown.pixel(x, y) == colour;
                }
        return std::make_pair(changed, colourFound);
    };
    const auto message = changedIn(QRect(24, 235, 472, 40), qRgb(255, 0, 0));
    EXPECT_GT(message.first, 0);
    EXPECT_TRUE(message.second) << "the message is drawn in its colour";
    EXPECT_GT(changedIn(QRect(24, 275, 472, 82), qRgb(0, 0, 0)).first, 0) << "the version line";
    EXPECT_EQ(changedIn(QRect(0, 0, 520, 234), 0).first, 0) << "nothing above the message band";

    QTest::mouseClick(&splash, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_TRUE(splash.isVisible());
}
