#include <QTest>

#include "ManageTests.h"
#include "ui/users/manage/UserConfigChecks.h"

using qDizid::tagUserConfigRefusal;

void CUserConfigChecksTest::refusesTheFirstBadField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("verify");
    QTest::addColumn<bool>("modifying");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("tip");
    const int none = tagUserConfigRefusal::None;
    const int name = tagUserConfigRefusal::Name;
    const int password = tagUserConfigRefusal::Password;
    const int verify = tagUserConfigRefusal::Verify;
    QTest::newRow("empty name first") << ""
                                      << ""
                                      << "" << false << name << "User name cannot be empty.";
    QTest::newRow("name taken") << "taken"
                                << ""
                                << "" << false << name << "This user name already exists.";
    QTest::newRow("empty password") << "eve"
                                    << ""
                                    << "x" << false << password << "Password cannot be empty.";
    // One rule with the first start's registration: six characters at every level.
    QTest::newRow("five characters") << "eve"
                                     << "12345"
                                     << "12345" << false << password
                                     << "The length of password cannot be less than 6.";
    QTest::newRow("six characters, as registered") << "eve"
                                                   << "123456"
                                                   << "123456" << false << none << "";
    QTest::newRow("mismatch") << "eve"
                              << "12345678"
                              << "12345679" << false << verify << "The password you typed do not match.";
    QTest::newRow("good") << "eve"
                          << "12345678"
                          << "12345678" << false << none << "";
    QTest::newRow("apostrophe allowed") << "o'neil"
                                        << "it's-mine"
                                        << "it's-mine" << false << none << "";
    QTest::newRow("modify keeps password") << "eve"
                                           << ""
                                           << "" << true << none << "";
    QTest::newRow("modify, only verify typed")
        << "eve"
        << ""
        << "12345678" << true << password << "Password cannot be empty.";
    QTest::newRow("modify, short new one")
        << "eve"
        << "short"
        << "short" << true << password << "The length of password cannot be less than 6.";
}

void CUserConfigChecksTest::refusesTheFirstBadField()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, verify);
    QFETCH(bool, modifying);
    QFETCH(int, field);
    QFETCH(QString, tip);
    const tagUserConfigRefusal refusal = qDizid::CheckUserConfig(
        {name, password, verify, modifying}, [](const QString& typed) { return typed == "taken"; });
    QCOMPARE(int(refusal.field), field);
    QCOMPARE(refusal.tip, tip);
}
