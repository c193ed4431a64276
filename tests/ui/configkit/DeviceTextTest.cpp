#include <QTemporaryDir>
#include <QTest>

#include "ConfigKitTests.h"
#include "module/Public/Singleton.h"
#include "ui/widgets/base/DeviceText.h"
#include "ui/widgets/base/ClientConfigMgr.h"
#include "ui/widgets/base/TextCodec.h"

#include <cstring>

namespace DeviceText = qDizid::DeviceText;

namespace
{
const size_t s_nField = 32;

QByteArray Field(const char (&field)[s_nField])
{
    return QByteArray(field, int(s_nField));
}

QByteArray Padded(const QByteArray& bytes)
{
    return bytes + QByteArray(int(s_nField) - bytes.size(), '\0');
}
} // namespace

// Text into a 32-byte device field and back, with the device codec of the default settings
// (GBK).  A refused text leaves the field as it was (here filled with 'x').
void CDeviceTextTest::writeThenRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QByteArray>("stored"); // empty: refused
    QTest::addColumn<QString>("readBack");
    QTest::newRow("plain") << "cam-1" << 0 << QByteArray("cam-1") << "cam-1";
    QTest::newRow("accents GBK holds")
        << QString::fromUtf8("Café Zürich") << 0 << QByteArray::fromHex("436166a8a6205aa8b972696368")
        << QString::fromUtf8("Café Zürich");
    QTest::newRow("Chinese") << QString::fromUtf8("前门摄像机") << 0
                             << QByteArray::fromHex("c7b0c3c5c9e3cff1bbfa")
                             << QString::fromUtf8("前门摄像机");
    QTest::newRow("a character GBK lacks") << QString::fromUtf8("Façade") << 0 << QByteArray() << QString();
    QTest::newRow("emoji") << QString::fromUtf8("cam \xF0\x9F\x98\x80") << 0 << QByteArray() << QString();
    QTest::newRow("62 characters into 32 bytes") << QString(62, QChar('n')) << 0 << QByteArray() << QString();
    QTest::newRow("exactly the field, no terminator")
        << QString(32, QChar('f')) << 0 << QByteArray(32, 'f') << QString(32, QChar('f'));
    // 31 bytes of ASCII and a double-byte character: 33 bytes, never half a character.
    QTest::newRow("a double-byte character past the end")
        << QString(31, QChar('a')) + QString::fromUtf8("门") << 0 << QByteArray() << QString();
    QTest::newRow("within a smaller limit")
        << QString(8, QChar('s')) << 8 << QByteArray(8, 's') << QString(8, 's');
    QTest::newRow("past a smaller limit")
        << QString::fromUtf8("前门摄像机") << 8 << QByteArray() << QString();
    QTest::newRow("control characters dropped") << QString::fromUtf8("a\tb\nc\x01"
                                                                     "d\x7f"
                                                                     "e\xc2\x85")
                                                << 0 << QByteArray("abcde") << "abcde";
    QTest::newRow("markup kept literal")
        << "<b>x</b>&amp;<img src=/dev/zero>" << 0 << QByteArray("<b>x</b>&amp;<img src=/dev/zero>")
        << "<b>x</b>&amp;<img src=/dev/zero>";
    QTest::newRow("empty") << "" << 0 << QByteArray("") << "";
}

void CDeviceTextTest::writeThenRead()
{
    QFETCH(QString, text);
    QFETCH(int, maxBytes);
    QFETCH(QByteArray, stored);
    QFETCH(QString, readBack);
    char field[s_nField];
    std::memset(field, 'x', sizeof(field));
    const QString refusal = DeviceText::Write(text, field, size_t(maxBytes));
    const bool refused = stored.isEmpty() && !text.isEmpty();
    QCOMPARE(refusal.isEmpty(), !refused);
    if (refused)
    {
        QCOMPARE(Field(field), QByteArray(int(s_nField), 'x'));
        return;
    }
    QCOMPARE(Field(field), Padded(stored));
    QCOMPARE(DeviceText::Read(field), readBack);
}

// What a device sends: read within the field, control characters gone, bad bytes marked.
void CDeviceTextTest::readFromTheDevice_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("full field, no terminator") << QByteArray(32, 'A') << QString(32, QChar('A'));
    QTest::newRow("stops at the first zero") << QByteArray("ab\0cd", 5) << "ab";
    QTest::newRow("control characters") << QByteArray("a\x07"
                                                      "b\x1b[31mc\r\n")
                                        << "ab[31mc";
    QTest::newRow("GBK") << QByteArray::fromHex("c7b0c3c5") << QString::fromUtf8("前门");
    QTest::newRow("a cut double-byte character")
        << QByteArray::fromHex("41c7") << QString::fromUtf8("A\xEF\xBF\xBD");
}

void CDeviceTextTest::readFromTheDevice()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    char field[s_nField] = {};
    std::memcpy(field, bytes.constData(), std::min(size_t(bytes.size()), sizeof(field)));
    QCOMPARE(DeviceText::Read(field), shown);
}

// Bidirectional overrides and zero-width characters would let one name read as another: a device
// in UTF-8 cannot smuggle them in, and a name typed with them is stored without them.
void CDeviceTextTest::invisibleCharactersAreDropped()
{
    const struct
    {
        const char* what;
        const char* utf8;
        const char* shown;
    } cases[] = {
        {"right-to-left override", "cam\u202E1gpj.exe", "cam1gpj.exe"},
        {"isolates and marks", "\u2066a\u2069\u200Eb\u200F\u061Cc\u202Ad\u202C", "abcd"},
        {"zero-width space, joiners, word joiner, BOM", "a\u200Bd\u200Cm\u200Di\u2060n\uFEFF", "admin"},
        {"separators, soft hyphen, tag characters, C1 controls", "a\u2028b\u2029c\u00ADd\U000E0041e\u0085f",
         "abcdef"},
        {"visible text untouched", "前门 cam-1", "前门 cam-1"},
    };
    for (const auto& c : cases)
    {
        const QByteArray bytes = QString::fromUtf8(c.utf8).toUtf8();
        char field[s_nField] = {};
        std::memcpy(field, bytes.constData(), std::min(size_t(bytes.size()), sizeof(field)));
        QVERIFY2(DeviceText::Read(field, sizeof field, DeviceText::Utf8()) == QString::fromUtf8(c.shown),
                 c.what);
        QVERIFY2(DeviceText::WithoutControls(QString::fromUtf8(c.utf8)) == QString::fromUtf8(c.shown),
                 c.what);
    }
}

// The codec follows the "Translator" setting at each call: above 1 the device speaks UTF-8.
void CDeviceTextTest::codecFollowsTheTranslatorSetting()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile setup(folder.filePath("Setup.xml"));
    QVERIFY(setup.open(QIODevice::WriteOnly));
    setup.write("<Setup><Translator><Value>2</Value></Translator></Setup>");
    setup.close();
    ClientConfigMgr* config = Dizid::CSingleton<ClientConfigMgr>::Instance();
    QVERIFY(config->LoadConfigXml(setup.fileName()));
    char field[s_nField] = {};
    const QString refusal = DeviceText::Write(QString::fromUtf8("Façade"), field);
    config->Clear();
    QVERIFY(refusal.isEmpty());
    QCOMPARE(QByteArray(field), QByteArray("Fa\xc3\xa7"
                                           "ade"));
    QCOMPARE(DeviceText::Codec().Name(), QByteArray("GBK"));
}
