#include "ui/widgets/base/CoreTexts.h"
#include "ui/widgets/base/ClientLanguageProperty.h"
#include "ui/widgets/base/ClientPropertyMgr.h"
#include "ui/widgets/base/Helper.h"

#include "module/Public/StringResource.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{

// A catalogue held in memory: the application's context only.
class CMapTranslator : public QTranslator
{
public:
    explicit CMapTranslator(QHash<QString, QString> texts) : m_texts(std::move(texts)) {}
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (std::strcmp(context, "CDizidApplication") != 0)
            return QString();
        return m_texts.value(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> m_texts;
};

// The record filled while the translator is installed.
std::unique_ptr<Dizid::StringResource> FillWith(const QHash<QString, QString>& texts)
{
    CMapTranslator translator(texts);
    QCoreApplication::installTranslator(&translator);
    auto record = std::make_unique<Dizid::StringResource>();
    std::memset(record->szCamera, 'x', sizeof record->szCamera);
    std::memset(record->szFrontPanelException, 'x', sizeof record->szFrontPanelException);
    qDizid::LoadCoreTexts(*record);
    QCoreApplication::removeTranslator(&translator);
    return record;
}

const QString kCamera = QString::fromUtf8("\xE6\x91\x84\xE5\x83\x8F\xE6\x9C\xBA"); // three characters
const std::string kCameraGbk = "\xC9\xE3\xCF\xF1\xBB\xFA";

} // namespace

TEST(CoreTexts, SlotsGetTheirTranslationInTheDeviceCodec)
{
    const auto record =
        FillWith({{"Camera", kCamera}, {"Sensor Alarm", "Capteur"}, {"Not the same table:", "NS:"}});
    EXPECT_EQ(std::string(record->szCamera), kCameraGbk);
    EXPECT_STREQ(record->szSemaphoreAlarm, "Capteur");
    EXPECT_STREQ(record->szNotSameTable, "NS: "); // the blank follows the translation
    // Keys without a translation are copied as they are spelled.
    EXPECT_STREQ(record->szNoTable, "No table: ");
    EXPECT_STREQ(record->szSceneChangeAlarm, "Scence Change Alarm");
    EXPECT_STREQ(record->szResolutionNotMatchAlarm, "Input/recording resolution mismatch");
    EXPECT_STREQ(record->szFrontPanelException, "Front Panel Excption");
    EXPECT_STREQ(record->szDeviceGuardFailed, "Failed to setup alarm, device name: %s, error code: %d.");
}

TEST(CoreTexts, LongTranslationsAreCutBetweenCharacters)
{
    std::string cameras;
    for (int i = 0; i < 10; ++i)
        cameras += kCameraGbk;
    struct Case
    {
        QString translation;
        std::string expected;
    } cases[] = {
        // 60 characters of two bytes each: 31 of them fill the 62 bytes exactly.
        {kCamera.repeated(20), cameras + kCameraGbk.substr(0, 2)},
        // After one single byte, a 31st character would need bytes 62 and 63: cut before it.
        {QStringLiteral("a") + kCamera.repeated(20), "a" + cameras},
        {QString(100, QLatin1Char('b')), std::string(62, 'b')},
    };
    for (const Case& c : cases)
    {
        const auto record = FillWith({{"IPCamera", c.translation}});
        EXPECT_EQ(std::string(record->szIPCamera), c.expected) << c.translation.toStdString();
    }
}

TEST(CoreTexts, FormatsKeepTheirConversions)
{
    const char* const key = "Failed to setup alarm, NVR name: %s, error code: %d.";
    const std::string english = key;
    struct Case
    {
        const char* translation;
        bool accepted;
    } cases[] = {
        {"NVR %s: echec, code %d.", true},
        {"100%% NVR %s, code %d", true},
        {"code %d, NVR %s", false},
        {"NVR %s, code %d, %s", false},
        {"NVR %s", false},
        {"NVR %s, code %n %d", false},
        {"NVR %s, code %d %", false},
        {"NVR %s, code %ld", false},
    };
    for (const Case& c : cases)
    {
        const auto record = FillWith({{key, QString::fromUtf8(c.translation)}});
        EXPECT_EQ(std::string(record->szNVRGuardFailed), c.accepted ? std::string(c.translation) : english)
            << c.translation;
    }
    // A format cut at its capacity loses its last conversion: the English text is used.
    const std::string longText = std::string(495, 'y') + " %s ... %d";
    const auto record = FillWith({{key, QString::fromStdString(longText)}});
    EXPECT_EQ(std::string(record->szNVRGuardFailed), english);
}

TEST(CoreTexts, ShippedChineseCatalogueFillsEverySlotItTranslates)
{
    ClientPropertyMgr languages(QStringLiteral(DIZID_TEST_RESOURCES));
    const ClientLanguageProperty* chinese = languages.GetClientLanguageProperty(ClientPropertyMgr::Chinese);
    ASSERT_NE(chinese, nullptr) << "both Chinese catalogues are built beside the program";
    ASSERT_FALSE(chinese->m_pTranslator.isNull());
    QCoreApplication::installTranslator(chinese->m_pTranslator);
    Dizid::StringResource record;
    qDizid::LoadCoreTexts(record);
    QCoreApplication::removeTranslator(chinese->m_pTranslator);

    EXPECT_EQ(std::string(record.szCamera), kCameraGbk);
    EXPECT_EQ(qDizid::ConvertToUnicode(record.szNoTable, true),
              QString::fromUtf8("\xE7\xBC\xBA\xE5\xB0\x91\xE8\xA1\xA8: "));
    // The shipped formats keep their conversions, so they are used, not the English ones.
    EXPECT_EQ(
        qDizid::ConvertToUnicode(record.szDeviceGuardFailed, true),
        QString::fromUtf8(
            "\xE5\xB8\x83\xE9\x98\xB2\xE5\xA4\xB1\xE8\xB4\xA5\xEF\xBC\x8C\xE8\xAE\xBE\xE5\xA4\x87"
            "\xE5\x90\x8D\xE7\xA7\xB0: %s\xEF\xBC\x8C\xE9\x94\x99\xE8\xAF\xAF\xE7\xA0\x81: %d\xE3\x80\x82"));
    for (const char* format : {record.szNVRGuardFailed, record.szDecoderGuardFailed})
        EXPECT_EQ(std::string(format).find("Failed"), std::string::npos) << format;
    // Every language but Chinese and English is left out: it has no catalogue.
    EXPECT_EQ(languages.GetClientLanguageProperty(ClientPropertyMgr::French), nullptr);
}
