#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSoundEffect>
#include <QStackedWidget>
#include <QTest>
#include <QThreadPool>
#include <QTimeEdit>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "OptionsTests.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "platform/MailOut/MailOut.h"
#include "platform/MailOut/SmtpTestServer.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"
#include "ui/users/options/SystemOptionWidget.h"
#include "ui/widgets/dialogs/buttons/RankButton.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/combo/PathComboBox.h"

using Dizid::tagSystemParamData;
using UsersTest::tagLogRow;

using UsersTest::Child;

namespace
{
Dizid::CSystemCfg& Settings()
{
    return *Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg();
}

Dizid::CEmailCfg& Account()
{
    return *Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetEmailCfg();
}

void Click(QWidget* dialog, const char* button)
{
    QTest::mouseClick(Child<QPushButton>(dialog, button), Qt::LeftButton);
}

void SetPath(QWidget* dialog, const char* field, const QString& path)
{
    auto* combo = Child<QComboBox>(dialog, field);
    combo->clear();
    combo->addItem(path);
}

std::unique_ptr<CSystemOptionWidget> Open(int page = 0)
{
    auto dialog = std::make_unique<CSystemOptionWidget>(nullptr);
    dialog->OnShowSystemOption(page);
    dialog->show();
    return dialog;
}

// A short silent PCM WAV file.
void WriteWav(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    const quint32 samples = 800;
    QByteArray data;
    auto u32 = [&data](quint32 v) { data.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&data](quint16 v) { data.append(reinterpret_cast<const char*>(&v), 2); };
    data.append("RIFF");
    u32(36 + samples * 2);
    data.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    data.append("data");
    u32(samples * 2);
    data.append(QByteArray(int(samples * 2), '\0'));
    file.write(data);
}

const QString kRetypePassword =
    "The SMTP server, port or user name changed, please enter the password again.";

const tagLogRow SettingsRow(uint32_t user)
{
    return {1800, "Local Parameters Settings", user};
}
} // namespace

void CSystemOptionWidgetTest::init()
{
    m_pSite = std::make_unique<UsersTest::CUserSite>();
    m_pSite->AddUser("otto", Dizid::tagUserData::Operator);
    m_pSite->LoginAs("root");
    m_timeouts.clear();
    m_syncSwitches.clear();
    m_played.clear();
    CSystemOptionWidget::Effects() = {[this](unsigned int ms) { m_timeouts.push_back(ms); },
                                      [this](bool on) { m_syncSwitches.push_back(on); },
                                      [this](const QString& path) { m_played << path; }};
}

void CSystemOptionWidgetTest::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    CSystemOptionWidget::Effects() = {};
    m_pSite.reset();
}

void CSystemOptionWidgetTest::formHasItsPagesAndHiddenControls()
{
    auto dialog = Open();
    QCOMPARE(dialog->size(), QSize(800, 600));
    QCOMPARE(dialog->GetTitle(), QString("System Option"));
    auto* list = Child<QListWidget>(dialog.get(), "m_pListWidget");
    QCOMPARE(list->count(), 4);
    const QStringList pages = {"General", "File", "Alarm Sound", "Email"};
    for (int row = 0; row < 4; ++row)
    {
        QCOMPARE(list->item(row)->text(), pages[row]);
        QVERIFY(!list->item(row)->icon().isNull());
    }
    for (const char* hidden :
         {"m_pChkAutoStart", "label_3", "m_pRankBtnPicQuality", "m_pChkEnableToolbar", "label_2",
          "m_pCmbTvwallCycleTime", "m_pCmbCOMJoystick", "m_pLabelCOMJoystick"})
        QVERIFY2(!Child<QWidget>(dialog.get(), hidden)->isVisible(), hidden);
    QVERIFY(Child<QLabel>(dialog.get(), "m_pGeneralInfoLabel")
                ->text()
                .contains("Configure general settings of Dizid"));
    QCOMPARE(Child<QComboBox>(dialog.get(), "m_pCmbDisplayScale")->count(), 3);
    auto* stack = Child<QStackedWidget>(dialog.get(), "m_pStackedWidget");
    QCOMPARE(stack->currentIndex(), 0);
    dialog->OnShowSystemOption(CSystemOptionWidget::EmailPage);
    QCOMPARE(stack->currentIndex(), 3);
    QVERIFY(!dialog->IsChanged());
}

// A stored value outside a table shows the nearest entry, counts as a change, and a save
// stores that entry (never 0: a log retention of 0 would read as "keep nothing").
void CSystemOptionWidgetTest::offTableValuesShowTheNearestEntryAndNeverSaveZero()
{
    Settings().SetLogRetentionTime(45);
    Settings().SetInstantPlaybackTime(1000);
    QVERIFY(Settings().Save());
    auto dialog = Open();
    QCOMPARE(Child<QComboBox>(dialog.get(), "m_pCmbLogRemainTime")->currentText(), QString("A Month"));
    QCOMPARE(Child<QComboBox>(dialog.get(), "m_pCmbInstantPlaybackTime")->currentText(), QString("10m"));
    QVERIFY(dialog->IsChanged());
    Click(dialog.get(), "m_pSaveBtn");
    QCOMPARE(Settings().GetData().LogRetentionTime, 30u);
    QCOMPARE(Settings().GetData().InstantPlaybackTime, 600u);
    QVERIFY(!dialog->IsChanged());
}

void CSystemOptionWidgetTest::savedValuesAreReloadedWithTheirSideEffects()
{
    auto dialog = Open();
    QSignalSpy scale(dialog.get(), &CSystemOptionWidget::SignalDisplayScaleChanged);
    Child<QComboBox>(dialog.get(), "m_pCmbDisplayScale")->setCurrentIndex(2);
    Child<QComboBox>(dialog.get(), "m_pCmbLogRemainTime")->setCurrentIndex(0);
    Child<CRankButton>(dialog.get(), "m_pRankBtnNetworkPerformance")->SetRank(2);
    Child<QCheckBox>(dialog.get(), "m_pChkAutoLogin")->setChecked(true);
    QTest::mouseClick(Child<QCheckBox>(dialog.get(), "m_pChkAutoSyncTime"), Qt::LeftButton);
    auto* syncTime = Child<QTimeEdit>(dialog.get(), "m_pEditSyncTime");
    QVERIFY(syncTime->isEnabled());
    syncTime->setTime(QTime(3, 30, 0));
    SetPath(dialog.get(), "m_pCmbMotionSound", "/opt/sounds/motion.wav");
    Child<QLineEdit>(dialog.get(), "m_pEditSmtpServer")->setText("smtp.example.test");
    Child<QLineEdit>(dialog.get(), "m_pEditSmtpPort")->setText("587");
    Child<QLineEdit>(dialog.get(), "m_pEditUserName")->setText("Jürgen 李");
    Child<QLineEdit>(dialog.get(), "m_pEditPassword")->setText("mail-pass");
    Child<QLineEdit>(dialog.get(), "m_pEditEmailTo")->setText("guard@example.test");
    QVERIFY(dialog->IsChanged());
    Click(dialog.get(), "m_pSaveBtn");

    const tagSystemParamData stored = Settings().GetData();
    QCOMPARE(int(stored.DisplayScale), 2);
    QCOMPARE(stored.LogRetentionTime, 7u);
    QCOMPARE(int(stored.NetworkPerformance), 1);
    QVERIFY(stored.IsAutoLogin && stored.IsAutoSyncTime);
    QCOMPARE(QString(stored.SyncTime), QString("03:30:00"));
    QCOMPARE(QString(stored.MotionSoundFile), QString("/opt/sounds/motion.wav"));
    const Dizid::tagEmailData account = Account().GetData();
    QCOMPARE(account.SMTPPort, quint16(587));
    QCOMPARE(QByteArray(account.SMTPUserName), QString("Jürgen 李").toUtf8());
    QCOMPARE(QString(account.SMTPPwd), QString("mail-pass"));
    QCOMPARE(scale.count(), 1);
    QCOMPARE(m_timeouts, std::vector<unsigned int>{15000});
    QCOMPARE(m_syncSwitches, std::vector<bool>{true});
    QCOMPARE(m_pSite->m_toasts,
             QStringList{"Save successful.The network performance modified, please re-preview."});
    QVERIFY(m_pSite->OperationRows() == std::vector<tagLogRow>{SettingsRow(m_pSite->Key("root"))});

    // A fresh dialog shows what was saved (the password never).
    dialog.reset();
    dialog = Open();
    QCOMPARE(Child<QComboBox>(dialog.get(), "m_pCmbDisplayScale")->currentText(), QString("16:9"));
    QCOMPARE(Child<CRankButton>(dialog.get(), "m_pRankBtnNetworkPerformance")->GetRank(), 2u);
    QCOMPARE(Child<QLineEdit>(dialog.get(), "m_pEditUserName")->text(), QString("Jürgen 李"));
    QVERIFY(Child<QLineEdit>(dialog.get(), "m_pEditPassword")->text().isEmpty());
    QCOMPARE(Child<QTimeEdit>(dialog.get(), "m_pEditSyncTime")->time(), QTime(3, 30, 0));
    QVERIFY(!dialog->IsChanged());

    // The sync time alone neither starts nor stops the synchronisation.
    Child<QTimeEdit>(dialog.get(), "m_pEditSyncTime")->setTime(QTime(4, 0, 0));
    QVERIFY(dialog->IsChanged());
    Click(dialog.get(), "m_pSaveBtn");
    QCOMPARE(QString(Settings().GetData().SyncTime), QString("04:00:00"));
    QCOMPARE(m_syncSwitches.size(), size_t(1));
}

void CSystemOptionWidgetTest::savingWithoutChangesWritesNoLogRow()
{
    auto dialog = Open();
    Click(dialog.get(), "m_pSaveBtn");
    QCOMPARE(m_pSite->m_toasts, QStringList{"Save successful."});
    QVERIFY(m_pSite->OperationRows().empty());
    QVERIFY(m_timeouts.empty());
}

void CSystemOptionWidgetTest::emailFieldChecks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    const QString port = "SMTP port No. ranges from 1 to 65535.";
    QTest::newRow("empty port") << "m_pEditSmtpPort"
                                << "" << port;
    QTest::newRow("zero port") << "m_pEditSmtpPort"
                               << "0" << port;
    QTest::newRow("port not a number") << "m_pEditSmtpPort"
                                       << "2x5" << port;
    QTest::newRow("server quote") << "m_pEditSmtpServer"
                                  << "smtp'x"
                                  << "SMTP cannot contain the following symbol (').";
    QTest::newRow("user quote") << "m_pEditUserName"
                                << "o'neil"
                                << "Name cannot contain the following symbol (').";
    QTest::newRow("password quote") << "m_pEditPassword"
                                    << "pa'ss"
                                    << "Password contain the following symbol (').";
    QTest::newRow("from quote") << "m_pEditEmailFrom"
                                << "a'b@x"
                                << "Address cannot contain the following symbol (').";
    QTest::newRow("to quote") << "m_pEditEmailTo"
                              << "a'b@x"
                              << "Address cannot contain the following symbol (').";
}

// A refused field brings the Email page up with its tip; nothing is written.
void CSystemOptionWidgetTest::emailFieldChecks()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, tip);
    auto dialog = Open();
    Child<QCheckBox>(dialog.get(), "m_pChkAutoLogin")->setChecked(true);
    Child<QLineEdit>(dialog.get(), qPrintable(field))->setText(text);
    Click(dialog.get(), "m_pSaveBtn");
    QCOMPARE(Child<QStackedWidget>(dialog.get(), "m_pStackedWidget")->currentIndex(), 3);
    QCOMPARE(CToolTip::text(), tip);
    QVERIFY(!Settings().GetData().IsAutoLogin);
    QVERIFY(m_pSite->m_toasts.isEmpty());
    QVERIFY(m_pSite->OperationRows().empty());
    CToolTip::HideTipImmediately();
}

void CSystemOptionWidgetTest::emailPasswordIsNeverShownAndEmptyKeepsIt()
{
    Account().SetSMTPPwd("stored-pass");
    Account().SetSMTPAddr("smtp.example.test");
    QVERIFY(Account().Save());
    auto dialog = Open(CSystemOptionWidget::EmailPage);
    QVERIFY(Child<QLineEdit>(dialog.get(), "m_pEditPassword")->text().isEmpty());
    QVERIFY(!dialog->IsChanged());
    Child<QLineEdit>(dialog.get(), "m_pEditEmailTo")->setText("guard@example.test");
    Click(dialog.get(), "m_pSaveBtn");
    QCOMPARE(QString(Account().GetData().EmailTo), QString("guard@example.test"));
    QCOMPARE(QString(Account().GetData().SMTPPwd), QString("stored-pass"));

    // The stored password never follows the account to another server unless typed again.
    Child<QLineEdit>(dialog.get(), "m_pEditSmtpServer")->setText("mail.example.test");
    Click(dialog.get(), "m_pSaveBtn");
    QCOMPARE(CToolTip::text(), kRetypePassword);
    CToolTip::HideTipImmediately();
    QCOMPARE(QString(Account().GetData().SMTPAddr), QString("smtp.example.test"));
    Child<QLineEdit>(dialog.get(), "m_pEditPassword")->setText("typed-pass");
    Click(dialog.get(), "m_pSaveBtn");
    QCOMPARE(QString(Account().GetData().SMTPAddr), QString("mail.example.test"));
    QCOMPARE(QString(Account().GetData().SMTPPwd), QString("typed-pass"));
    QVERIFY(Child<QLineEdit>(dialog.get(), "m_pEditPassword")->text().isEmpty());
    // The row on disk never holds the password in clear.
    const auto stored = DizidTest::QueryColumn(m_pSite->DatabasePath(), "SELECT SMTPPwd FROM TCfg_Email");
    QCOMPARE(int(stored.size()), 1);
    QVERIFY(stored[0].find("typed-pass") == std::string::npos);
}

// A write the database refuses is reported, never "Save successful."; a confirmed save on
// closing that fails keeps the dialog open.
void CSystemOptionWidgetTest::failedDatabaseWriteIsReportedAndClosingStaysOpen()
{
    DizidTest::CRecordingSink sink;
    DizidTest::RunSql(
        m_pSite->DatabasePath(),
        "CREATE TRIGGER refuse_insert BEFORE INSERT ON TCfg_SystemParam BEGIN SELECT RAISE(ABORT, "
        "'refused'); END; CREATE TRIGGER refuse_update BEFORE UPDATE ON TCfg_SystemParam BEGIN SELECT "
        "RAISE(ABORT, 'refused'); END;");
    auto dialog = Open();
    Child<QCheckBox>(dialog.get(), "m_pChkAutoLogin")->setChecked(true);
    Click(dialog.get(), "m_pSaveBtn");
    QVERIFY(!m_pSite->m_toasts.contains("Save successful."));
    QCOMPARE(m_pSite->m_rows, QStringList{"Save failed, the settings could not be written to the database."});
    QVERIFY(m_pSite->OperationRows().empty());

    const auto kept = UsersTest::AnswerQuestion(true);
    Click(dialog.get(), "m_pCloseBtn");
    QVERIFY(kept.Answered());
    QVERIFY(dialog->isVisible());

    // Declining the question closes without saving.
    const auto closed = UsersTest::AnswerQuestion(false);
    Click(dialog.get(), "m_pCloseBtn");
    QVERIFY(closed.Answered());
    QVERIFY(!dialog->isVisible());
    DizidTest::RunSql(m_pSite->DatabasePath(), "DROP TRIGGER refuse_insert; DROP TRIGGER refuse_update;");
}

// Neither settings object takes a value the database refused: the core keeps what it had (no
// pending change that a later save or the exit would write), nothing takes effect, and the
// dialog keeps the user's values for the next try.
void CSystemOptionWidgetTest::failedSaveLeavesTheCoresSettingsAsTheyWere()
{
    DizidTest::CRecordingSink sink;
    const char* refuse =
        "CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END;";
    for (const char* table : {"TCfg_SystemParam", "TCfg_Email"})
        for (const char* statement : {"INSERT", "UPDATE"})
            DizidTest::RunSql(m_pSite->DatabasePath(), QString(refuse).arg(table, statement).toStdString());
    const tagSystemParamData before = Settings().GetData();
    auto dialog = Open();
    Child<QCheckBox>(dialog.get(), "m_pChkAutoLogin")->setChecked(true);
    Child<CRankButton>(dialog.get(), "m_pRankBtnNetworkPerformance")->SetRank(1);
    Child<QComboBox>(dialog.get(), "m_pCmbDisplayScale")->setCurrentIndex(2);
    Child<QLineEdit>(dialog.get(), "m_pEditSmtpServer")->setText("smtp.example.test");
    Child<QLineEdit>(dialog.get(), "m_pEditPassword")->setText("typed-pass");
    QSignalSpy scale(dialog.get(), &CSystemOptionWidget::SignalDisplayScaleChanged);
    Click(dialog.get(), "m_pSaveBtn");

    const tagSystemParamData after = Settings().GetData();
    QCOMPARE(after.IsAutoLogin, before.IsAutoLogin);
    QCOMPARE(int(after.NetworkPerformance), int(before.NetworkPerformance));
    QCOMPARE(int(after.DisplayScale), int(before.DisplayScale));
    QVERIFY(!Settings().IsModified());
    QCOMPARE(QString(Account().GetData().SMTPAddr), QString());
    QCOMPARE(QString(Account().GetData().SMTPPwd), QString());
    QVERIFY(!Account().IsModified());
    QVERIFY(m_timeouts.empty());
    QCOMPARE(scale.count(), 0);
    QVERIFY(m_pSite->OperationRows().empty());
    QVERIFY(dialog->IsChanged());
    QCOMPARE(Child<QLineEdit>(dialog.get(), "m_pEditPassword")->text(), QString("typed-pass"));

    for (const char* table : {"TCfg_SystemParam", "TCfg_Email"})
        for (const char* statement : {"INSERT", "UPDATE"})
            DizidTest::RunSql(m_pSite->DatabasePath(),
                              QString("DROP TRIGGER refuse_%1_%2;").arg(table, statement).toStdString());
    Click(dialog.get(), "m_pSaveBtn");
    QVERIFY(Settings().GetData().IsAutoLogin);
    QCOMPARE(int(Settings().GetData().DisplayScale), 2);
    QCOMPARE(QString(Account().GetData().SMTPAddr), QString("smtp.example.test"));
    QCOMPARE(m_timeouts, std::vector<unsigned int>{30000});
    QCOMPARE(scale.count(), 1);
    QVERIFY(!dialog->IsChanged());
}

void CSystemOptionWidgetTest::folderShortOfSpaceAsksAndDeclineRestores()
{
    auto dialog = Open(CSystemOptionWidget::FilePage);
    // A relative folder has no measurable file system: refused like a full one.
    SetPath(dialog.get(), "m_pCmbVideoSavePath", "relative/video");
    Child<QCheckBox>(dialog.get(), "m_pChkResumePreview")->setChecked(true);
    QString question;
    const auto warned = UsersTest::WhenModal(
        [&question](QWidget* modal)
        {
            question = modal->metaObject()->className();
            static_cast<QDialog*>(modal)->reject();
        });
    Click(dialog.get(), "m_pSaveBtn");
    QVERIFY(warned.Answered());
    QCOMPARE(question, QString("CWarningDlg"));
    QCOMPARE(Child<QComboBox>(dialog.get(), "m_pCmbVideoSavePath")->currentText(), QString("/Share/video/"));
    QCOMPARE(QString(Settings().GetData().VideoFile), QString("/Share/video/"));
    QVERIFY(Settings().GetData().IsResumePreview);

    SetPath(dialog.get(), "m_pCmbVideoSavePath", "relative/video");
    const auto confirmed = UsersTest::AnswerQuestion(true);
    Click(dialog.get(), "m_pSaveBtn");
    QVERIFY(confirmed.Answered());
    QCOMPARE(QString(Settings().GetData().VideoFile), QString("relative/video"));
    QVERIFY(m_pSite->m_toasts.last().contains("The video file path modified, please reboot the client."));
}

void CSystemOptionWidgetTest::permissionsGateThePages()
{
    // An administrator with local parameter settings but no e-mail permission, registered
    // while the super user is logged in (an operator may not create an administrator).
    m_pSite->AddUser("ada", Dizid::tagUserData::Administrator);
    Dizid::CUser* ada = Dizid::CSingleton<Dizid::CUserMgr>::Instance()->FindUserByName("ada");
    QVERIFY(ada->SetAssignedPermises({{Dizid::tagPermissionData::PermissionTypes(401), {}}}));

    m_pSite->LoginAs("otto");
    auto dialog = Open();
    QVERIFY(!Child<QPushButton>(dialog.get(), "m_pSaveBtn")->isEnabled());
    QVERIFY(!Child<QPushButton>(dialog.get(), "m_pDefaultBtn")->isEnabled());
    QVERIFY(!Child<QWidget>(dialog.get(), "page")->isEnabled());
    dialog->OnShowSystemOption(CSystemOptionWidget::EmailPage);
    QVERIFY(!Child<QLineEdit>(dialog.get(), "m_pEditSmtpServer")->isEnabled());
    QVERIFY(!Child<QPushButton>(dialog.get(), "pTestEmailBtn")->isEnabled());

    m_pSite->LoginAs("ada");
    dialog = Open(CSystemOptionWidget::EmailPage);
    QVERIFY(Child<QPushButton>(dialog.get(), "m_pSaveBtn")->isEnabled());
    QVERIFY(Child<QLineEdit>(dialog.get(), "m_pEditSmtpServer")->isEnabled());
    QVERIFY(!Child<QPushButton>(dialog.get(), "pTestEmailBtn")->isEnabled());
}

void CSystemOptionWidgetTest::resetToDefaults()
{
    // Factory settings and no account: nothing to do, nothing shown or written.
    auto dialog = Open();
    Click(dialog.get(), "m_pDefaultBtn");
    QVERIFY(m_pSite->m_toasts.isEmpty());
    QVERIFY(m_pSite->OperationRows().empty());

    // Factory settings with a stored account: the account goes.
    Account().SetSMTPAddr("smtp.example.test");
    Account().SetSMTPPort(465);
    QVERIFY(Account().Save());
    dialog = Open();
    Click(dialog.get(), "m_pDefaultBtn");
    QCOMPARE(Child<QLineEdit>(dialog.get(), "m_pEditSmtpServer")->text(), QString());
    QCOMPARE(Child<QLineEdit>(dialog.get(), "m_pEditSmtpPort")->text(), QString("25"));
    QCOMPARE(m_pSite->m_toasts, QStringList{"System configuration restore the default configuration."});
    QCOMPARE(m_pSite->OperationRows().size(), size_t(1));
    QCOMPARE(DizidTest::QueryColumn(m_pSite->DatabasePath(), "SELECT COUNT(*) FROM TCfg_Email"),
             std::vector<std::string>{"0"});

    // Customised settings: every side effect of what changed.
    Settings().SetNetworkPerformance(tagSystemParamData::PicQualityType(2));
    Settings().SetVideoFile("/srv/video/");
    Settings().SetIsAutoSyncTime(true);
    Settings().SetDisplayScale(tagSystemParamData::DisplayScales(1));
    QVERIFY(Settings().Save());
    m_pSite->m_toasts.clear();
    dialog = Open();
    QSignalSpy scale(dialog.get(), &CSystemOptionWidget::SignalDisplayScaleChanged);
    Click(dialog.get(), "m_pDefaultBtn");
    QVERIFY(Settings().IsDefault());
    QCOMPARE(int(Settings().GetData().NetworkPerformance), 0);
    QCOMPARE(m_timeouts, std::vector<unsigned int>{3000});
    QCOMPARE(m_syncSwitches, std::vector<bool>{false});
    QCOMPARE(scale.count(), 1);
    QCOMPARE(
        m_pSite->m_toasts,
        QStringList{
            "System configuration restore the default configuration.The video file path modified, please "
            "reboot the client.The network performance modified, please re-preview."});
    QCOMPARE(Child<CRankButton>(dialog.get(), "m_pRankBtnNetworkPerformance")->GetRank(), 3u);
    QCOMPARE(m_pSite->OperationRows().size(), size_t(2));
}

// Stored settings differ from the factory row while the controls already show the factory
// values: the reset still applies the new time-out and writes its row.
void CSystemOptionWidgetTest::resetAppliesEffectsWhenControlsShowFactoryValues()
{
    Settings().SetNetworkPerformance(tagSystemParamData::PicQualityType(1));
    QVERIFY(Settings().Save());
    auto dialog = Open();
    Child<CRankButton>(dialog.get(), "m_pRankBtnNetworkPerformance")->SetRank(3);
    QVERIFY(dialog->IsChanged()); // the controls differ from the stored row, not from the factory one
    Click(dialog.get(), "m_pDefaultBtn");
    QCOMPARE(m_timeouts, std::vector<unsigned int>{3000});
    QVERIFY(m_pSite->OperationRows() == std::vector<tagLogRow>{SettingsRow(m_pSite->Key("root"))});
}

// A reset the database refuses (the settings row, or the stored account) is reported, never
// announced as done: the settings stay customised when their row was kept, and only a reset
// that took place takes effect and is logged.
void CSystemOptionWidgetTest::resetRefusedByTheDatabaseIsReported()
{
    DizidTest::CRecordingSink sink;
    for (const bool settingsRefused : {true, false})
    {
        Settings().SetNetworkPerformance(tagSystemParamData::PicQualityType(1));
        QVERIFY(Settings().Save());
        Account().SetSMTPAddr("smtp.example.test");
        QVERIFY(Account().Save());
        const char* table = settingsRefused ? "TCfg_SystemParam" : "TCfg_Email";
        DizidTest::RunSql(m_pSite->DatabasePath(), std::string("CREATE TRIGGER refuse BEFORE DELETE ON ") +
                                                       table + " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
        m_pSite->m_rows.clear();
        m_timeouts.clear();
        const size_t logRows = m_pSite->OperationRows().size();
        auto dialog = Open();
        Click(dialog.get(), "m_pDefaultBtn");
        DizidTest::RunSql(m_pSite->DatabasePath(), "DROP TRIGGER refuse;");
        QVERIFY2(m_pSite->m_toasts.filter("System configuration restore").isEmpty(),
                 qPrintable(m_pSite->m_toasts.join("|")));
        QCOMPARE(
            m_pSite->m_rows,
            QStringList{"Restore failed, the default configuration could not be written to the database."});
        QCOMPARE(Settings().IsDefault(), !settingsRefused);
        QCOMPARE(m_timeouts, settingsRefused ? std::vector<unsigned int>{} : std::vector<unsigned int>{3000});
        QCOMPARE(m_pSite->OperationRows().size(), logRows + (settingsRefused ? 0 : 1));
    }
}

void CSystemOptionWidgetTest::soundPreview()
{
    DizidTest::CTempDir folder;
    const QString absolute = QString::fromStdString(folder.Path()) + "/motion.wav";
    WriteWav(absolute);
    const QString relativeName = "dizid-options-test-sound.wav";
    const QString inProgramFolder = QCoreApplication::applicationDirPath() + "/" + relativeName;
    WriteWav(inProgramFolder);
    auto dialog = Open(CSystemOptionWidget::AlarmSoundPage);
    SetPath(dialog.get(), "m_pCmbMotionSound", absolute);
    Click(dialog.get(), "pBtnMotion");
    SetPath(dialog.get(), "m_pCmbAlarmInputSound", relativeName);
    Click(dialog.get(), "pBtnAlarm");
    QFile::remove(inProgramFolder);
    QCOMPARE(m_played, (QStringList{absolute, inProgramFolder}));
    Click(dialog.get(), "pBtnAlarm");
    Click(dialog.get(), "pBtnDevice"); // empty field
    const QString missing = "Local Parameters Settings File does not exist.";
    QCOMPARE(m_pSite->m_rows, (QStringList{missing, missing}));
    QCOMPARE(m_played.size(), 2);
}

// The real sound effect where the machine has no sound device: no crash, no notice.
void CSystemOptionWidgetTest::soundPreviewWithoutASoundDevice()
{
    CSystemOptionWidget::Effects().playSound = nullptr;
    DizidTest::CTempDir folder;
    const QString path = QString::fromStdString(folder.Path()) + "/video.wav";
    WriteWav(path);
    auto dialog = Open(CSystemOptionWidget::AlarmSoundPage);
    SetPath(dialog.get(), "m_pCmbVideoAbnormalSound", path);
    Click(dialog.get(), "pBtnVideo");
    auto* effect = dialog->findChild<QSoundEffect*>();
    QVERIFY(effect != nullptr);
    QCOMPARE(effect->source(), QUrl::fromLocalFile(path));
    QTRY_VERIFY(effect->status() == QSoundEffect::Ready || effect->status() == QSoundEffect::Error);
    Click(dialog.get(), "pBtnVideo");
    QVERIFY(m_pSite->m_rows.isEmpty());
}

// The test mail goes out with the account as typed; nothing is saved or logged.
void CSystemOptionWidgetTest::testEmailUsesTheTypedAccount()
{
    DizidTest::CSmtpTestServer server("starttls");
    QVERIFY2(server.Port() != 0, server.Failure().c_str());
    MailOut_SetCAFile(server.CaFile().c_str());
    auto dialog = Open(CSystemOptionWidget::EmailPage);
    QSignalSpy finished(dialog.get(), &CSystemOptionWidget::SignalTestEmailFinished);
    auto* port = Child<QLineEdit>(dialog.get(), "m_pEditSmtpPort");
    port->clear();
    Click(dialog.get(), "pTestEmailBtn");
    QCOMPARE(CToolTip::text(), QString("SMTP port No. ranges from 1 to 65535."));
    QCOMPARE(finished.count(), 0);

    Child<QLineEdit>(dialog.get(), "m_pEditSmtpServer")->setText("127.0.0.1");
    port->setText(QString::number(server.Port()));
    Child<QLineEdit>(dialog.get(), "m_pEditUserName")->setText("sender-account");
    Child<QLineEdit>(dialog.get(), "m_pEditPassword")->setText("s3cret-pass");
    Child<QLineEdit>(dialog.get(), "m_pEditEmailFrom")->setText("from@example.test");
    Child<QLineEdit>(dialog.get(), "m_pEditEmailTo")->setText("to@example.test");
    const bool changedBefore = dialog->IsChanged();
    Click(dialog.get(), "pTestEmailBtn");
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.first().first().toBool(), true);
    QVERIFY(server.HasMessage(0));
    QCOMPARE(server.Received(0, "subject"), std::string("Email Test"));
    QVERIFY(m_pSite->m_toasts.contains("Email test send successful."));
    QCOMPARE(dialog->IsChanged(), changedBefore);
    QCOMPARE(QString(Account().GetData().SMTPAddr), QString());
    QVERIFY(m_pSite->OperationRows().empty());

    // A wrong password: the catalogue's send failure, as a notice with an event row.
    Child<QLineEdit>(dialog.get(), "m_pEditPassword")->setText("wrong-pass");
    Click(dialog.get(), "pTestEmailBtn");
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.last().first().toBool(), false);
    QCOMPARE(m_pSite->m_rows.size(), 1);
    // The test server holds back its answer to a refused log-in until the client gives up.
    QCOMPARE(m_pSite->m_rows.first(), QString("Local Parameters Settings Error code is 3. Send email failed. "
                                              "The SMTP server stopped answering."));
    MailOut_SetCAFile(nullptr);
}

namespace
{
// A loopback port that refuses connections (bound, not listening) or takes them and never
// answers (listening, never accepted: the kernel completes the handshake).
class CLoopbackPort
{
public:
    explicit CLoopbackPort(bool listening) : m_socket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
            (!listening || ::listen(m_socket, 4) == 0))
            m_port = ntohs(address.sin_port);
    }
    ~CLoopbackPort() { ::close(m_socket); }
    CLoopbackPort(const CLoopbackPort&) = delete;
    CLoopbackPort& operator=(const CLoopbackPort&) = delete;
    unsigned short Port() const { return m_port; }

private:
    int m_socket;
    unsigned short m_port = 0;
};
} // namespace

void CSystemOptionWidgetTest::testEmailSaysWhyItFailed_data()
{
    QTest::addColumn<bool>("listening");
    QTest::addColumn<QString>("reason");
    QTest::newRow("refused") << false << "The SMTP server refused the connection or could not be reached.";
    QTest::newRow("silent") << true << "The SMTP server took the connection but did not answer.";
}

// A failed test mail says whether the server refused or kept silent, and while it waits the page
// says that it is trying.
void CSystemOptionWidgetTest::testEmailSaysWhyItFailed()
{
    QFETCH(bool, listening);
    QFETCH(QString, reason);
    const CLoopbackPort server(listening);
    QVERIFY(server.Port() != 0);
    MailOut_SetConnectTimeout(2);
    auto dialog = Open(CSystemOptionWidget::EmailPage);
    QSignalSpy finished(dialog.get(), &CSystemOptionWidget::SignalTestEmailFinished);
    Child<QLineEdit>(dialog.get(), "m_pEditSmtpServer")->setText("127.0.0.1");
    Child<QLineEdit>(dialog.get(), "m_pEditSmtpPort")->setText(QString::number(server.Port()));
    Child<QLineEdit>(dialog.get(), "m_pEditEmailFrom")->setText("from@example.test");
    Child<QLineEdit>(dialog.get(), "m_pEditEmailTo")->setText("to@example.test");
    auto* info = Child<QLabel>(dialog.get(), "m_pEmailInfoLabel");
    Click(dialog.get(), "pTestEmailBtn");
    QVERIFY2(info->text().contains("Sending the test email through 127.0.0.1"), qPrintable(info->text()));
    QVERIFY(finished.wait(20000));
    MailOut_SetConnectTimeout(0);
    QCOMPARE(finished.first().first().toBool(), false);
    QVERIFY(!info->text().contains("Sending"));
    QCOMPARE(m_pSite->m_rows,
             QStringList{"Local Parameters Settings Error code is 3. Send email failed. " + reason});
}

// A test mail is tried only with what a mail needs, and never carries the stored password to
// another server, port or account.  Every address is a loopback one, should a check let it go.
void CSystemOptionWidgetTest::testEmailChecksTheFieldsFirst()
{
    Account().SetSMTPAddr("127.0.0.1");
    Account().SetSMTPUserName("sender-account");
    Account().SetSMTPPwd("stored-pass");
    Account().SetEmailFrom("from@example.test");
    Account().SetEmailTo("to@example.test");
    QVERIFY(Account().Save());
    const struct
    {
        const char* field;
        const char* text;
        QString tip;
    } cases[] = {
        {"m_pEditSmtpServer", "", "The SMTP server cannot be empty."},
        {"m_pEditEmailFrom", " ", "The sender cannot be empty."},
        {"m_pEditEmailTo", "", "The receiver cannot be empty."},
        {"m_pEditSmtpServer", "127.0.0.2", kRetypePassword},
        {"m_pEditSmtpPort", "2525", kRetypePassword},
        {"m_pEditUserName", "another-account", kRetypePassword},
    };
    for (const auto& c : cases)
    {
        auto dialog = Open(CSystemOptionWidget::EmailPage);
        Child<QLineEdit>(dialog.get(), c.field)->setText(c.text);
        Click(dialog.get(), "pTestEmailBtn");
        QCOMPARE(CToolTip::text(), c.tip);
        CToolTip::HideTipImmediately();
        // A mail on its way holds the button until it ends.
        QVERIFY2(Child<QPushButton>(dialog.get(), "pTestEmailBtn")->isEnabled(), c.field);
    }
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QVERIFY(m_pSite->m_rows.isEmpty());
    QVERIFY(m_pSite->m_toasts.isEmpty());
}

void CSystemOptionWidgetTest::keysNeitherSaveNorClose()
{
    auto dialog = Open();
    Child<QCheckBox>(dialog.get(), "m_pChkAutoLogin")->setChecked(true);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(dialog.get(), key);
    QVERIFY(dialog->isVisible());
    QVERIFY(!Settings().GetData().IsAutoLogin);
    QVERIFY(m_pSite->m_toasts.isEmpty());
}
