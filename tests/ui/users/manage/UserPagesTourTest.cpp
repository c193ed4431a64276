// Shows the user management page, the user dialog and the four system option pages with a
// realistic site under the application style, and saves one screenshot each
// (screenshots/users/<name>.png in the build folder); each must show something.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QtTest>

#include <functional>
#include <memory>

#include "UserPagesFixture.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "support/PageShot.h"
#include "ui/users/manage/UserConfig.h"
#include "ui/users/manage/UserManagement.h"
#include "ui/users/options/SystemOptionWidget.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"
#include "ui/widgets/views/view/TableView.h"

#include "support/QtTestMain.h"

using Dizid::tagUserData;

namespace
{
Dizid::CUserMgr& Users()
{
    return *Dizid::CSingleton<Dizid::CUserMgr>::Instance();
}

void Shoot(QWidget* widget, const QString& name)
{
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    QTest::qWait(50);
    DizidTest::SavePageShot(*widget, name);
}
} // namespace

class UserPagesTourTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(new CDizidStyle);
        qApp->setStyleSheet(DizidStyleSheet());
        QVERIFY(QDir().mkpath(DIZID_SCREENSHOT_DIR));
    }
    void init()
    {
        m_pSite = std::make_unique<UsersTest::CUserSite>();
        m_pSite->AddUser("anna.admin", tagUserData::Administrator);
        m_pSite->AddUser("marco", tagUserData::Operator);
        m_pSite->AddUser("night-shift", tagUserData::Operator);
        m_pSite->AddUser("li.wei", tagUserData::Operator);
        m_pSite->LoginAs("root");
        const std::vector<uint32_t> cameras = m_pSite->CameraKeys();
        Users().FindUserByName("marco")->SetAssignedPermises(
            {{Dizid::tagPermissionData::PermissionTypes(1), {cameras[0], cameras[1], cameras[3], cameras[4]}},
             {Dizid::tagPermissionData::PermissionTypes(3), {cameras[0]}},
             {Dizid::tagPermissionData::PermissionTypes(200), {}}});
    }
    void cleanup() { m_pSite.reset(); }

    void userPage()
    {
        CUserManagement page(nullptr);
        page.resize(760, 420);
        auto* table = page.findChild<CTableView*>("m_pUserTreeView");
        table->setColumnWidth(0, 60);
        table->setColumnWidth(1, 220);
        table->setCurrentIndex(table->model()->index(3, 0));
        Shoot(&page, "user-management-page");
    }

    void userDialog()
    {
        CUserConfig dialog(nullptr, Users().FindUserByName("marco"));
        dialog.SetTitle(tr("Modify User"));
        Shoot(&dialog, "user-dialog-modify");
    }

    void userDialogAdding()
    {
        CUserConfig dialog(nullptr, nullptr);
        dialog.SetTitle(tr("Add User"));
        dialog.findChild<QLineEdit*>("pUserName")->setText("front-desk");
        Shoot(&dialog, "user-dialog-add");
    }

    void optionPages_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("options-general") << 0;
        QTest::newRow("options-file") << 1;
        QTest::newRow("options-alarm-sound") << 2;
        QTest::newRow("options-email") << 3;
    }
    void optionPages()
    {
        QFETCH(int, page);
        auto& settings = *Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance();
        settings.GetSystemCfg()->SetMotionSoundFile("/usr/share/dizid/sounds/motion.wav");
        settings.GetSystemCfg()->SetAlarmInputSoundFile("/usr/share/dizid/sounds/alarm-input.wav");
        settings.GetSystemCfg()->SetIsAutoSyncTime(true);
        settings.GetSystemCfg()->SetSyncTime("02:30:00");
        settings.GetEmailCfg()->SetSMTPAddr("smtp.example.net");
        settings.GetEmailCfg()->SetSMTPPort(587);
        settings.GetEmailCfg()->SetSMTPUserName("alerts");
        settings.GetEmailCfg()->SetSMTPPwd("mail-secret");
        settings.GetEmailCfg()->SetEmailFrom("alerts@example.net");
        settings.GetEmailCfg()->SetEmailTo("security@example.net");
        CSystemOptionWidget dialog(nullptr);
        dialog.OnShowSystemOption(page);
        Shoot(&dialog, QTest::currentDataTag());
    }

private:
    std::unique_ptr<UsersTest::CUserSite> m_pSite;
};

DIZID_QTEST_MAIN(UserPagesTourTest)
#include "UserPagesTourTest.moc"
