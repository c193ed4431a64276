#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "NvrConfigTests.h"
#include "NvrFixture.h"
#include "support/QuestionDriver.h"
#include "ui/configkit/KitFixture.h"
#include "ui/nvrconfig/NvrConfigForms.h"
#include "ui/remotedevice/RemoteUser.h"
#include "ui/remotedevice/RemoteUserRules.h"
#include "ui_RemoteUser.h"

using DizidTest::CFakeConfigSdk;
using NvrTest::RowOfData;
namespace UserRules = qDizid::RemoteUserRules;

namespace
{
// The NVR dialog of the fake NVR with its User page shown.
struct tagUserPage
{
    tagUserPage(CFakeConfigSdk& fake, const QString& loginUser)
        : dialog(nullptr, KitTest::Bind(fake), reboots.Actions(), NvrTest::FileCalls(reboots)),
          notices(&dialog, &CNVRConfig::SignalNotice)
    {
        dialog.m_iUserID = NvrTest::s_nUser;
        dialog.SetIdentity({"nvr202", loginUser});
        dialog.ShowDeviceInfo();
        dialog.show();
        dialog.Form()->m_pListWidget->setCurrentRow(CNVRConfig::User);
    }
    QTableWidget* Table() { return dialog.Form()->m_pUserTreeView; }
    void DoubleClick(int row)
    {
        const QRect cell = Table()->visualItemRect(Table()->item(row, 0));
        QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(Table()->viewport(), Qt::LeftButton, {}, cell.center());
    }

    NvrTest::tagRebootLog reboots;
    CNVRConfig dialog;
    QSignalSpy notices;
};

std::vector<unsigned int> WrittenCommands(const CFakeConfigSdk& fake)
{
    std::vector<unsigned int> commands;
    for (const CFakeConfigSdk::tagCall& call : fake.Writes())
        commands.push_back(call.command);
    return commands;
}
} // namespace

// Add fills the first free entry and appends its row; a double click modifies the row's entry;
// Save writes the table once, the typed password and the grants included, and asks to reboot
// for the changed binding; a second Save writes nothing.
void CNvrUserTest::usersAddedAndModified()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    tagUserPage page(fake, "admin");
    QVERIFY(page.dialog.Form()->m_pUserAddBtn->isEnabled());
    {
        const auto add = DizidTest::OnDialog<CRemoteUser>(
            [](CRemoteUser* user)
            {
                QCOMPARE(user->GetTitle(), QString("User Parameters"));
                QCOMPARE(user->editMode, int(UserRules::AddUser));
                DizidUiForMac::Ui_RemoteUser& form = *user->Form();
                form.m_pUserName->setText("guardWWWWWWWWWWW"); // the device's 16 bytes, wide letters
                form.m_pPassword->setText("pw1");
                form.m_pVerifyPassword->setText("pw1");
                RowOfData(form.m_pLeftTreeView, 13)->setCheckState(0, Qt::Checked);
                QTest::keyClick(user, Qt::Key_Return);
            });
        QTest::mouseClick(page.dialog.Form()->m_pUserAddBtn, Qt::LeftButton);
        QVERIFY(add.Answered());
    }
    QCOMPARE(page.Table()->rowCount(), 3);
    QCOMPARE(page.Table()->item(2, 0)->text(), QString("guardWWWWWWWWWWW"));
    // Shown whole, not cut by the column.
    QVERIFY(page.Table()->columnWidth(0) >=
            page.Table()->fontMetrics().horizontalAdvance(page.Table()->item(2, 0)->text()));
    QCOMPARE(page.Table()->item(2, 1)->text(), QString("Guest"));
    {
        const auto modify = DizidTest::OnDialog<CRemoteUser>(
            [](CRemoteUser* user)
            {
                QCOMPARE(user->editMode, int(UserRules::ModifyOther));
                QCOMPARE(user->userIndex, 1);
                user->Form()->m_pIPAddress->setText("10.0.0.7");
                QTest::keyClick(user, Qt::Key_Return);
            });
        page.DoubleClick(1);
        QVERIFY(modify.Answered());
    }
    QCOMPARE(page.Table()->item(1, 2)->text(), QString("10.0.0.7"));
    {
        const auto reboot = DizidTest::AnswerQuestion(false);
        page.dialog.ClickSaveBtn();
        QVERIFY(reboot.Answered());
    }
    QCOMPARE(WrittenCommands(fake), std::vector<unsigned int>{DEZ_SET_USERCFG_V30});
    const DEZ_USER_V30 stored = fake.Stored<DEZ_USER_V30>(DEZ_GET_USERCFG_V30, -1);
    QCOMPARE(QString(stored.users[2].name), QString("guardWWWWWWWWWWW"));
    QCOMPARE(QByteArray(stored.users[2].password), QByteArray("pw1"));
    QCOMPARE(stored.users[2].remoteRights[3], uint8_t(1));
    QCOMPARE(stored.users[2].level, uint8_t(0));
    QCOMPARE(QString(stored.users[1].boundAddress.ipv4), QString("10.0.0.7"));
    QCOMPARE(QByteArray(stored.users[1].password), QByteArray());
    QCOMPARE(stored.users[1].remoteRights[0], uint8_t(1));
    page.dialog.ClickSaveBtn();
    QCOMPARE(WrittenCommands(fake).size(), size_t(1));
}

// A full table refuses Add; a logged-in operator sees and modifies only their own account.
void CNvrUserTest::fullTableAndOwnAccount()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    DEZ_USER_V30 full = NvrTest::Users();
    for (int entry = 2; entry < DEZ_MAX_USERS; ++entry)
        std::snprintf(full.users[entry].name, sizeof(full.users[entry].name), "user%d", entry);
    // The operator may change parameters: without that right the page offers no key at all.
    full.users[1].remoteRights[3] = 1;
    fake.Seed(DEZ_GET_USERCFG_V30, -1, full);
    {
        tagUserPage page(fake, "admin");
        const auto none = DizidTest::OnDialog<CRemoteUser>([](CRemoteUser* user) { user->reject(); });
        page.dialog.AddRemoteUser();
        QVERIFY(!none.Answered());
        QCOMPARE(page.notices.count(), 1);
        QCOMPARE(page.notices.at(0).at(0).toString(), QString("User number already achieved maximum."));
    }
    tagUserPage own(fake, "viewer");
    QCOMPARE(own.Table()->rowCount(), 1);
    QVERIFY(!own.dialog.Form()->m_pUserAddBtn->isEnabled());
    own.Table()->setCurrentCell(0, 0);
    QVERIFY(own.dialog.Form()->m_pUserModifyBtn->isEnabled());
    QVERIFY(!own.dialog.Form()->m_pUserRemoveBtn->isEnabled());
    const auto modify = DizidTest::OnDialog<CRemoteUser>(
        [](CRemoteUser* user)
        {
            QCOMPARE(user->editMode, int(UserRules::ModifyOwn));
            QVERIFY(!user->Form()->m_pUserName->isEnabled());
            user->reject();
        });
    QTest::mouseClick(own.dialog.Form()->m_pUserModifyBtn, Qt::LeftButton);
    QVERIFY(modify.Answered());
    own.dialog.ClickSaveBtn();
    QVERIFY(fake.Writes().empty());
}

void CNvrUserTest::initTestCase()
{
    m_pDb = std::make_unique<DizidTest::CTestDatabase>();
}

void CNvrUserTest::cleanupTestCase()
{
    m_pDb.reset();
}
