// The log-in dialog driven as a user would: registration, log-in, refusals, keys,
// closing, the lock screen's list and the automatic log-in choice.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QtTest>

#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "support/TestDatabase.h"
#include "ui/users/UserLoginDialog.h"

#include "support/QtTestMain.h"

using Dizid::CSingleton;

class UserLoginDialogTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DizidTest::CTestDatabase> m_pDb;

    static Dizid::CUserMgr& Users() { return *CSingleton<Dizid::CUserMgr>::Instance(); }
    template <class T>
    static T* Child(QWidget& dialog, const char* name)
    {
        T* child = dialog.findChild<T*>(name);
        if (child == nullptr)
            qFatal("no child %s", name);
        return child;
    }
    static void Type(QWidget& dialog, const char* field, const QString& text)
    {
        QWidget* widget = dialog.findChild<QWidget*>(field);
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            widget = combo->lineEdit();
        auto* edit = qobject_cast<QLineEdit*>(widget);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    static std::string Current()
    {
        Dizid::tagUserData data;
        return Users().GetCurrentUserData(data) ? data.Name : "";
    }
    void MakeUsers()
    {
        QVERIFY(Users().RegisterSuperAdmin("root", "rootpw") != nullptr);
        QVERIFY(Users().RegisterUser("op", "oppw12", Dizid::tagUserData::Operator) != nullptr);
    }

private slots:
    void init()
    {
        m_pDb = std::make_unique<DizidTest::CTestDatabase>();
        CSingleton<Dizid::CSystemCfgMgr>::Instance()->InitSystemMgr();
        Users().InitUserMgr();
    }
    void cleanup()
    {
        Users().UninitUserMgr();
        CSingleton<Dizid::CSystemCfgMgr>::Instance()->UninitSystemMgr();
        m_pDb.reset();
    }

    // First start: the registration form, its checks, then the super user logged in.
    void registersTheSuperUserOnFirstStart()
    {
        CUserLoginDialog dialog(CUserLoginDialog::LoginAtStart);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QString("Register Administrator"));
        QCOMPARE(dialog.size(), QSize(350, 240));
        QCOMPARE(Child<QPushButton>(dialog, "pLoginBtn")->text(), QString("Register"));
        QVERIFY(!Child<QComboBox>(dialog, "pUserComboBox")->isVisible());
        QVERIFY(Child<QLineEdit>(dialog, "pVerPassword")->isVisible());
        QCOMPARE(Child<QLabel>(dialog, "m_pLabelTip")->text(),
                 QString("Please create a super user for login."));

        Type(dialog, "m_pEditUserName", "admin");
        Type(dialog, "pPassword", "12345");
        Type(dialog, "pVerPassword", "12345");
        QTest::mouseClick(Child<QPushButton>(dialog, "pLoginBtn"), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QVERIFY(Users().FindUserByName("admin") == nullptr);

        Type(dialog, "pPassword", "123456");
        Type(dialog, "pVerPassword", "123456");
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Current(), std::string("admin"));
    }

    // A wrong password empties the field and keeps the dialog; the right one logs in.
    void logsInAfterAWrongPassword()
    {
        MakeUsers();
        CUserLoginDialog dialog(CUserLoginDialog::LoginAtStart);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QString("Login"));
        QCOMPARE(dialog.size(), QSize(350, 230));
        QVERIFY(!Child<QLineEdit>(dialog, "pVerPassword")->isVisible());
        QCOMPARE(Child<QComboBox>(dialog, "pUserComboBox")->count(), 2);
        QVERIFY(Child<QLineEdit>(dialog, "pPassword")->text().isEmpty()); // never loaded

        Type(dialog, "pUserComboBox", "op");
        Type(dialog, "pPassword", "wrong1");
        QTest::mouseClick(Child<QPushButton>(dialog, "pLoginBtn"), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QVERIFY(Child<QLineEdit>(dialog, "pPassword")->text().isEmpty());
        QCOMPARE(Current(), std::string("root"));

        Type(dialog, "pPassword", "oppw12");
        QTest::mouseClick(Child<QPushButton>(dialog, "pLoginBtn"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Current(), std::string("op"));
    }

    // Fields take at most 16 characters; Escape never closes.
    void limitsFieldsAndIgnoresEscape()
    {
        MakeUsers();
        CUserLoginDialog dialog(CUserLoginDialog::LoginAtStart);
        dialog.show();
        Type(dialog, "pPassword", "abcdefghijklmnopqrstuvwxyz");
        QCOMPARE(Child<QLineEdit>(dialog, "pPassword")->text(), QString("abcdefghijklmnop"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
    }

    // A close request ends the start-up dialog (rejected) but not a switch or the lock screen.
    void closeRequestsByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("closes");
        QTest::newRow("log-in") << int(CUserLoginDialog::LoginAtStart) << true;
        QTest::newRow("switch") << int(CUserLoginDialog::SwitchUser) << false;
        QTest::newRow("lock") << int(CUserLoginDialog::LockClient) << false;
    }
    void closeRequestsByType()
    {
        QFETCH(int, type);
        QFETCH(bool, closes);
        MakeUsers();
        CUserLoginDialog dialog(static_cast<CUserLoginDialog::LoginType>(type));
        dialog.show();
        dialog.close();
        QCOMPARE(dialog.isVisible(), !closes);
        if (closes)
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // The lock screen lists the current user and the super users only, and offers no way out.
    void lockScreenListsCurrentAndSuperUsers()
    {
        MakeUsers();
        QVERIFY(Users().RegisterUser("other", "other1", Dizid::tagUserData::Operator) != nullptr);
        QVERIFY(Users().Login("op", "oppw12"));
        CUserLoginDialog dialog(CUserLoginDialog::LockClient);
        dialog.show();
        auto* users = Child<QComboBox>(dialog, "pUserComboBox");
        QCOMPARE(users->count(), 2);
        QCOMPARE(users->itemText(0), QString("root"));
        QCOMPARE(users->itemText(1), QString("op"));
        QVERIFY(!users->isEditable());
        QVERIFY(!Child<QPushButton>(dialog, "pCacelBtn")->isVisible());
        QVERIFY(!Child<QCheckBox>(dialog, "m_pChkAutoLogin")->isVisible());
        QCOMPARE(dialog.size(), QSize(350, 210));
    }

    // While the lock screen waits, the window it locks shows nothing of its page; the unlock
    // (the screen closed) shows it again.
    void lockScreenCoversTheLockedWindow()
    {
        MakeUsers();
        QVERIFY(Users().Login("op", "oppw12"));
        QWidget window;
        window.resize(640, 480);
        auto* page = new QWidget(&window);
        page->setGeometry(window.rect());
        page->setAutoFillBackground(true);
        QPalette red = page->palette();
        red.setColor(QPalette::Window, Qt::red);
        page->setPalette(red);
        window.show();
        const auto redPixels = [&window]
        {
            const QImage picture = window.grab().toImage();
            int count = 0;
            for (int y = 0; y < picture.height(); y += 8)
                for (int x = 0; x < picture.width(); x += 8)
                    count += picture.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
            return count;
        };
        QVERIFY(redPixels() > 0);
        {
            CUserLoginDialog dialog(CUserLoginDialog::LockClient, page);
            dialog.show();
            QCOMPARE(redPixels(), 0);
        }
        QVERIFY(redPixels() > 0);
        // A log-in or a user switch leaves the window as it is.
        CUserLoginDialog switching(CUserLoginDialog::SwitchUser, page);
        switching.show();
        QVERIFY(redPixels() > 0);
    }

    // Ticking "Automatic Login" saves the choice and remembers the user without a password.
    void automaticLoginChoiceIsSaved()
    {
        MakeUsers();
        CUserLoginDialog dialog(CUserLoginDialog::LoginAtStart);
        dialog.show();
        Type(dialog, "pUserComboBox", "root");
        Child<QComboBox>(dialog, "pUserComboBox")->setCurrentIndex(0);
        auto* box = Child<QCheckBox>(dialog, "m_pChkAutoLogin");
        QVERIFY(box->isEnabled());
        box->setChecked(true);
        Type(dialog, "pPassword", "rootpw");
        QTest::mouseClick(Child<QPushButton>(dialog, "pLoginBtn"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        Dizid::tagSystemParamData settings;
        QVERIFY(CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemParam(settings));
        QVERIFY(settings.IsAutoLogin);
        QFile remembered(QString::fromStdString(m_pDb->File("AutoLogin.dat")));
        QVERIFY(remembered.open(QIODevice::ReadOnly));
        QVERIFY(!remembered.readAll().contains("rootpw"));

        // An operator without "Local Parameters Settings" cannot change it.
        CUserLoginDialog next(CUserLoginDialog::LoginAtStart);
        next.show();
        auto* list = Child<QComboBox>(next, "pUserComboBox");
        list->setCurrentIndex(list->findText("op"));
        QVERIFY(!Child<QCheckBox>(next, "m_pChkAutoLogin")->isEnabled());
        QVERIFY(Child<QCheckBox>(next, "m_pChkAutoLogin")->isChecked());
    }
};

DIZID_QTEST_MAIN(UserLoginDialogTest)
#include "UserLoginDialogTest.moc"
