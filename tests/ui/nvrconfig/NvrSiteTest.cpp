// The NVR configuration dialog against the device simulator's capability site: every page of
// nvr202 loads, a Save without an edit sends no write, edits reach the device's state folder and
// a refused record is named, a found record file plays in the remote play window, an account
// without the search rights is told so by the NVR's name, refused reboots and resets are
// reported, and a disk format ends as the device says.
#include "NvrLobby.h"
#include "ProfileLoader.h"
#include "RecordingPlan.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/ConfigSite.h"
#include "support/DevSimProcess.h"
#include "support/DialogDriver.h"
#include "support/PageSnapshot.h"
#include "support/Pump.h"
#include "support/QuestionDriver.h"
#include "support/RecordDrift.h"
#include "support/TestDatabase.h"
#include "support/UiThreadWatch.h"
#include "support/UserChange.h"
#include "support/WaitFor.h"
#include "ui/cameraconfig/StreamCfgCopy.h"
#include "ui/configkit/DeviceLogin.h"
#include "ui/models/ModelManager.h"
#include "ui/netdialogs/DDNSSettings.h"
#include "ui/netdialogs/NTPSettings.h"
#include "ui/netdialogs/NetAdvanceSettings.h"
#include "ui/nvrconfig/NVRChannel.h"
#include "ui/nvrconfig/NVRConfig.h"
#include "ui/nvrconfig/NvrConfigForms.h"
#include "ui/remotedevice/RemoteUser.h"
#include "ui/remotedevice/players/RemotePlayWnd.h"
#include "ui/timewidgets/schedule/ScheduleWidget.h"
#include "ui/widgets/controls/Progress.h"
#include "ui_DlgAdvanceSettings.h"
#include "ui_DlgDDNSSettings.h"
#include "ui_DlgNTPSettings.h"
#include "ui_RemoteUser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "support/QtTestMain.h"

using Dizid::Test::CDevSimProcess;

namespace
{
// The dialog opened on a logged-in device as the client's list would open it, its notices kept.
struct tagSiteDialog
{
    tagSiteDialog(int login, const QString& device, const QString& user,
                  tagNvrActions actions = tagNvrActions::Device())
        : dialog(nullptr, tagConfigSdk::Device(), std::move(actions)),
          notices(&dialog, &CNVRConfig::SignalNotice)
    {
        dialog.m_iUserID = login;
        dialog.SetIdentity({device, user});
        opened = dialog.ShowDeviceInfo();
        dialog.show();
    }
    DizidUiForMac::tagNvrConfigForms& Ui() { return *dialog.Form(); }
    QString LastNotice() const { return notices.isEmpty() ? QString() : notices.last().at(0).toString(); }

    CNVRConfig dialog;
    QSignalSpy notices;
    bool opened = false;
};
// A line field of the dialog the button opens, as text: changed between first and second and
// confirmed, or read and the dialog closed.
template <class Dialog, class Field>
QString FieldInDialog(QAbstractButton* button, Field field, const QString& first, const QString& second,
                      bool change)
{
    QString text;
    const auto answer = DizidTest::OnDialog<Dialog>(
        [&](Dialog* shown)
        {
            QLineEdit* line = field(*shown->Form());
            if (change)
                line->setText(line->text() == first ? second : first);
            text = line->text();
            if (change)
                QTest::keyClick(shown, Qt::Key_Return);
            else
                shown->reject();
        });
    QTest::mouseClick(button, Qt::LeftButton);
    return answer.Answered() ? text : QString("(no dialog)");
}
} // namespace

class CNvrSiteTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pagesLoadAndAnUneditedSaveWritesNothing_data();
    void pagesLoadAndAnUneditedSaveWritesNothing();
    void foundFilePlays();
    void searchesNeedTheirRights();
    void editsReachTheDeviceAndARefusalIsNamed();
    void refusedRebootAndResetAreReported_data();
    void refusedRebootAndResetAreReported();
    void formatEndsAsTheDeviceSays();
    void channelsAndSchedulesReachTheDevice();
    void networkSettingsAndUsersReachTheDevice();
    void fileSearchesListWhatTheDeviceRecorded_data();
    void fileSearchesListWhatTheDeviceRecorded();
    void aBusyFileSearchShowsItsProgressAndEnds();
    void logSearchMergesNormalAndSmartEntries();
    void anUnreadPageShowsNoValuesAndIsNotSaved_data();
    void anEditSavedFromAnotherPageIsWrittenOnce_data();
    void anEditSavedFromAnotherPageIsWrittenOnce();
    void anUnreadPageShowsNoValuesAndIsNotSaved();
    void everyPageShowsTheSameAfterItsSettingsAreReadAgain_data();
    void everyPageShowsTheSameAfterItsSettingsAreReadAgain();
    void cancelOnEveryQuestionKeepsTheDialogAndItsEdits_data();
    void cancelOnEveryQuestionKeepsTheDialogAndItsEdits();
    void everyPageFollowsTheNvrThroughEveryReturn_data();
    void everyPageFollowsTheNvrThroughEveryReturn();
    void oneFieldChangedWritesEveryOtherAsRead();

private:
    // The device's account of that name, an operator, made when it has none.
    void EnsureOperator(const std::string& device, const char* name);
    // Every page shown in turn: its snapshot, or "not read" when the page says so.
    static std::vector<QStringList> EveryPage(CNVRConfig& dialog);
    // The NVR logged in again after its restart, once its links are gone.
    int LoginAfterRestart(const std::string& device);
    // The dialog on a new log-in of the account (password "<device>-<user>"); null when the
    // log-in fails or the dialog does not open.
    std::unique_ptr<tagSiteDialog> OpenDialog(const std::string& device, const std::string& user,
                                              tagNvrActions actions = tagNvrActions::Device());
    // Save pressed with nothing changed since the last save: it says so and writes nothing.
    void SaveWritesNothing(tagSiteDialog& site, const char* device) const;
    // The set commands the device took since the last look, in order.
    QStringList WrittenCommands(const char* device) const;
    // The same as "<command> <channel>".
    QStringList WrittenWrites(const char* device) const;
    // The record the device keeps for the command on channel 0; empty when none was written.
    template <class Record>
    bool StoredRecord(const char* device, unsigned int getCommand, Record& record) const;
    // The record as the device answers it now; zeroed when the read fails.
    template <class Record>
    static Record DeviceRecord(int login, unsigned int getCommand, int channel);
    // The file, log and picture searches the device holds open.
    int OpenSearches(const char* device) const;
    std::unique_ptr<DizidTest::CConfigSite> m_pSite;
    CDevSimProcess* m_pSim = nullptr;
};

void CNvrSiteTest::initTestCase()
{
    m_pSite = std::make_unique<DizidTest::CConfigSite>();
    std::string error;
    QVERIFY2(m_pSite->Start(error), error.c_str());
    m_pSim = &m_pSite->Sim();
}

void CNvrSiteTest::cleanupTestCase()
{
    m_pSim = nullptr;
    m_pSite.reset();
}

std::unique_ptr<tagSiteDialog> CNvrSiteTest::OpenDialog(const std::string& device, const std::string& user,
                                                        tagNvrActions actions)
{
    const int login = m_pSite->Login(device, user, device + "-" + user);
    if (login < 0)
        return nullptr;
    auto site = std::make_unique<tagSiteDialog>(login, QString::fromStdString(device),
                                                QString::fromStdString(user), std::move(actions));
    return site->opened ? std::move(site) : nullptr;
}

// Each device of the kinds the dialog tells apart: every page loads, and a Save without an edit
// sends no write.
void CNvrSiteTest::pagesLoadAndAnUneditedSaveWritesNothing_data()
{
    QTest::addColumn<QString>("device");
    QTest::newRow("nvr202") << "nvr202";
    QTest::newRow("nvr200") << "nvr200";
    QTest::newRow("dvr2301") << "dvr2301";
}

void CNvrSiteTest::pagesLoadAndAnUneditedSaveWritesNothing()
{
    QFETCH(QString, device);
    const std::string name = device.toStdString();
    const auto siteOpened = OpenDialog(name, "admin");
    QVERIFY(siteOpened != nullptr);
    tagSiteDialog& site = *siteOpened;
    for (int page = 0; page < CNVRConfig::PageCount; ++page)
    {
        site.Ui().m_pListWidget->setCurrentRow(page);
        QVERIFY(site.dialog.IsPageLoaded(page));
    }
    if (device.startsWith("nvr"))
    {
        QVERIFY(site.Ui().m_pDigitalView->count() > 0);
        QVERIFY(site.Ui().m_pDigitalAddBtn->isEnabled());
    }
    QVERIFY(site.Ui().m_pHDDTreeView->rowCount() > 0);
    m_pSim->Command("cfgwrites " + name);
    site.dialog.ClickSaveBtn();
    QCOMPARE(WrittenCommands(name.c_str()), QStringList());
    QCOMPARE(site.LastNotice(), QString("Nothing to save: no setting was changed."));
}

// A search of the last two hours of the first camera lists files; its View cell plays the file
// through the simulator.
void CNvrSiteTest::foundFilePlays()
{
    const auto siteOpened = OpenDialog("nvr202", "admin");
    QVERIFY(siteOpened != nullptr);
    tagSiteDialog& site = *siteOpened;
    DizidUiForMac::tagNvrConfigForms& ui = site.Ui();
    ui.m_pListWidget->setCurrentRow(CNVRConfig::Files);
    QVERIFY(ui.m_pcomboBoxChannel->count() > 0);
    const QDateTime now = QDateTime::currentDateTime();
    ui.m_pFileStartDateTimeEdit->setDateTime(now.addSecs(-7200));
    ui.m_pFileStopDateTimeEdit->setDateTime(now);
    QTest::mouseClick(ui.m_pFileSearchBtn, Qt::LeftButton);
    QTableWidget* files = ui.m_pFileTableView;
    QTRY_VERIFY_WITH_TIMEOUT(files->rowCount() > 0 || !site.notices.isEmpty(), 10000);
    QVERIFY2(files->rowCount() > 0, qPrintable(site.LastNotice() + QStringLiteral(" channel ") +
                                               ui.m_pcomboBoxChannel->currentText()));
    QCOMPARE(site.dialog.LastFileChannel(), ui.m_pcomboBoxChannel->currentData().toInt() + 1);
    // The simulator's files are named and lie in the span searched for.
    for (int row = 0; row < files->rowCount(); ++row)
    {
        const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
        const QDateTime start = QDateTime::fromString(files->item(row, 3)->text(), format);
        const QDateTime stop = QDateTime::fromString(files->item(row, 4)->text(), format);
        QVERIFY(!files->item(row, 1)->text().isEmpty());
        QVERIFY2(start.isValid() && stop >= now.addSecs(-7201) && start <= now.addSecs(1),
                 qPrintable(files->item(row, 3)->text() + " - " + files->item(row, 4)->text()));
    }
    files->scrollToTop();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                      files->visualRect(files->model()->index(0, 6)).center());
    CRemotePlayWnd* player = site.dialog.PlayWindow();
    QVERIFY(player != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(player->IsPlaying(), 10000);
    player->OnStopPlay();
    QVERIFY(!player->IsPlaying());
}

// The viewer account of dvr194 holds the preview alone: both searches are refused as a missing
// privilege, named by the device.
void CNvrSiteTest::searchesNeedTheirRights()
{
    const auto siteOpened = OpenDialog("dvr194", "viewer");
    QVERIFY(siteOpened != nullptr);
    tagSiteDialog& site = *siteOpened;
    DizidUiForMac::tagNvrConfigForms& ui = site.Ui();
    ui.m_pListWidget->setCurrentRow(CNVRConfig::Files);
    QTest::mouseClick(ui.m_pFileSearchBtn, Qt::LeftButton);
    QTRY_VERIFY(!site.notices.isEmpty());
    QCOMPARE(site.LastNotice(), QString("dvr194 No privilege to query files."));
    QCOMPARE(site.dialog.LastFileChannel(), -1);
    ui.m_pListWidget->setCurrentRow(CNVRConfig::Log);
    QString refusal;
    const auto box = DizidTest::OnDialog<CWarningDlg>(
        [&refusal](CWarningDlg* shown)
        {
            for (const QLabel* label : shown->findChildren<QLabel*>())
                refusal += label->text();
            shown->reject();
        });
    QTest::mouseClick(ui.m_pLogSearchBtn, Qt::LeftButton);
    QVERIFY(box.Answered());
    QVERIFY2(refusal.contains(QStringLiteral("No query log privilege.")), qPrintable(refusal));
}

void CNvrSiteTest::SaveWritesNothing(tagSiteDialog& site, const char* device) const
{
    site.dialog.ClickSaveBtn();
    QCOMPARE(site.LastNotice(), QString("Nothing to save: no setting was changed."));
    QCOMPARE(WrittenCommands(device), QStringList());
}

QStringList CNvrSiteTest::WrittenCommands(const char* device) const
{
    QStringList commands;
    for (const QString& write : WrittenWrites(device))
        commands << write.section(' ', 0, 0);
    return commands;
}

QStringList CNvrSiteTest::WrittenWrites(const char* device) const
{
    const QStringList lines =
        QString::fromStdString(m_pSim->Command(std::string("cfgwrites ") + device)).split('\n');
    QStringList writes;
    for (const QString& line : lines)
    {
        if (!line.startsWith("ok"))
            writes << line;
    }
    return writes;
}

template <class Record>
bool CNvrSiteTest::StoredRecord(const char* device, unsigned int getCommand, Record& record) const
{
    const std::string path = m_pSim->StateDir() + "/" + device + "/" + std::to_string(getCommand) + "_0.rec";
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() != sizeof(Record))
        return false;
    std::memcpy(&record, bytes.data(), sizeof(Record));
    return true;
}

// A new name, port, exception action and account: with the network write refused the notice
// names the NVR and the Network item, and the other records are on the device (the account's
// password as typed); once the refusal is lifted the next Save writes the network record, and
// the changed port asks for a reboot; a Save after that writes nothing.
void CNvrSiteTest::editsReachTheDeviceAndARefusalIsNamed()
{
    const auto siteOpened = OpenDialog("nvr202", "admin");
    QVERIFY(siteOpened != nullptr);
    tagSiteDialog& site = *siteOpened;
    DizidUiForMac::tagNvrConfigForms& ui = site.Ui();
    ui.m_pListWidget->setCurrentRow(CNVRConfig::General);
    ui.m_plineEdit_DeviceName->setText("Depot NVR");
    ui.m_pListWidget->setCurrentRow(CNVRConfig::Network);
    const int port = ui.m_plineEdit_DevicePort->text().toInt() + 1;
    ui.m_plineEdit_DevicePort->setText(QString::number(port));
    ui.m_pListWidget->setCurrentRow(CNVRConfig::Exception);
    const int exceptionType = ui.m_pcomboBox_ExceptionType->currentData().toInt();
    const bool audio = !ui.m_pExceptioncheckBox_Audio->isChecked();
    ui.m_pExceptioncheckBox_Audio->setChecked(audio);
    ui.m_pListWidget->setCurrentRow(CNVRConfig::User);
    {
        const auto add = DizidTest::OnDialog<CRemoteUser>(
            [](CRemoteUser* user)
            {
                user->Form()->m_pUserName->setText("guard");
                user->Form()->m_pPassword->setText("Guard2026");
                user->Form()->m_pVerifyPassword->setText("Guard2026");
                QTest::keyClick(user, Qt::Key_Return);
            });
        QTest::mouseClick(ui.m_pUserAddBtn, Qt::LeftButton);
        QVERIFY(add.Answered());
    }

    QCOMPARE(m_pSim->Command("deny nvr202 1001 2"), std::string("ok"));
    m_pSim->Command("cfgwrites nvr202");
    {
        // The new account binds nothing and the changed port did not reach the device: no reboot
        // is offered.
        const auto none = DizidTest::AnswerQuestion(false);
        site.dialog.ClickSaveBtn();
        QVERIFY(!none.Answered());
    }
    QCOMPARE(site.LastNotice(), QString("nvr202 Save failed! Error item:Network "));
    DEZ_DEVICECFG_V40 device{};
    QVERIFY(StoredRecord("nvr202", DEZ_GET_DEVICECFG_V40, device));
    QCOMPARE(QByteArray(device.devName, int(strnlen(device.devName, sizeof(device.devName)))),
             QByteArray("Depot NVR"));
    DEZ_EXCEPTION_V30 exceptions{};
    QVERIFY(StoredRecord("nvr202", DEZ_GET_EXCEPTIONCFG_V30, exceptions));
    QCOMPARE((exceptions.handles[exceptionType].excActions & DEZ_EXC_AUDIO_WARNING) != 0, audio);
    DEZ_NETCFG_V30 network{};
    QVERIFY(!StoredRecord("nvr202", DEZ_GET_NETCFG_V30, network));
    // The refused write was tried, in its place among the others.
    QCOMPARE(WrittenCommands("nvr202"), QStringList({"1101", "1001", "1007", "1035"}));
    QCOMPARE(m_pSim->Command("userpass nvr202 guard Guard2026"), std::string("ok match"));

    QCOMPARE(m_pSim->Command("deny nvr202 1001 off"), std::string("ok"));
    {
        const auto declined = DizidTest::AnswerQuestion(false);
        site.dialog.ClickSaveBtn();
        QVERIFY(declined.Answered());
    }
    QVERIFY(StoredRecord("nvr202", DEZ_GET_NETCFG_V30, network));
    QCOMPARE(int(network.netPort), port);
    QCOMPARE(WrittenCommands("nvr202"), QStringList({"1001"}));

    SaveWritesNothing(site, "nvr202");
}

// The device's refusal as the NVR's answer: 2 and 13 are a missing privilege, others a failure.
void CNvrSiteTest::refusedRebootAndResetAreReported_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("notice");
    QTest::newRow("reboot, 2") << "reboot" << 2 << "nvr200 No privilege to reboot NVR.";
    QTest::newRow("reboot, 13") << "reboot" << 13 << "nvr200 No privilege to reboot NVR.";
    QTest::newRow("reboot, 23") << "reboot" << 23 << "nvr200 Reboot failed!";
    QTest::newRow("reset, 2") << "reset" << 2 << "nvr200 No privilege to resume factory settings!";
    QTest::newRow("reset, 13") << "reset" << 13 << "nvr200 No privilege to resume factory settings!";
    QTest::newRow("reset, 23") << "reset" << 23 << "nvr200 Resume factory default failed!";
}

void CNvrSiteTest::refusedRebootAndResetAreReported()
{
    QFETCH(QString, action);
    QFETCH(int, error);
    QFETCH(QString, notice);
    const auto siteOpened = OpenDialog("nvr200", "admin");
    QVERIFY(siteOpened != nullptr);
    tagSiteDialog& site = *siteOpened;
    const std::string deny = "deny nvr200 " + action.toStdString() + " ";
    QCOMPARE(m_pSim->Command(deny + std::to_string(error)), std::string("ok"));
    {
        // The reset question takes only a click on Confirm.
        const auto confirmed = DizidTest::OnDialog<CWarningDlg>(
            [](CWarningDlg* question)
            { question->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click(); });
        QTest::mouseClick(action == "reboot" ? site.Ui().m_pRebootBtn : site.Ui().m_pDefaultBtn,
                          Qt::LeftButton);
        QVERIFY(confirmed.Answered());
    }
    m_pSim->Command(deny + "off");
    QCOMPARE(site.notices.size(), 1);
    QCOMPARE(site.LastNotice(), notice);
}

// dvr194's two disks: the second ends abnormally, so the notice names it and no reboot is
// offered; a device that stops answering ends the run as failed too; an account that may not
// change parameters is not offered Format, the reason as its tip.
void CNvrSiteTest::formatEndsAsTheDeviceSays()
{
    const auto siteOpened = OpenDialog("dvr194", "admin");
    QVERIFY(siteOpened != nullptr);
    tagSiteDialog& site = *siteOpened;
    site.dialog.SetFormatPollMilliseconds(100);
    DizidUiForMac::tagNvrConfigForms& ui = site.Ui();
    ui.m_pListWidget->setCurrentRow(CNVRConfig::HDD);
    QTableWidget* disks = ui.m_pHDDTreeView;
    QCOMPARE(disks->rowCount(), 2);
    const auto formatAll = [&]
    {
        for (int row = 0; row < disks->rowCount(); ++row)
            disks->item(row, 0)->setCheckState(Qt::Checked);
        const auto confirmed = DizidTest::AnswerQuestion(true);
        QTest::mouseClick(ui.m_pHDDFromatBtn, Qt::LeftButton);
        return confirmed.Answered();
    };

    QCOMPARE(m_pSim->Command("format dvr194 normal"), std::string("ok"));
    QVERIFY(formatAll());
    // The first disk's format took its end when it started: the second one's ends abnormally.
    QTRY_COMPARE_WITH_TIMEOUT(ui.m_pLabelFormatHDDNo->text(), QString("Formatting HDD 1"), 10000);
    QCOMPARE(m_pSim->Command("format dvr194 abnormal"), std::string("ok"));
    QTRY_VERIFY_WITH_TIMEOUT(!site.notices.isEmpty(), 20000);
    QCOMPARE(site.LastNotice(), QString("dvr194 Hard disk 2  HDD formatting failed!"));
    QVERIFY(site.dialog.isEnabled());

    QCOMPARE(m_pSim->Command("format dvr194 silent"), std::string("ok"));
    QVERIFY(formatAll());
    QTRY_COMPARE_WITH_TIMEOUT(site.notices.size(), 2, 30000);
    QCOMPARE(site.LastNotice(), QString("dvr194 Hard disk 1 Hard disk 2  HDD formatting failed!"));
    QCOMPARE(m_pSim->Command("format dvr194 normal"), std::string("ok"));

    const auto refusedOpened = OpenDialog("dvr194", "viewer");
    QVERIFY(refusedOpened != nullptr);
    tagSiteDialog& refused = *refusedOpened;
    refused.Ui().m_pListWidget->setCurrentRow(CNVRConfig::HDD);
    QTableWidget* shown = refused.Ui().m_pHDDTreeView;
    QCOMPARE(shown->rowCount(), 2);
    for (int row = 0; row < shown->rowCount(); ++row)
        shown->item(row, 0)->setCheckState(Qt::Checked);
    // Format is not offered to it, the reason as the key's tip: nothing is asked or started.
    QVERIFY(!refused.Ui().m_pHDDFromatBtn->isEnabled());
    QCOMPARE(refused.Ui().m_pHDDFromatBtn->toolTip(),
             QString("dvr194 The device account viewer may not change parameters."));
    {
        const auto confirmed = DizidTest::AnswerQuestion(true);
        QTest::mouseClick(refused.Ui().m_pHDDFromatBtn, Qt::LeftButton);
        QVERIFY(!confirmed.Answered());
    }
    QVERIFY(refused.notices.isEmpty());
    QVERIFY(refused.dialog.isEnabled());
}

template <class Record>
Record CNvrSiteTest::DeviceRecord(int login, unsigned int getCommand, int channel)
{
    Record record;
    std::memset(&record, 0, sizeof(record));
    if (!DizidTest::OffUiThread(
            [&] { return DEZ_GetDVRConfig(login, getCommand, channel, &record, sizeof(record), nullptr); }))
        std::memset(&record, 0, sizeof(record));
    return record;
}

int CNvrSiteTest::OpenSearches(const char* device) const
{
    const std::string answer = m_pSim->Command(std::string("searches ") + device);
    return answer.rfind("ok ", 0) == 0 ? std::stoi(answer.substr(3)) : -1;
}

namespace
{
QString FieldText(const char* field, size_t size)
{
    return QString::fromLatin1(field, int(strnlen(field, size)));
}

bool SameBytes(const void* first, const void* second, size_t size)
{
    return std::memcmp(first, second, size) == 0;
}

// The week the schedule editor is given: Monday 08:00-12:00, event recording.
ScheduleWeek EditedWeek()
{
    ScheduleWeek week;
    week[0] = {{QTime(8, 0), QTime(12, 0), ScheduleTimeItem::Event}};
    return week;
}

int RowOfText(QTableWidget* table, const QString& text)
{
    for (int row = 0; row < table->rowCount(); ++row)
    {
        if (table->item(row, 0) != nullptr && table->item(row, 0)->text() == text)
            return row;
    }
    return -1;
}

QTreeWidgetItem* PermissionRow(QTreeWidget* tree, int code)
{
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
    {
        if (tree->topLevelItem(row)->data(0, Qt::UserRole).toInt() == code)
            return tree->topLevelItem(row);
    }
    return nullptr;
}
} // namespace

// nvr202 drops its second IP channel and takes the camera of a group, and one channel's edited
// schedule is copied to two others: the device holds exactly those changes, every other source
// entry, header and schedule as it was, and a second Save writes nothing.
void CNvrSiteTest::channelsAndSchedulesReachTheDevice()
{
    const NvrTest::tagLobby lobby(70, 1);
    QTRY_COMPARE(NvrTest::tagLobby::ShownCameras(), 1);
    const auto siteOpened = OpenDialog("nvr202", "admin");
    QVERIFY(siteOpened != nullptr);
    tagSiteDialog& site = *siteOpened;
    const int login = site.dialog.m_iUserID;
    const auto channelsBefore = DeviceRecord<tagDEZ_IPPARACFG_V40>(login, DEZ_GET_IPPARACFG_V40, 0);
    DizidUiForMac::tagNvrConfigForms& ui = site.Ui();
    ui.m_pListWidget->setCurrentRow(CNVRConfig::Schedule);
    ui.m_pListWidget->setCurrentRow(CNVRConfig::Channels);
    QListWidget* channels = ui.m_pDigitalView;
    const int listed = channels->count();
    QVERIFY(listed >= 3);
    channels->setCurrentRow(1);
    const int removed = channels->currentItem()->data(Qt::UserRole).toInt();
    {
        const auto confirmed = DizidTest::AnswerQuestion(true);
        QTest::mouseClick(ui.m_pDigitalRemBtn, Qt::LeftButton);
        QVERIFY(confirmed.Answered());
    }
    QCOMPARE(channels->count(), listed - 1);
    {
        const auto add = DizidTest::OnDialog<CNVRChannel>(
            [](CNVRChannel* dialog)
            {
                dialog->OnBtnSelectAllClick();
                dialog->SlotSettings();
            });
        QTest::mouseClick(ui.m_pDigitalAddBtn, Qt::LeftButton);
        QVERIFY(add.Answered());
    }
    QCOMPARE(channels->count(), listed);
    const int added = channels->currentItem()->data(Qt::UserRole).toInt();

    ui.m_pListWidget->setCurrentRow(CNVRConfig::Schedule);
    QComboBox* cameras = ui.m_pComboBoxChannel;
    QVERIFY(cameras->count() >= 4);
    cameras->setCurrentIndex(0);
    const int edited = cameras->currentData().toInt() + 1;
    {
        const auto editor = DizidTest::OnDialog<ScheduleWidget>(
            [](ScheduleWidget* dialog)
            {
                dialog->SetRecordParameters(EditedWeek());
                dialog->accept();
            });
        site.dialog.OnShowRecordTempNVR();
        QVERIFY(editor.Answered());
    }
    std::vector<int> copiedTo;
    {
        const auto copy = DizidTest::OnDialog<CStreamCfgCopy>(
            [&copiedTo](CStreamCfgCopy* dialog)
            {
                for (const int row : {0, 2})
                    dialog->SetRowChecked(row, true);
                for (const int value : dialog->Chosen())
                    copiedTo.push_back(value + 1);
                QTest::keyClick(dialog, Qt::Key_Return);
            });
        QTest::mouseClick(ui.m_pbtnScheduleCopy, Qt::LeftButton);
        QVERIFY(copy.Answered());
    }
    QCOMPARE(copiedTo.size(), size_t(2));
    const int untouched = cameras->itemData(2).toInt() + 1; // row 1 of the copy dialog
    const auto untouchedBefore = DeviceRecord<DEZ_RECORD_V30>(login, DEZ_GET_RECORDCFG_V30, untouched);

    m_pSim->Command("cfgwrites nvr202");
    site.dialog.ClickSaveBtn();
    QCOMPARE(site.LastNotice(), QString("Save successful."));
    std::vector<int> scheduled = {edited, copiedTo[0], copiedTo[1]};
    std::sort(scheduled.begin(), scheduled.end());
    QStringList expected = {QString("%1 0").arg(DEZ_SET_IPPARACFG_V40)};
    for (const int channel : scheduled)
        expected << QString("%1 %2").arg(DEZ_SET_RECORDCFG_V30).arg(channel);
    QCOMPARE(WrittenWrites("nvr202"), expected);

    const auto channelsAfter = DeviceRecord<tagDEZ_IPPARACFG_V40>(login, DEZ_GET_IPPARACFG_V40, 0);
    QVERIFY(SameBytes(&channelsAfter, &channelsBefore, offsetof(tagDEZ_IPPARACFG_V40, ipDevices)));
    for (int entry = 0; entry < DEZ_MAX_CHANNELS; ++entry)
    {
        if (entry != removed && entry != added)
            QVERIFY2(SameBytes(&channelsAfter.ipChanSources[entry], &channelsBefore.ipChanSources[entry],
                               sizeof(DEZ_STREAM_MODE)),
                     qPrintable(QString("entry %1").arg(entry)));
    }
    if (removed != added)
        QCOMPARE(int(channelsAfter.ipChanSources[removed].direct.srcDevIndex), 0);
    const DEZ_SOURCE_DIRECT& source = channelsAfter.ipChanSources[added].direct;
    QCOMPARE(int(channelsAfter.ipChanSources[added].srcKind), 0);
    QCOMPARE(int(source.srcDevChannel), 1);
    QVERIFY(source.srcDevIndex >= 1 && source.srcDevIndex <= DEZ_MAX_IP_DEVICES);
    const DEZ_IPDEVINFO& camera = channelsAfter.ipDevices[source.srcDevIndex - 1];
    QCOMPARE(FieldText(camera.ipDevAddress.ipv4, sizeof(camera.ipDevAddress.ipv4)),
             QString::fromStdString(NvrTest::tagLobby::Address(70)));
    QCOMPARE(int(camera.ipDevPort), 8000);
    QCOMPARE(int(camera.ipDevEnable), 1);

    for (const int channel : scheduled)
    {
        const auto schedule = DeviceRecord<DEZ_RECORD_V30>(login, DEZ_GET_RECORDCFG_V30, channel);
        QCOMPARE(schedule.recordEnabled, 1u);
        QCOMPARE(int(schedule.days[0].allDay), 0);
        QCOMPARE(std::vector<int>({schedule.segments[0][0].startHour, schedule.segments[0][0].stopHour,
                                   schedule.segments[0][0].segmentType}),
                 std::vector<int>({8, 12, 3}));
        QCOMPARE(int(schedule.segments[0][1].stopHour), 0);
    }
    const auto untouchedAfter = DeviceRecord<DEZ_RECORD_V30>(login, DEZ_GET_RECORDCFG_V30, untouched);
    QVERIFY(SameBytes(&untouchedAfter, &untouchedBefore, sizeof(DEZ_RECORD_V30)));

    site.dialog.ClickSaveBtn();
    QCOMPARE(site.LastNotice(), QString("Nothing to save: no setting was changed."));
    QCOMPARE(WrittenWrites("nvr202"), QStringList());
}

// nvr200's address, port, NTP, DDNS and advanced settings, and an account added with a right,
// then modified, then removed: each Save writes only its records, the device answers the values
// given, the account's password is the one typed, and a last Save writes nothing.
void CNvrSiteTest::networkSettingsAndUsersReachTheDevice()
{
    const auto siteOpened = OpenDialog("nvr200", "admin");
    QVERIFY(siteOpened != nullptr);
    tagSiteDialog& site = *siteOpened;
    const int login = site.dialog.m_iUserID;
    DizidUiForMac::tagNvrConfigForms& ui = site.Ui();
    ui.m_pListWidget->setCurrentRow(CNVRConfig::Network);
    ui.m_plineEdit_IPAddress->setText("127.0.0.66");
    const int port = ui.m_plineEdit_DevicePort->text().toInt() + 1;
    ui.m_plineEdit_DevicePort->setText(QString::number(port));
    {
        const auto ntp = DizidTest::OnDialog<CNTPSettings>(
            [](CNTPSettings* dialog)
            {
                dialog->Form()->m_plineEdit_Server->setText("time.example");
                dialog->Form()->m_plineEdit_Time->setText("90");
                QTest::keyClick(dialog, Qt::Key_Return);
            });
        QTest::mouseClick(ui.pNTPBtn, Qt::LeftButton);
        QVERIFY(ntp.Answered());
    }
    int ddnsType = -1;
    {
        const auto ddns = DizidTest::OnDialog<CDDNSSettings>(
            [&ddnsType](CDDNSSettings* dialog)
            {
                DizidUiForMac::Ui_DlgDDNSSettings& form = *dialog->Form();
                form.m_pcheckBox_EnableDDNS->setChecked(true);
                form.m_pcomboBox_Protocol->setCurrentIndex(1);
                ddnsType = form.m_pcomboBox_Protocol->currentData().toInt();
                form.m_plineEdit_ServerName->setText("members.example");
                form.m_plineEdit_Domain->setText("depot.example");
                form.m_plineEdit_UserName->setText("depot");
                form.m_plineEdit_Password->setText("fresh");
                form.m_plineEdit_ConfirmPassword->setText("fresh");
                QTest::keyClick(dialog, Qt::Key_Return);
            });
        QTest::mouseClick(ui.pDDNSBtn, Qt::LeftButton);
        QVERIFY(ddns.Answered());
    }
    {
        const auto advanced = DizidTest::OnDialog<CNetAdvanceSettings>(
            [](CNetAdvanceSettings* dialog)
            {
                dialog->Form()->m_plineEdit_DNS1->setText("127.0.0.53");
                QTest::keyClick(dialog, Qt::Key_Return);
            });
        QTest::mouseClick(ui.pAdvanceBtn, Qt::LeftButton);
        QVERIFY(advanced.Answered());
    }
    ui.m_pListWidget->setCurrentRow(CNVRConfig::User);
    const int grant = 13;
    {
        const auto add = DizidTest::OnDialog<CRemoteUser>(
            [grant](CRemoteUser* user)
            {
                user->Form()->m_pUserName->setText("porter");
                user->Form()->m_pPassword->setText("Porter2026");
                user->Form()->m_pVerifyPassword->setText("Porter2026");
                if (QTreeWidgetItem* right = PermissionRow(user->Form()->m_pLeftTreeView, grant))
                    right->setCheckState(0, Qt::Checked);
                QTest::keyClick(user, Qt::Key_Return);
            });
        QTest::mouseClick(ui.m_pUserAddBtn, Qt::LeftButton);
        QVERIFY(add.Answered());
    }

    m_pSim->Command("cfgwrites nvr200");
    {
        const auto declined = DizidTest::AnswerQuestion(false); // the port needs a reboot
        site.dialog.ClickSaveBtn();
        QVERIFY(declined.Answered());
    }
    QCOMPARE(WrittenCommands("nvr200"),
             QStringList({QString::number(DEZ_SET_NETCFG_V30), QString::number(DEZ_SET_NTPCFG),
                          QString::number(DEZ_SET_DDNSCFG_V30), QString::number(DEZ_SET_USERCFG_V30)}));
    const auto net = DeviceRecord<DEZ_NETCFG_V30>(login, DEZ_GET_NETCFG_V30, -1);
    QCOMPARE(FieldText(net.netIpAddress.ipv4, sizeof(net.netIpAddress.ipv4)), QString("127.0.0.66"));
    QCOMPARE(int(net.netPort), port);
    QCOMPARE(FieldText(net.netDns1.ipv4, sizeof(net.netDns1.ipv4)), QString("127.0.0.53"));
    const auto ntp = DeviceRecord<DEZ_NTPPARA>(login, DEZ_GET_NTPCFG, -1);
    QCOMPARE(FieldText(ntp.server, sizeof(ntp.server)), QString("time.example"));
    QCOMPARE(int(ntp.intervalMinutes), 90);
    const auto ddns = DeviceRecord<DEZ_DDNSPARA_V30>(login, DEZ_GET_DDNSCFG_V30, -1);
    QVERIFY(ddnsType >= 0);
    QCOMPARE(int(ddns.ddnsType), ddnsType);
    const auto& entry = ddns.ddnsEntries[ddnsType];
    QCOMPARE(FieldText(entry.ddnsServer, sizeof(entry.ddnsServer)), QString("members.example"));
    QCOMPARE(FieldText(entry.ddnsDomain, sizeof(entry.ddnsDomain)), QString("depot.example"));
    QCOMPARE(FieldText(entry.ddnsUserName, sizeof(entry.ddnsUserName)), QString("depot"));
    QCOMPARE(entry.ddnsPassword[0], '\0'); // never answered
    const auto userEntry = [login]
    {
        const auto users = DeviceRecord<DEZ_USER_V30>(login, DEZ_GET_USERCFG_V30, -1);
        for (const DEZ_USER_INFO_V30& user : users.users)
        {
            if (FieldText(user.name, sizeof(user.name)) == "porter")
                return std::make_pair(true, user);
        }
        return std::make_pair(false, DEZ_USER_INFO_V30{});
    };
    QVERIFY(userEntry().first);
    QVERIFY(userEntry().second.remoteRights[3] != 0);
    QCOMPARE(m_pSim->Command("userpass nvr200 porter Porter2026"), std::string("ok match"));

    QTableWidget* accounts = ui.m_pUserTreeView;
    accounts->setCurrentCell(RowOfText(accounts, "porter"), 0);
    {
        const auto modify = DizidTest::OnDialog<CRemoteUser>(
            [grant](CRemoteUser* user)
            {
                if (QTreeWidgetItem* right = PermissionRow(user->Form()->m_pLeftTreeView, grant))
                    right->setCheckState(0, Qt::Unchecked);
                QTest::keyClick(user, Qt::Key_Return);
            });
        QTest::mouseClick(ui.m_pUserModifyBtn, Qt::LeftButton);
        QVERIFY(modify.Answered());
    }
    site.dialog.ClickSaveBtn();
    QCOMPARE(site.LastNotice(), QString("Save successful."));
    QCOMPARE(WrittenCommands("nvr200"), QStringList({QString::number(DEZ_SET_USERCFG_V30)}));
    QCOMPARE(int(userEntry().second.remoteRights[3]), 0);
    QCOMPARE(m_pSim->Command("userpass nvr200 porter Porter2026"), std::string("ok match"));

    accounts->setCurrentCell(RowOfText(accounts, "porter"), 0);
    {
        const auto confirmed = DizidTest::AnswerQuestion(true);
        QTest::mouseClick(ui.m_pUserRemoveBtn, Qt::LeftButton);
        QVERIFY(confirmed.Answered());
    }
    QCOMPARE(RowOfText(accounts, "porter"), -1);
    site.dialog.ClickSaveBtn();
    QCOMPARE(WrittenCommands("nvr200"), QStringList({QString::number(DEZ_SET_USERCFG_V30)}));
    QVERIFY(!userEntry().first);

    SaveWritesNothing(site, "nvr200");
}

// Searches of nvr202's first channel over windows its recording plan fills with exactly that
// many files: all of them listed in pages and counted, none found said once, every search
// closed.  A device that repeats its list without end is stopped at its most answers: each file
// is listed once, and the end says the device repeated itself, not that files were left out.
void CNvrSiteTest::fileSearchesListWhatTheDeviceRecorded_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("endless");
    QTest::newRow("none") << 0 << false;
    QTest::newRow("50") << 50 << false;
    QTest::newRow("51") << 51 << false;
    QTest::newRow("120") << 120 << false;
    QTest::newRow("7 repeated without end") << 7 << true;
    QTest::newRow("120 repeated without end") << 120 << true;
}

void CNvrSiteTest::fileSearchesListWhatTheDeviceRecorded()
{
    QFETCH(int, count);
    QFETCH(bool, endless);
    DevSim::tagSiteProfile profile;
    std::string error;
    QVERIFY2(
        DevSim::CProfileLoader::LoadFile(CDevSimProcess::ProfilePath("capability-site.xml"), profile, error),
        error.c_str());
    const auto device =
        std::find_if(profile.devices.begin(), profile.devices.end(),
                     [](const DevSim::tagDeviceProfile& one) { return one.name == "nvr202"; });
    QVERIFY(device != profile.devices.end());
    const auto siteOpened = OpenDialog("nvr202", "admin");
    QVERIFY(siteOpened != nullptr);
    tagSiteDialog& site = *siteOpened;
    DizidUiForMac::tagNvrConfigForms& ui = site.Ui();
    ui.m_pListWidget->setCurrentRow(CNVRConfig::Files);
    QVERIFY(ui.m_pcomboBoxChannel->count() > 0);
    ui.m_pcomboBoxChannel->setCurrentIndex(0);
    const uint32_t channel = ui.m_pcomboBoxChannel->currentData().toUInt() + 1;

    // From inside the first recording to inside the count-th: exactly count of them overlap.
    const int64_t now = std::time(nullptr);
    const DevSim::CRecordingPlan plan = DevSim::CRecordingPlan::ForDevice(*device);
    const std::vector<DevSim::tagPlanSegment> days =
        plan.Segments(channel, now - 10 * 86400, now - 3600, now);
    QVERIFY(days.size() > 121);
    int64_t from = now - 60 * 86400; // before the disks reach: nothing
    int64_t to = from + 3600;
    if (count > 0)
    {
        from = days[0].begin + 1;
        to = days[size_t(count) - 1].end - 1;
    }
    QCOMPARE(int(plan.Segments(channel, from, to, now).size()), count);
    ui.m_pFileStartDateTimeEdit->setDateTime(QDateTime::fromSecsSinceEpoch(from));
    ui.m_pFileStopDateTimeEdit->setDateTime(QDateTime::fromSecsSinceEpoch(to));
    if (endless)
        QCOMPARE(m_pSim->Command("search nvr202 endless"), std::string("ok"));
    QTest::mouseClick(ui.m_pFileSearchBtn, Qt::LeftButton);
    if (endless)
        QCOMPARE(m_pSim->Command("search nvr202 normal"), std::string("ok"));
    QTableWidget* files = ui.m_pFileTableView;
    auto* worker = site.dialog.findChild<RemoteFileSearchThread*>();
    QVERIFY(worker != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!worker->isRunning(), 20000);
    QTRY_COMPARE(site.notices.size(), 1);
    QCOMPARE(files->rowCount(), count);
    if (count == 0)
        QCOMPARE(site.LastNotice(), QString("No file found!"));
    else
    {
        QCOMPARE(files->item(count - 1, 0)->text(), QString::number(count));
        QCOMPARE(files->item(0, 1)->text(), QString::fromStdString(days[0].name));
        QCOMPARE(files->item(count - 1, 1)->text(), QString::fromStdString(days[size_t(count) - 1].name));
        QSet<QString> names;
        for (int row = 0; row < count; ++row)
            names.insert(files->item(row, 1)->text());
        QCOMPARE(int(names.size()), count);
        QCOMPARE(site.LastNotice(),
                 endless ? QString("Record files found: %1. The NVR gave them again and again up to its "
                                   "limit of 4000 answers to one search; the list holds every file it gave.")
                               .arg(count)
                         : QString("Record files found: %1.").arg(count));
    }
    QCOMPARE(OpenSearches("nvr202"), 0);
}

// While the device answers every ask "busy" the search shows its progress, as the log search
// does: its Cancel ends the search at once and closes it on the device, and so does closing the
// dialog from under it.
void CNvrSiteTest::aBusyFileSearchShowsItsProgressAndEnds()
{
    const auto siteOpened = OpenDialog("nvr202", "admin");
    QVERIFY(siteOpened != nullptr);
    tagSiteDialog& site = *siteOpened;
    DizidUiForMac::tagNvrConfigForms& ui = site.Ui();
    ui.m_pListWidget->setCurrentRow(CNVRConfig::Files);
    QCOMPARE(m_pSim->Command("search nvr202 busy"), std::string("ok"));
    QCOMPARE(OpenSearches("nvr202"), 0);
    auto* worker = site.dialog.findChild<RemoteFileSearchThread*>();
    QVERIFY(worker != nullptr);
    for (const bool close : {false, true})
    {
        bool running = false;
        int open = -1;
        QString said;
        const auto progress = DizidTest::OnDialog<CProgress>(
            [&](CProgress* shown)
            {
                for (const QLabel* label : shown->findChildren<QLabel*>())
                    said += label->text();
                running = worker->isRunning();
                open = OpenSearches("nvr202");
                if (close)
                    site.dialog.OnClose();
                else
                    shown->reject(); // its Cancel
            });
        QTest::mouseClick(ui.m_pFileSearchBtn, Qt::LeftButton);
        QVERIFY2(progress.Answered(), close ? "closed" : "cancelled");
        QVERIFY(running);
        QVERIFY2(said.contains(QStringLiteral("Searching the NVR for record files")), qPrintable(said));
        QCOMPARE(open, 1);
        QVERIFY(!worker->isRunning());
        QCOMPARE(OpenSearches("nvr202"), 0);
        QCOMPARE(site.dialog.LastFileChannel(), ui.m_pcomboBoxChannel->currentData().toInt() + 1);
        QCOMPARE(site.dialog.isVisible(), !close);
    }
    QCOMPARE(m_pSim->Command("search nvr202 normal"), std::string("ok"));
    QCOMPARE(ui.m_pFileTableView->rowCount(), 0);
    QVERIFY(site.notices.isEmpty());
}

// The device log of nvr202 with entries of its own and the SMART entries of its disk: one search
// lists both, oldest first, and both searches are closed.
void CNvrSiteTest::logSearchMergesNormalAndSmartEntries()
{
    QCOMPARE(m_pSim->Command("devlog nvr202 120"), std::string("ok"));
    const auto siteOpened = OpenDialog("nvr202", "admin");
    QVERIFY(siteOpened != nullptr);
    tagSiteDialog& site = *siteOpened;
    DizidUiForMac::tagNvrConfigForms& ui = site.Ui();
    ui.m_pListWidget->setCurrentRow(CNVRConfig::Log);
    const QStringList counts = QString::fromStdString(m_pSim->Command("devlog nvr202")).split(' ');
    QCOMPARE(counts.size(), 3);
    const int ordinary = counts[1].toInt();
    const int smart = counts[2].toInt();
    QVERIFY(ordinary >= 120);
    QVERIFY(smart > 0);
    QTest::mouseClick(ui.m_pLogSearchBtn, Qt::LeftButton);
    QTableWidget* rows = ui.m_pLogTreeView;
    QTRY_COMPARE_WITH_TIMEOUT(rows->rowCount(), ordinary + smart, 20000);
    auto* worker = site.dialog.findChild<RemoteLogSearchThread*>();
    QVERIFY(worker != nullptr);
    QTRY_VERIFY(!worker->isRunning());
    QCOMPARE(rows->rowCount(), ordinary + smart);
    for (int row = 1; row < rows->rowCount(); ++row)
        QVERIFY2(rows->item(row - 1, 1)->text() <= rows->item(row, 1)->text(),
                 qPrintable(QString::number(row)));
    QCOMPARE(rows->item(rows->rowCount() - 1, 0)->text(), QString::number(ordinary + smart));
    QCOMPARE(OpenSearches("nvr202"), 0);
    QVERIFY(site.notices.isEmpty());
}

// A page whose own record the device refuses or leaves unanswered says so, offers no value as if
// read, and a Save names it as not saved and writes nothing for it; once the device answers, the
// next visit reads the page and a Save succeeds without a write.
void CNvrSiteTest::anUnreadPageShowsNoValuesAndIsNotSaved_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("lift");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("item");
    QTest::newRow("refused") << int(CNVRConfig::Network) << "deny nvr202 1000 23"
                             << "deny nvr202 1000 off"
                             << "Not read from the device: Network. Device doesn't support this function."
                             << "Network ";
    // Held longer than the time-out the site sets (3 s): the read times out.
    QTest::newRow("stalled")
        << int(CNVRConfig::Exception) << "stall nvr202 60000"
        << "stall nvr202 0"
        << "Not read from the device: Exception. Due to a busy device or network, response "
           "to the request timeout."
        << "Exception ";
}

void CNvrSiteTest::anUnreadPageShowsNoValuesAndIsNotSaved()
{
    QFETCH(int, page);
    QFETCH(QString, fault);
    QFETCH(QString, lift);
    QFETCH(QString, notice);
    QFETCH(QString, item);
    const auto siteOpened = OpenDialog("nvr202", "admin");
    QVERIFY(siteOpened != nullptr);
    tagSiteDialog& site = *siteOpened;
    DizidUiForMac::tagNvrConfigForms& ui = site.Ui();
    QCOMPARE(m_pSim->Command(fault.toStdString()), std::string("ok"));
    ui.m_pListWidget->setCurrentRow(page);
    QCOMPARE(m_pSim->Command(lift.toStdString()), std::string("ok"));
    QCOMPARE(site.dialog.ReadFailureText(page), notice);
    // Nothing shown as the device's: no address, port or mask, no action ticked.
    if (page == CNVRConfig::Network)
    {
        for (QLineEdit* edit : {ui.m_plineEdit_IPAddress, ui.m_plineEdit_DevicePort, ui.m_plineEdit_Mask,
                                ui.m_plineEdit_Gateway, ui.m_plineEdit_MAC})
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName() + ": " + edit->text()));
        QVERIFY(!ui.m_plineEdit_IPAddress->isEnabled());
    }
    if (page == CNVRConfig::Exception)
    {
        QVERIFY(!ui.m_pExceptioncheckBox_Audio->isChecked() &&
                !ui.m_pExceptioncheckBox_Upcenter->isChecked());
        QVERIFY(!ui.groupBox_Handle->isEnabled());
    }
    m_pSim->Command("cfgwrites nvr202");
    site.dialog.ClickSaveBtn();
    QCOMPARE(site.LastNotice(), "nvr202 Save failed! Error item:" + item);
    QCOMPARE(WrittenCommands("nvr202"), QStringList());

    ui.m_pListWidget->setCurrentRow(CNVRConfig::General);
    ui.m_pListWidget->setCurrentRow(page);
    QCOMPARE(site.dialog.ReadFailureText(page), QString());
    if (page == CNVRConfig::Network)
    {
        QVERIFY(ui.m_plineEdit_IPAddress->isEnabled());
        QVERIFY(!ui.m_plineEdit_IPAddress->text().isEmpty());
        QVERIFY(ui.m_plineEdit_DevicePort->text().toInt() > 0);
    }
    QVERIFY(page != CNVRConfig::Exception || ui.groupBox_Handle->isEnabled());
    SaveWritesNothing(site, "nvr202");
}

// One field changed on a page, Save pressed while the Log page shows: that page's record alone is
// written, once; the dialog opened again shows the change, and its Save writes nothing.
void CNvrSiteTest::anEditSavedFromAnotherPageIsWrittenOnce_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("part"); // a dialog of the page, or none
    QTest::addColumn<QString>("written");
    QTest::newRow("General") << int(CNVRConfig::General) << ""
                             << "1101";
    QTest::newRow("Network") << int(CNVRConfig::Network) << ""
                             << "1001";
    QTest::newRow("Network's NTP") << int(CNVRConfig::Network) << "ntp"
                                   << "225";
    QTest::newRow("Network's advanced part") << int(CNVRConfig::Network) << "advanced"
                                             << "1001";
    QTest::newRow("Network's DDNS") << int(CNVRConfig::Network) << "ddns"
                                    << "1011";
    QTest::newRow("Exception") << int(CNVRConfig::Exception) << ""
                               << "1035";
}

void CNvrSiteTest::anEditSavedFromAnotherPageIsWrittenOnce()
{
    QFETCH(int, page);
    QFETCH(QString, part);
    QFETCH(QString, written);
    // The page's one field, as text: changed from what the device gave, or read back.
    const auto field = [page, part](DizidUiForMac::tagNvrConfigForms& ui, bool change)
    {
        if (part == "ntp")
            return FieldInDialog<CNTPSettings>(
                ui.pNTPBtn, [](DizidUiForMac::Ui_DlgNTPSettings& form) { return form.m_plineEdit_Time; },
                "90", "95", change);
        if (part == "ddns")
            return FieldInDialog<CDDNSSettings>(
                ui.pDDNSBtn,
                [](DizidUiForMac::Ui_DlgDDNSSettings& form) { return form.m_plineEdit_ServerName; },
                "a.example", "b.example", change);
        if (part == "advanced")
            return FieldInDialog<CNetAdvanceSettings>(
                ui.pAdvanceBtn,
                [](DizidUiForMac::Ui_DlgAdvanceSettings& form) { return form.m_plineEdit_DNS1; }, "8.8.8.8",
                "8.8.4.4", change);
        if (page == CNVRConfig::General)
        {
            if (change)
                ui.m_plineEdit_DeviceName->setText(ui.m_plineEdit_DeviceName->text() == "Yard" ? "Gate"
                                                                                               : "Yard");
            return ui.m_plineEdit_DeviceName->text();
        }
        if (page == CNVRConfig::Network)
        {
            if (change)
                ui.m_plineEdit_DevicePort->setText(ui.m_plineEdit_DevicePort->text() == "8001" ? "8002"
                                                                                               : "8001");
            return ui.m_plineEdit_DevicePort->text();
        }
        if (change)
            ui.m_pExceptioncheckBox_Audio->setChecked(!ui.m_pExceptioncheckBox_Audio->isChecked());
        return QString::number(ui.m_pExceptioncheckBox_Audio->isChecked());
    };
    QString changed;
    {
        const auto siteOpened = OpenDialog("nvr202", "admin");
        QVERIFY(siteOpened != nullptr);
        tagSiteDialog& site = *siteOpened;
        site.Ui().m_pListWidget->setCurrentRow(page);
        changed = field(site.Ui(), true);
        // The page's entry is marked changed until the save.
        QVERIFY(site.Ui().m_pListWidget->item(page)->text().endsWith(" *"));
        site.Ui().m_pListWidget->setCurrentRow(CNVRConfig::Log);
        m_pSim->Command("cfgwrites nvr202");
        const auto reboot = DizidTest::AnswerQuestion(false); // a new port offers a reboot: later
        site.dialog.ClickSaveBtn();
        QCOMPARE(WrittenCommands("nvr202"), QStringList({written}));
        QVERIFY(!site.LastNotice().contains("failed"));
        QVERIFY(!site.Ui().m_pListWidget->item(page)->text().endsWith(" *"));
    }
    const auto againOpened = OpenDialog("nvr202", "admin");
    QVERIFY(againOpened != nullptr);
    tagSiteDialog& again = *againOpened;
    again.Ui().m_pListWidget->setCurrentRow(page);
    QCOMPARE(field(again.Ui(), false), changed);
    again.Ui().m_pListWidget->setCurrentRow(CNVRConfig::Status);
    SaveWritesNothing(again, "nvr202");
}

void CNvrSiteTest::everyPageShowsTheSameAfterItsSettingsAreReadAgain_data()
{
    QTest::addColumn<QString>("device");
    for (const char* device : {"nvr202", "nvr200", "nvr199", "dvr2301"})
        QTest::newRow(device) << device;
}

// Every page shown, the settings read again as after a factory reset (which reaches no device
// here: the device stays as it is), and every page shown again: each shows what it showed the
// first time (rows, items, values, states) and each action stays connected once.
void CNvrSiteTest::everyPageShowsTheSameAfterItsSettingsAreReadAgain()
{
    QFETCH(QString, device);
    tagNvrActions actions = tagNvrActions::Device();
    actions.reset = [](int) { return true; };
    const auto siteOpened = OpenDialog(device.toStdString(), "admin", actions);
    QVERIFY(siteOpened != nullptr);
    tagSiteDialog& site = *siteOpened;
    std::vector<QStringList> first;
    for (int page = 0; page < CNVRConfig::PageCount; ++page)
    {
        site.Ui().m_pListWidget->setCurrentRow(page);
        QVERIFY(site.dialog.IsPageLoaded(page));
        first.push_back(DizidTest::PageSnapshot(site.dialog.PageWidget(page)));
    }
    DizidTest::CDialogAnswer reboot;
    const auto reset = DizidTest::OnDialog<CWarningDlg>(
        [&](CWarningDlg* question)
        {
            reboot = DizidTest::AnswerQuestion(false);
            question->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
        });
    QTest::mouseClick(site.Ui().m_pDefaultBtn, Qt::LeftButton);
    QVERIFY(reset.Answered());
    QVERIFY(reboot.Answered());
    QStringList differences;
    for (int page = 0; page < CNVRConfig::PageCount; ++page)
    {
        site.Ui().m_pListWidget->setCurrentRow(page);
        QStringList difference;
        DizidTest::PumpUntil(
            [&]
            {
                difference = DizidTest::SnapshotDifference(
                    first[size_t(page)], DizidTest::PageSnapshot(site.dialog.PageWidget(page)));
                return difference.isEmpty();
            },
            std::chrono::seconds(3));
        if (!difference.isEmpty())
            differences << QStringLiteral("page %1:").arg(page) << difference;
    }
    for (const QString& line : differences)
        qInfo().noquote() << line;
    QVERIFY2(differences.isEmpty(), "a page shows otherwise when shown again (the lines above)");
}

namespace
{
struct tagNvrRoundTrip
{
    int page;
    const char* what;
    std::function<void(DizidUiForMac::tagNvrConfigForms&)> change;
    unsigned int getCommand;
    DizidTest::tagRecordSpan changed;
};

template <class Field>
std::function<void(DizidUiForMac::tagNvrConfigForms&)> OnPage(Field field, const char* first = "",
                                                              const char* second = "")
{
    return [field, first, second](DizidUiForMac::tagNvrConfigForms& ui)
    { DizidTest::ChangeAsUser(field(ui), QString::fromUtf8(first), QString::fromUtf8(second)); };
}

} // namespace

// A table over the pages and the network page's dialogs of nvr202: one field changed and saved
// writes one record, every byte of it but the field's as the device answered it before.
void CNvrSiteTest::oneFieldChangedWritesEveryOtherAsRead()
{
    using Ui = DizidUiForMac::tagNvrConfigForms;
    const auto ntp = [](Ui& ui)
    {
        FieldInDialog<CNTPSettings>(
            ui.pNTPBtn, [](DizidUiForMac::Ui_DlgNTPSettings& form) { return form.m_plineEdit_Time; }, "90",
            "95", true);
    };
    const auto ddns = [](Ui& ui)
    {
        FieldInDialog<CDDNSSettings>(
            ui.pDDNSBtn, [](DizidUiForMac::Ui_DlgDDNSSettings& form) { return form.m_plineEdit_ServerName; },
            "a.example", "b.example", true);
    };
    const auto advanced = [](Ui& ui)
    {
        FieldInDialog<CNetAdvanceSettings>(
            ui.pAdvanceBtn, [](DizidUiForMac::Ui_DlgAdvanceSettings& form) { return form.m_plineEdit_DNS1; },
            "8.8.8.8", "8.8.4.4", true);
    };
    const tagNvrRoundTrip rows[] = {
        {CNVRConfig::General, "name",
         OnPage([](Ui& ui) { return ui.m_plineEdit_DeviceName; }, "Yard", "Gate"), DEZ_GET_DEVICECFG_V40,
         DIZID_SPAN(DEZ_DEVICECFG_V40, devName)},
        {CNVRConfig::General, "number",
         OnPage([](Ui& ui) { return ui.m_plineEdit_DeviceNumber; }, "21", "22"), DEZ_GET_DEVICECFG_V40,
         DIZID_SPAN(DEZ_DEVICECFG_V40, devNumber)},
        {CNVRConfig::General, "overwrite", OnPage([](Ui& ui) { return ui.m_pcomboBox_RecordReplace; }),
         DEZ_GET_DEVICECFG_V40, DIZID_SPAN(DEZ_DEVICECFG_V40, devOverwrite)},
        {CNVRConfig::Network, "card type", OnPage([](Ui& ui) { return ui.m_pcomboBox_NICType; }),
         DEZ_GET_NETCFG_V30, DIZID_SPAN(DEZ_NETCFG_V30, netNicType)},
        // Wider than the device's 255.0.0.0, so that its gateway 127.0.0.1 stays inside the subnet.
        {CNVRConfig::Network, "mask",
         OnPage([](Ui& ui) { return ui.m_plineEdit_Mask; }, "254.0.0.0", "252.0.0.0"), DEZ_GET_NETCFG_V30,
         DIZID_SPAN(DEZ_NETCFG_V30, netMask)},
        {CNVRConfig::Network, "NTP interval (dialog)", ntp, DEZ_GET_NTPCFG,
         DIZID_SPAN(DEZ_NTPPARA, intervalMinutes)},
        {CNVRConfig::Network, "DDNS server (dialog)", ddns, DEZ_GET_DDNSCFG_V30,
         DIZID_SPAN(DEZ_DDNSPARA_V30, ddnsEntries)},
        {CNVRConfig::Network, "DNS (advanced dialog)", advanced, DEZ_GET_NETCFG_V30,
         DIZID_SPAN(DEZ_NETCFG_V30, netDns1)},
        {CNVRConfig::Exception, "audio warning", OnPage([](Ui& ui) { return ui.m_pExceptioncheckBox_Audio; }),
         DEZ_GET_EXCEPTIONCFG_V30, DIZID_SPAN(DEZ_EXCEPTION_V30, handles)},
    };
    QStringList failures;
    for (const tagNvrRoundTrip& row : rows)
    {
        const auto siteOpened = OpenDialog("nvr202", "admin");
        QVERIFY(siteOpened != nullptr);
        tagSiteDialog& site = *siteOpened;
        site.Ui().m_pListWidget->setCurrentRow(row.page);
        const std::vector<unsigned char> before =
            DizidTest::DeviceRecordBytes(site.dialog.m_iUserID, row.getCommand, -1);
        WrittenWrites("nvr202");
        row.change(site.Ui());
        {
            // A reboot the save offers is declined.
            const DizidTest::CReturnOnQuestions reflex;
            site.dialog.ClickSaveBtn();
        }
        const QStringList writes = WrittenWrites("nvr202");
        const std::vector<unsigned char> after =
            DizidTest::DeviceRecordBytes(site.dialog.m_iUserID, row.getCommand, -1);
        bool changedInside = false;
        const QString drift =
            QString::fromStdString(DizidTest::RecordDrift(before, after, row.changed, {}, changedInside));
        if (writes.size() != 1 || before.empty() || after.size() != before.size() || !drift.isEmpty() ||
            !changedInside)
            failures << QStringLiteral("%1: writes %2, %3 bytes then %4, drift [%5], changed %6, %7")
                            .arg(row.what, writes.join(','))
                            .arg(before.size())
                            .arg(after.size())
                            .arg(drift)
                            .arg(changedInside)
                            .arg(site.LastNotice());
    }
    for (const QString& failure : failures)
        qInfo().noquote() << failure;
    QVERIFY2(failures.isEmpty(), "a round trip moved what nobody changed (the lines above)");
}

void CNvrSiteTest::EnsureOperator(const std::string& device, const char* name)
{
    const int login = m_pSite->Login(device, "admin", device + "-admin");
    QVERIFY(login >= 0);
    auto users = std::make_unique<DEZ_USER_V30>(DeviceRecord<DEZ_USER_V30>(login, DEZ_GET_USERCFG_V30, 0));
    int free = -1;
    for (int entry = 0; entry < DEZ_MAX_USERS; ++entry)
    {
        if (std::strncmp(users->users[entry].name, name, sizeof(users->users[entry].name)) == 0)
            return;
        if (free < 0 && users->users[entry].name[0] == '\0')
            free = entry;
    }
    QVERIFY(free > 0);
    DEZ_USER_INFO_V30& user = users->users[free];
    std::strncpy(user.name, name, sizeof(user.name));
    const std::string password = device + "-" + name;
    std::strncpy(user.password, password.c_str(), sizeof(user.password));
    std::strncpy(user.boundAddress.ipv4, "0.0.0.0", sizeof(user.boundAddress.ipv4));
    user.level = 1;
    QVERIFY(DizidTest::OffUiThread(
        [&] { return DEZ_SetDVRConfig(login, DEZ_SET_USERCFG_V30, 0, users.get(), sizeof(*users)); }));
}

void CNvrSiteTest::cancelOnEveryQuestionKeepsTheDialogAndItsEdits_data()
{
    DizidTest::AddKeepingRows({"reboot", "reset", "delete channel", "format", "user delete", "close"});
}

// Every question of the dialog on nvr202 answered by Cancel, Escape (which the frame ignores) or
// the question's close, with the device name edited: the dialog stays with the edit and every
// row, nothing is written, nothing runs on the device, and the dialog still asks about the edit.
void CNvrSiteTest::cancelOnEveryQuestionKeepsTheDialogAndItsEdits()
{
    QFETCH(QString, action);
    QFETCH(int, answer);
    const std::string device = "nvr202";
    EnsureOperator(device, "operator");
    const auto siteOpened = OpenDialog(device, "admin");
    QVERIFY(siteOpened != nullptr);
    tagSiteDialog& site = *siteOpened;
    DizidUiForMac::tagNvrConfigForms& ui = site.Ui();
    for (const int page : {CNVRConfig::Channels, CNVRConfig::User, CNVRConfig::HDD, CNVRConfig::General})
        ui.m_pListWidget->setCurrentRow(page);
    QLineEdit* name = ui.m_plineEdit_DeviceName;
    const QString edited = name->text() == "Kept" ? QStringLiteral("Kept 2") : QStringLiteral("Kept");
    name->setText(edited);
    const int channels = ui.m_pDigitalView->count();
    QVERIFY(channels > 0);
    const int users = ui.m_pUserTreeView->rowCount();
    const int operatorRow = [&]
    {
        for (int row = 0; row < users; ++row)
            if (ui.m_pUserTreeView->item(row, 1) != nullptr &&
                ui.m_pUserTreeView->item(row, 1)->text() == "operator")
                return row;
        for (int row = 0; row < users; ++row)
            if (ui.m_pUserTreeView->item(row, 0) != nullptr &&
                ui.m_pUserTreeView->item(row, 0)->text() == "operator")
                return row;
        return -1;
    }();
    const QString formatLine = ui.m_pLabelFormatHDDNo->text();
    m_pSim->Command("cfgwrites " + device + " reset");
    // Every action the device takes is in its log.
    const std::string logged = m_pSim->Command("devlog " + device);
    QString text;
    bool stayedOpen = false;
    {
        const DizidTest::CDialogAnswer question =
            DizidTest::AnswerKeeping(DizidTest::KeepingAnswer(answer), &text, &stayedOpen);
        if (action == "reboot")
            QTest::mouseClick(ui.m_pRebootBtn, Qt::LeftButton);
        else if (action == "reset")
            QTest::mouseClick(ui.m_pDefaultBtn, Qt::LeftButton);
        else if (action == "close")
            site.dialog.OnClose();
        else if (action == "delete channel")
        {
            ui.m_pListWidget->setCurrentRow(CNVRConfig::Channels);
            ui.m_pDigitalView->setCurrentRow(channels - 1);
            QVERIFY(ui.m_pDigitalRemBtn->isEnabled());
            QTest::mouseClick(ui.m_pDigitalRemBtn, Qt::LeftButton);
        }
        else if (action == "format")
        {
            ui.m_pListWidget->setCurrentRow(CNVRConfig::HDD);
            ui.m_pHDDTreeView->item(0, 0)->setCheckState(Qt::Checked);
            QTest::mouseClick(ui.m_pHDDFromatBtn, Qt::LeftButton);
        }
        else
        {
            ui.m_pListWidget->setCurrentRow(CNVRConfig::User);
            QVERIFY2(operatorRow >= 0, "no operator listed");
            ui.m_pUserTreeView->setCurrentCell(operatorRow, 0);
            QVERIFY(ui.m_pUserRemoveBtn->isEnabled());
            QTest::mouseClick(ui.m_pUserRemoveBtn, Qt::LeftButton);
        }
        QVERIFY2(question.Answered(), "no question");
    }
    QVERIFY2(stayedOpen, "Escape answered the question");
    QVERIFY2(!text.isEmpty(), "a question without a text");
    QVERIFY(site.dialog.isVisible());
    QVERIFY2(site.dialog.isEnabled(), "something started");
    QCOMPARE(name->text(), edited);
    QCOMPARE(ui.m_pDigitalView->count(), channels);
    QCOMPARE(ui.m_pUserTreeView->rowCount(), users);
    QCOMPARE(ui.m_pLabelFormatHDDNo->text(), formatLine);
    QCOMPARE(WrittenCommands(device.c_str()), QStringList());
    QCOMPARE(m_pSim->Command("devlog " + device), logged);
    QCOMPARE(site.notices.size(), 0);
    const DizidTest::CDialogAnswer asked = DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Discard);
    site.dialog.OnClose();
    QVERIFY2(asked.Answered(), "the edit was dropped: the close asked nothing");
}

int CNvrSiteTest::LoginAfterRestart(const std::string& device)
{
    if (!DizidTest::WaitFor([&] { return m_pSim->Command("links " + device) == "ok 0"; }))
        return -1;
    int login = -1;
    DizidTest::WaitFor(
        [&]
        {
            login = m_pSite->Login(device, "admin", device + "-admin");
            return login >= 0;
        });
    return login;
}

std::vector<QStringList> CNvrSiteTest::EveryPage(CNVRConfig& dialog)
{
    std::vector<QStringList> pages;
    for (int page = 0; page < CNVRConfig::PageCount; ++page)
    {
        dialog.Form()->m_pListWidget->setCurrentRow(page);
        DizidTest::PumpUntil([&]
                             { return dialog.IsPageLoaded(page) || !dialog.ReadFailureText(page).isEmpty(); },
                             std::chrono::seconds(3));
        if (!dialog.ReadFailureText(page).isEmpty())
        {
            pages.push_back(QStringList{QStringLiteral("not read")});
            continue;
        }
        QStringList lines = DizidTest::PageSnapshot(dialog.PageWidget(page));
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const QString& line)
                                   { return line.contains("m_plineEdit_DeviceName"); }),
                    lines.end());
        pages.push_back(lines);
    }
    return pages;
}

void CNvrSiteTest::everyPageFollowsTheNvrThroughEveryReturn_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("event");
    for (const char* device : {"nvr202", "nvr199"})
        for (const char* event : {"reboot", "reset", "format", "restart", "drop", "stall"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(device, event))) << device << event;
}

// After each event that takes the NVR away or changes what it holds (the dialog's own reboot,
// factory reset and disk format (its reboot declined), a restart, a dropped link, a stall and its end), with
// the device name edited: the edit is kept (Return at every question keeps it), and every other page shows
// what a dialog opened afresh shows, or says that it was not read.
void CNvrSiteTest::everyPageFollowsTheNvrThroughEveryReturn()
{
    QFETCH(QString, device);
    QFETCH(QString, event);
    const std::string name = device.toStdString();
    auto current = std::make_shared<std::atomic<int>>(m_pSite->Login(name, "admin", name + "-admin"));
    QVERIFY(current->load() >= 0);
    CNVRConfig dialog(nullptr);
    dialog.m_iUserID = current->load();
    dialog.SetIdentity({device, QStringLiteral("admin")});
    dialog.SetLogin(CDeviceLogin([current] { return current->load(); }));
    QVERIFY(dialog.ShowDeviceInfo());
    dialog.show();
    QSignalSpy notices(&dialog, &CNVRConfig::SignalNotice);
    DizidUiForMac::tagNvrConfigForms& ui = *dialog.Form();
    ui.m_pListWidget->setCurrentRow(CNVRConfig::General);
    QLineEdit* field = ui.m_plineEdit_DeviceName;
    const QString held = field->text();
    const QString edited = held == "Through" ? QStringLiteral("Through 2") : QStringLiteral("Through");
    field->setText(edited);
    {
        // The action's own question confirmed; every other one (drop the edits? reboot now?)
        // answered with Return, which keeps and runs nothing.
        const DizidTest::CReturnOnQuestions answers(
            {"Are you sure you want to reboot", "The changes not saved", "Are you sure you want to resume",
             "All data on the selected"});
        if (event == "format")
        {
            QCOMPARE(m_pSim->Command("format " + name + " normal"), std::string("ok"));
            dialog.SetFormatPollMilliseconds(100);
            ui.m_pListWidget->setCurrentRow(CNVRConfig::HDD);
            QVERIFY(ui.m_pHDDTreeView->rowCount() > 0);
            ui.m_pHDDTreeView->item(0, 0)->setCheckState(Qt::Checked);
            QTest::mouseClick(ui.m_pHDDFromatBtn, Qt::LeftButton);
            QVERIFY(DizidTest::PumpUntil(
                [&] { return dialog.isEnabled() && ui.m_pLabelFormatHDDNo->text() == "Format Completed"; },
                std::chrono::seconds(30)));
        }
        else if (event == "reboot")
            QTest::mouseClick(ui.m_pRebootBtn, Qt::LeftButton);
        else if (event == "reset")
            QTest::mouseClick(ui.m_pDefaultBtn, Qt::LeftButton);
        else if (event == "restart")
            QCOMPARE(m_pSim->Command("restart " + name + " 300"), std::string("ok"));
        else if (event == "drop")
            QCOMPARE(m_pSim->Command("drop " + name), std::string("ok"));
        else
            QCOMPARE(m_pSim->Command("stall " + name + " 1500"), std::string("ok"));
        // The device list's part: away, then logged in again.
        if (event == "stall")
        {
            const int id = current->exchange(-1);
            DizidTest::PumpUntil([] { return false; }, std::chrono::milliseconds(600));
            QCOMPARE(m_pSim->Command("stall " + name + " 0"), std::string("ok"));
            current->store(id);
        }
        else if (event != "reset" && event != "format")
        {
            current->store(-1);
            DizidTest::Pump();
            current->store(event == "drop" ? m_pSite->Login(name, "admin", name + "-admin")
                                           : LoginAfterRestart(name));
            QVERIFY(current->load() >= 0);
        }
        DizidTest::Pump();
        QVERIFY2(answers.LeftOpen().isEmpty(), qPrintable(answers.LeftOpen().join('|')));
    }
    QCOMPARE(field->text(), edited);
    const std::vector<QStringList> shown = EveryPage(dialog);
    const auto freshOpened = OpenDialog(name, "admin");
    QVERIFY(freshOpened != nullptr);
    const std::vector<QStringList> afresh = EveryPage(freshOpened->dialog);
    QStringList differences;
    for (int page = 0; page < CNVRConfig::PageCount; ++page)
    {
        // The page of the kept edit keeps its record as edited, the edit's neighbours too.
        if (shown[size_t(page)] == QStringList{QStringLiteral("not read")} || page == CNVRConfig::General)
            continue;
        const QStringList difference =
            DizidTest::SnapshotDifference(afresh[size_t(page)], shown[size_t(page)]);
        if (!difference.isEmpty())
            differences << QStringLiteral("page %1:").arg(page) << difference;
    }
    for (const QString& line : differences)
        qInfo().noquote() << line;
    QVERIFY2(differences.isEmpty(), "a page shows otherwise than a dialog opened afresh (the lines above)");
    ui.m_pListWidget->setCurrentRow(CNVRConfig::General);
    QCOMPARE(field->text(), edited);
    const DizidTest::CDialogAnswer asked = DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Discard);
    dialog.OnClose();
    QVERIFY2(asked.Answered(), "the edit was dropped: the close asked nothing");
}

DIZID_QTEST_MAIN(CNvrSiteTest)
#include "NvrSiteTest.moc"
