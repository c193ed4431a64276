#include "ui/widgets/base/Helper.h"
#include "ui/widgets/base/TextCodec.h"

#include "support/TempDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

using namespace qDizid;

namespace
{

// "中文" in GBK.
const QString kChinese = QString::fromUtf8("\xE4\xB8\xAD\xE6\x96\x87");
const QByteArray kChineseGbk("\xD6\xD0\xCE\xC4");

CTextCodec* Codec(const char* name)
{
    CTextCodec* codec = CTextCodec::CodecForName(name);
    EXPECT_NE(codec, nullptr) << name;
    return codec;
}

} // namespace

TEST(TextCodec, ConvertsBothWaysAndMarksWhatCannotBeConverted)
{
    CTextCodec* gbk = Codec("GBK");
    EXPECT_EQ(gbk, CTextCodec::CodecForName("GBK"));
    EXPECT_EQ(CTextCodec::CodecForName("NO-SUCH-ENCODING"), nullptr);
    EXPECT_EQ(gbk->FromUnicode(kChinese), kChineseGbk);
    EXPECT_EQ(gbk->ToUnicode(kChineseGbk), kChinese);
    EXPECT_EQ(gbk->FromUnicode(QString::fromUtf8("a\xE0\xB8\x81"
                                                 "b")),
              QByteArray("a?b"));
    // A lone lead byte at the end and a byte GBK never uses.
    EXPECT_EQ(gbk->ToUnicode(QByteArray("a\xFF"
                                        "b\xD6")),
              QString::fromUtf8("a\xEF\xBF\xBD"
                                "b\xEF\xBF\xBD"));
    // The thread's converter, left after a cut-off sequence, starts the next text afresh.
    EXPECT_EQ(gbk->ToUnicode(kChineseGbk), kChinese);
    EXPECT_EQ(Codec("UTF-8")->ToUnicode(QByteArray("\xE4\xB8\xAD")), kChinese.left(1));
}

TEST(TextCodec, LimitedConversionCutsBetweenCharacters)
{
    const QString emoji = QString::fromUtf8("a\xF0\x9F\x98\x80"); // a + one character outside the BMP
    struct Case
    {
        const char* codec;
        QString text;
        int maxBytes;
        QByteArray expected;
    } cases[] = {
        {"GBK", QStringLiteral("ab") + kChinese, 5, QByteArray("ab\xD6\xD0")},
        {"GBK", QStringLiteral("ab") + kChinese, 6, QByteArray("ab") + kChineseGbk},
        {"GBK", kChinese, 1, QByteArray()},
        {"UTF-8", kChinese, 5, QByteArray("\xE4\xB8\xAD")},
        {"UTF-8", emoji, 4, QByteArray("a")},
        {"UTF-8", emoji, 5, emoji.toUtf8()},
        {"UTF-8", QStringLiteral("abc"), 0, QByteArray()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Codec(c.codec)->FromUnicodeLimited(c.text, c.maxBytes), c.expected)
            << c.codec << " " << c.text.toStdString() << " " << c.maxBytes;
}

TEST(TextHelpers, DeviceTextUsesGbkByDefaultAndLocaleTextUtf8)
{
    EXPECT_EQ(ConvertToUnicode(kChineseGbk.constData(), true), kChinese);
    EXPECT_EQ(ConvertToUnicode(kChinese.toUtf8().constData(), false), kChinese);
    EXPECT_EQ(ConvertFromUnicodeByteArray(kChinese, true), kChineseGbk);
    EXPECT_EQ(ConvertFromUnicodeQString(kChinese, false), kChinese.toStdString());
    // The result ends at the first zero byte.
    EXPECT_EQ(ConvertFromUnicodeQString(QString::fromUtf8("ab\0cd", 5), true), std::string("ab"));
    EXPECT_EQ(ConvertFromUnicodeLimited(QStringLiteral("x") + kChinese, true, 4), std::string("x\xD6\xD0"));
    EXPECT_TRUE(ConvertToUnicode(nullptr, true).isNull());
    EXPECT_EQ(GetGuiTextCodec(), CTextCodec::CodecForName("UTF-8"));
}

TEST(TextHelpers, ParseGbkFindsADoubleByteCharacter)
{
    struct Case
    {
        const char* text;
        bool expected;
    } cases[] = {
        {"plain", false},    {"", false},         {"ab\xD6", false},   {"\xD6\xD0", true},
        {"a\x81\x40", true}, {"\x80\x40", false}, {"\xFF\x40", false}, {"\x81\x3F", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseGBK(c.text), c.expected) << c.text;
    EXPECT_FALSE(ParseGBK(nullptr));
}

TEST(PathHelpers, NamesBesideTheExecutable)
{
    const QString dir = QCoreApplication::applicationDirPath();
    EXPECT_EQ(GetTargetPath(), dir + "/");
    EXPECT_EQ(GetTargetPathFile("Setup.xml"), dir + "/Setup.xml");
    EXPECT_EQ(GetTargetPathFile("/etc/Setup.xml"), QStringLiteral("/etc/Setup.xml"));
    EXPECT_EQ(GetResources(), dir + "/../Resources/");
    EXPECT_EQ(ParsePathName("a//b///c"), QStringLiteral("a/b//c"));
    EXPECT_EQ(EncodeFileName(kChinese), kChinese.toUtf8());
}

TEST(PathHelpers, DragFilesKeepLocalOnes)
{
    QMimeData data;
    data.setUrls(
        {QUrl::fromLocalFile("/tmp/a.mp4"), QUrl("http://example.invalid/x"), QUrl::fromLocalFile("/b")});
    EXPECT_EQ(GetDragFiles(&data), QStringList({"/tmp/a.mp4", "/b"}));
    EXPECT_TRUE(GetDragFiles(nullptr).isEmpty());
}

TEST(PathHelpers, PixmapCacheKeepsLoadedPicturesOnly)
{
    DizidTest::CTempDir dir;
    const QString file = QString::fromStdString(dir / "p.png");
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(file));
    EXPECT_EQ(QStringCovertPixmap(file).size(), QSize(4, 3));
    QFile::remove(file);
    EXPECT_EQ(QStringCovertPixmap(file).size(), QSize(4, 3)) << "served from the cache";
    const QString missing = QString::fromStdString(dir / "missing.png");
    EXPECT_TRUE(QStringCovertPixmap(missing).isNull());
    image.save(missing);
    EXPECT_FALSE(QStringCovertPixmap(missing).isNull()) << "a null picture was cached";
}

TEST(TextHelpers, FileSizeInEnglish)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case
    {
        quint64 bytes;
        const char* expected;
    } cases[] = {
        {0, "0 bytes"},
        {999, "999 bytes"},
        {1023, "1,023 bytes"},
        {1024, "1 KB"},
        {2047, "1 KB"},
        {1048575, "1,023 KB"},
        {1048576, "1.0 MB"},
        {1073741824ULL, "1.00 GB"},
        {1099511627776ULL, "1.000 TB"},
        {1099511627776ULL * 1536, "1,536.000 TB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetFileSize(c.bytes), QString::fromLatin1(c.expected)) << c.bytes;
    QLocale::setDefault(QLocale::system());
}

TEST(TextHelpers, UrlAndEventNames)
{
    EXPECT_EQ(ParseUrl("a b"), QStringLiteral("\"a b\""));
    EXPECT_EQ(ParseUrl("x&quot;y"), QStringLiteral("\"x\"y\""));
    EXPECT_EQ(GetEventName(QEvent::MouseButtonDblClick), QStringLiteral("MouseButtonDblClick"));
    EXPECT_EQ(GetEventName(QEvent::HoverMove), QStringLiteral("HoverMove"));
    EXPECT_EQ(GetEventName(QEvent::None), QStringLiteral("None"));
    EXPECT_EQ(GetEventName(QEvent::Type(1105)), QStringLiteral("1105"));
    EXPECT_EQ(GetEventName(QEvent::ContextMenu), QString::number(int(QEvent::ContextMenu)));
}

TEST(GeometryHelpers, PictureFitsTheArea)
{
    struct Case
    {
        int w, h, areaW, areaH, outW, outH;
    } cases[] = {
        {16, 9, 800, 600, 800, 450}, {4, 3, 800, 600, 800, 600},   {16, 9, 1000, 450, 800, 450},
        {0, 9, 800, 600, 800, 600},  {16, -1, 640, 480, 640, 480}, {9, 16, 800, 600, 337, 600},
    };
    for (const Case& c : cases)
    {
        int w = -1, h = -1;
        GetShowWindowsSize(c.w, c.h, c.areaW, c.areaH, w, h);
        EXPECT_EQ(QSize(w, h), QSize(c.outW, c.outH))
            << c.w << ":" << c.h << " in " << c.areaW << "x" << c.areaH;
    }
}

TEST(GeometryHelpers, RoundedMasksCutOnlyTheirCorners)
{
    const QRect rect(0, 0, 100, 60);
    const QPoint topLeft(0, 0), topRight(99, 0), bottomLeft(0, 59), bottomRight(99, 59);
    struct Case
    {
        const char* name;
        QRegion region;
        bool tl, tr, bl, br;
    } cases[] = {
        {"all", RoundedRect(rect, 8), false, false, false, false},
        {"left", RoundedLeftRect(rect, 8), false, true, false, true},
        {"right", RoundedRightRect(rect, 8), true, false, true, false},
        {"top", RoundedTopRect(rect, 8), false, false, true, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.region.contains(topLeft), c.tl) << c.name;
        EXPECT_EQ(c.region.contains(topRight), c.tr) << c.name;
        EXPECT_EQ(c.region.contains(bottomLeft), c.bl) << c.name;
        EXPECT_EQ(c.region.contains(bottomRight), c.br) << c.name;
        for (const QPoint& inside :
             {QPoint(50, 30), QPoint(50, 0), QPoint(0, 30), QPoint(99, 30), QPoint(50, 59)})
            EXPECT_TRUE(c.region.contains(inside)) << c.name << " " << inside.x() << "," << inside.y();
        EXPECT_EQ(c.region.boundingRect(), rect) << c.name;
    }
}

TEST(GeometryHelpers, PointsAreKeptOnAScreen)
{
    const QRect area = AvailableGeometry(0);
    ASSERT_FALSE(area.isEmpty());
    EXPECT_EQ(GetAvailablePoint(area.center()), area.center());
    EXPECT_EQ(GetAvailablePoint(QPoint(area.left() - 500, area.top() + 10)),
              QPoint(area.left(), area.top() + 10));
    EXPECT_EQ(GetAvailablePoint(QPoint(area.left() - 9, area.bottom() + 9)), area.bottomLeft());
    // Below the taller right screen: clamped into that one, the nearest.
    const QRect right = AvailableGeometry(1);
    EXPECT_EQ(GetAvailablePoint(QPoint(right.left() + 50, right.bottom() + 100)),
              QPoint(right.left() + 50, right.bottom()));
    EXPECT_EQ(GetAvailablePoint(QPoint(right.left() + 50, area.bottom() + 100)),
              QPoint(right.left() + 50, area.bottom() + 100));
}

TEST(GeometryHelpers, PopupOpensBelowElseAboveAndStaysOnScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget popup;
    popup.resize(200, 150);
    struct Case
    {
        const char* name;
        QRect anchor;
        QRect expected;
    } cases[] = {
        {"room below", QRect(area.left() + 10, area.top() + 10, 80, 20),
         QRect(area.left() + 10, area.top() + 29, 200, 150)},
        {"near the bottom", QRect(area.left() + 10, area.bottom() - 30, 80, 20),
         QRect(area.left() + 10, area.bottom() - 30 - 150, 200, 150)},
        {"bottom right", QRect(area.right() - 50, area.bottom() - 30, 40, 20),
         QRect(area.right() - 200, area.bottom() - 30 - 150, 200, 150)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetBorderAvailableGeometry(c.anchor, &popup), c.expected) << c.name;
}

TEST(GeometryHelpers, IndependentWindowIsTheNearestWindow)
{
    QWidget top;
    QWidget* middle = new QWidget(&top);
    QWidget* inner = new QWidget(middle);
    QWidget* dialog = new QWidget(inner, Qt::Dialog);
    QWidget* insideDialog = new QWidget(dialog);
    EXPECT_EQ(GetIndependentWindow(inner), &top);
    EXPECT_EQ(GetIndependentWindow(insideDialog), dialog);
    EXPECT_EQ(GetIndependentWindow(nullptr), nullptr);
}
