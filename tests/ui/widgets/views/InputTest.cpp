#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

#include "support/TempDir.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/views/input/Dir.h"
#include "ui/widgets/views/input/IntValidator.h"
#include "ui/widgets/views/input/RegExpValidator.h"

namespace
{

const QString kCjk = QStringLiteral("\u76d1");       // two bytes in GBK, three in UTF-8
const QString kEmoji = QStringLiteral("\U0001F600"); // two UTF-16 units, four UTF-8 bytes

struct Typed
{
    QValidator::State state;
    QString text;
    int pos;
};

Typed Validate(const CRegExpValidator& validator, QString text)
{
    int pos = text.size();
    const QValidator::State state = validator.validate(text, pos);
    return {state, text, pos};
}

TEST(RegExpValidator, CountsBytesOfTheDeviceCodec)
{
    CRegExpValidator validator(32, nullptr);
    validator.SetTextCodec(qDizid::GetGuiTextCodec()); // any codec: the switch only
    EXPECT_EQ(Validate(validator, kCjk.repeated(16)).state, QValidator::Acceptable);
    EXPECT_EQ(Validate(validator, QString(32, 'a')).state, QValidator::Acceptable);

    const Typed tooManyCjk = Validate(validator, kCjk.repeated(17));
    EXPECT_EQ(tooManyCjk.state, QValidator::Intermediate);
    EXPECT_EQ(tooManyCjk.text, kCjk.repeated(16));
    EXPECT_EQ(tooManyCjk.pos, 16);
    const Typed tooManyLatin = Validate(validator, QString(33, 'a'));
    EXPECT_EQ(tooManyLatin.text, QString(32, 'a'));
    // 31 letters and one two-byte character are 33 bytes: the character goes.
    EXPECT_EQ(Validate(validator, QString(31, 'a') + kCjk).text, QString(31, 'a'));
}

TEST(RegExpValidator, CountsBytesOfTheLocaleCodecAndCutsWholeCharacters)
{
    CRegExpValidator validator(4, nullptr);
    EXPECT_EQ(Validate(validator, "abcd").state, QValidator::Acceptable);
    EXPECT_EQ(Validate(validator, "abcde").text, "abcd");
    EXPECT_EQ(Validate(validator, kCjk).state, QValidator::Acceptable);
    EXPECT_EQ(Validate(validator, kCjk + kCjk).text, kCjk);
    const Typed pair = Validate(validator, "a" + kEmoji);
    EXPECT_EQ(pair.state, QValidator::Intermediate);
    EXPECT_EQ(pair.text, "a");
    EXPECT_EQ(pair.pos, 1);
}

TEST(RegExpValidator, ForbiddenPatternDropsTheTypedCharacter)
{
    CRegExpValidator anything(-1, nullptr);
    EXPECT_EQ(Validate(anything, QString(500, 'x') + "'/:").state, QValidator::Acceptable);

    CRegExpValidator noQuote(QRegularExpression("'"), nullptr);
    EXPECT_EQ(Validate(noQuote, "Lobby").state, QValidator::Acceptable);
    QString text = "a'b";
    int pos = 2;
    EXPECT_EQ(noQuote.validate(text, pos), QValidator::Intermediate);
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(pos, 1);

    CRegExpValidator both(3, QRegularExpression("'"), nullptr);
    EXPECT_EQ(Validate(both, "abcd").text, "abc");
    EXPECT_EQ(Validate(both, "ab'").text, "ab");
}

TEST(IntValidator, RefusesOutOfRangeEvenWhileTyping)
{
    const struct
    {
        int bottom, top;
        const char* text;
        QValidator::State state;
    } cases[] = {
        {0, 65535, "", QValidator::Intermediate}, {0, 65535, "65535", QValidator::Acceptable},
        {0, 65535, "65536", QValidator::Invalid}, {0, 65535, "1 2", QValidator::Invalid},
        {0, 65535, "-", QValidator::Invalid},     {0, 65535, "abc", QValidator::Invalid},
        {-10, 10, "-", QValidator::Intermediate}, {-10, 10, "-10", QValidator::Acceptable},
        {-10, 10, "-11", QValidator::Invalid},    {10, 99, "1", QValidator::Invalid},
        {10, 99, "10", QValidator::Acceptable},
    };
    for (const auto& c : cases)
    {
        CIntValidator validator(c.bottom, c.top, nullptr);
        QString text = c.text;
        int pos = 0;
        EXPECT_EQ(validator.validate(text, pos), c.state)
            << c.bottom << ".." << c.top << " \"" << c.text << "\"";
    }
}

TEST(Dir, MakesEveryMissingFolderWithTheUmask)
{
    DizidTest::CTempDir temp;
    const mode_t previous = umask(022);
    const QString top = QString::fromStdString(temp.Path());
    const QString leaf = top + "/a/b/c";
    EXPECT_TRUE(CDir::MkPath(leaf));
    EXPECT_TRUE(CDir::MkPath(leaf)); // all there: nothing to do
    EXPECT_FALSE(CDir::MkDir(top + "/missing/child"));
    umask(previous);
    for (const QString& folder : {top + "/a", top + "/a/b", leaf})
    {
        struct stat info = {};
        ASSERT_EQ(stat(folder.toUtf8().constData(), &info), 0) << folder.toStdString();
        EXPECT_EQ(info.st_mode & 0777, 0755u) << folder.toStdString();
    }
}

TEST(Dir, RelativePathResolvesAgainstTheCurrentFolder)
{
    DizidTest::CTempDir temp;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(temp.Path())));
    const bool made = CDir::MkPath("x/y/z");
    QDir::setCurrent(previous);
    EXPECT_TRUE(made);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(temp.Path()) + "/x/y/z").isDir());
}

} // namespace
