// The camera configuration page against the device simulator's capability site (a DVR, an IP
// camera, a 2301 and an NVR): the page's saves reach the device's state folder as exactly the
// edited bytes with their operation-log entries, and a page saved without an edit sends no write
// at all.  The image parameter
// dialog shows the groups of each device's model and writes only what was edited.
#include "platform/DevWire/DevWire.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/CameraDeviceAnswers.h"
#include "support/DevSimProcess.h"
#include "support/DialogDriver.h"
#include "support/FormDriver.h"
#include "support/PageSnapshot.h"
#include "support/Pump.h"
#include "support/QuestionDriver.h"
#include "support/RecordDrift.h"
#include "support/StallProbe.h"
#include "support/TestDatabase.h"
#include "support/TextLimitDriver.h"
#include "support/UiThreadWatch.h"
#include "support/UserChange.h"
#include "ui/cameraconfig/AdvancedRecordCfg.h"
#include "ui/cameraconfig/AdvancedRecordCfgForm.h"
#include "ui/cameraconfig/AdvancedResolutionCfg.h"
#include "ui/cameraconfig/AdvancedResolutionCfgForm.h"
#include "ui/cameraconfig/AdvancedSnapshotCfg.h"
#include "ui/cameraconfig/AdvancedSnapshotCfgForm.h"
#include "ui/cameraconfig/CCDParam.h"
#include "ui/cameraconfig/CCDParamForm.h"
#include "ui/cameraconfig/DetectionLogic.h"
#include "ui/cameraconfig/PictureRules.h"
#include "ui/cameraconfig/PreviewMapping.h"
#include "ui/cameraconfig/PreviewRects.h"
#include "ui/cameraconfig/QualityRules.h"
#include "ui/cameraconfig/ScheduleLogic.h"
#include "ui/cameraconfig/StreamCfgCopy.h"
#include "ui/cameraconfig/StreamConfig.h"
#include "ui/cameraconfig/StreamConfigForm.h"
#include "ui/cameraconfig/StreamPreviewWnd.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/ptz/PTZControlWnd.h"
#include "ui/timewidgets/schedule/ScheduleWidget.h"
#include "ui/widgets/controls/Slider.h"
#include "ui/widgets/dialogs/busy/ChaseDialog.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/dialogs/buttons/RankButton.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/combo/ComboBox.h"
#include "ui/widgets/views/combo/ScheduleComBoBox.h"

#include "module/Public/ClientCodes.h"
#include "module/Public/Singleton.h"
#include "ui/models/ModelManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/widgets/base/ProgramFont.h"

using namespace qDizid::CameraConfig;
using Dizid::Test::CDevSimProcess;

namespace
{
// The test's own reads, writes and log-ins run off the UI thread, so that the UI-thread watch
// reports only the pages' calls.
DEZ_BOOL OwnGetConfig(int user, unsigned int command, int channel, void* buffer, unsigned int size,
                      unsigned int* returned)
{
    return DizidTest::OffUiThread(
        [&] { return DEZ_GetDVRConfig(user, command, channel, buffer, size, returned); });
}

DEZ_BOOL OwnSetConfig(int user, unsigned int command, int channel, const void* buffer, unsigned int size)
{
    return DizidTest::OffUiThread([&] { return DEZ_SetDVRConfig(user, command, channel, buffer, size); });
}

template <typename... Values>
DEZ_BOOL OwnGetVideoEffect(int user, int channel, Values*... values)
{
    return DizidTest::OffUiThread([&] { return DEZ_GetVideoEffect(user, channel, values...); });
}

int OwnLogin(const char* address, uint16_t port, const char* user, const char* password,
             DEZ_DEVICEINFO_V30* info)
{
    return DizidTest::OffUiThread([&] { return DEZ_Login_V30(address, port, user, password, info); });
}

void OwnLogout(int user)
{
    DizidTest::OffUiThread([user] { DEZ_Logout_V30(user); });
}

const int s_nCamera = 21;

// The devices the page is tried on: a DVR, an IP camera, a 2301 and an NVR of type 200 (its
// first IP channel).
struct tagSiteDevice
{
    const char* name;
    int type;
    int channel;
};

// A camera of the page's information model: a device's channel, logged in with an account.
struct tagSiteCamera
{
    tagSiteDevice device;
    const char* account;
    const char* name;
};

const tagSiteDevice s_devices[] = {
    {"dvr194", 194, 1},
    {"ipc31", 31, 1},
    {"dvr2301", 2301, 1},
    {"nvr200", 200, 33},
};

// The image parameter dialog's groups as each model's capability offers them (ipcnoccd's
// device takes the capability away).
struct tagImageModel
{
    tagSiteDevice device;
    std::vector<int> groups; // empty: "Advanced" has nothing to offer and turns off
};

const tagImageModel s_imageModels[] = {
    {{"dvr194", 194, 1}, {CCDParam::RowVideo, CCDParam::RowNoise, CCDParam::RowOther}},
    {{"ipc31", 31, 1},
     {CCDParam::RowVideo, CCDParam::RowWhiteBalance, CCDParam::RowExposure, CCDParam::RowWdr,
      CCDParam::RowDayNight, CCDParam::RowGamma, CCDParam::RowNoise, CCDParam::RowBackLight,
      CCDParam::RowOther}},
    {{"ipcnoccd", 31, 1}, {}},
};

// The device calls behind a dialog may take long on a loaded machine.
const std::chrono::seconds s_dialogLimit(60);

// Acts on the image parameter dialog once it runs modally; false in the flag when it never came.
std::shared_ptr<bool> OnImageDialog(std::function<void(CCDParam*)> act)
{
    auto acted = std::make_shared<bool>(false);
    auto* poll = new QTimer();
    auto age = std::make_shared<QElapsedTimer>();
    age->start();
    QObject::connect(poll, &QTimer::timeout,
                     [poll, act, acted, age]
                     {
                         QWidget* modal = QApplication::activeModalWidget();
                         CCDParam* dialog = modal != nullptr ? modal->findChild<CCDParam*>() : nullptr;
                         if (dialog == nullptr && age->elapsed() < s_dialogLimit.count() * 1000)
                             return;
                         poll->stop();
                         poll->deleteLater();
                         if (dialog == nullptr)
                             return;
                         *acted = true;
                         act(dialog);
                     });
    poll->start(5);
    return acted;
}

} // namespace

class CStreamConfigSiteTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void UntouchedPagesSendNoWrite_data() { Devices(); }
    void UntouchedPagesSendNoWrite();
    void EveryPageShowsTheSameWhenReadAgain_data() { Devices(); }
    void EveryPageShowsTheSameWhenReadAgain();
    void SavedPagesReachTheStateFolder_data() { Devices(); }
    void SavedPagesReachTheStateFolder();
    void DetectionPagesChangeOnlyTheirBlocks();
    void PrivacyZonesAndTamperAreaStayWithTheirPages_data();
    void PrivacyZonesAndTamperAreaStayWithTheirPages();
    void OsdNamePastItsBytesIsRefusedAtTheField();
    void EachSaveReplacesTheResultBeforeIt();
    void SlowSaveKeepsThePageAndSaysWhatHappened();
    void ADeviceAwayAfterATimeOutIsSlowNotOffline();
    void PictureSlidersShowWhatTheDeviceHolds();
    void QualityEditsReachTheStateFolder_data();
    void QualityEditsReachTheStateFolder();
    void SnapshotSettingsAreReadBack();
    void AccessCameraInterfaceIsWrittenInTheBackground();
    void StreamAbilityFollowsTheStreamAndResolution();
    void AdvancedRecordSettingsAreReadBack();
    void ImageParameterGroupsFollowTheModel_data();
    void ImageParameterGroupsFollowTheModel();
    void ImageParameterSaveWritesTheEditedBytesAndOffersTheReboot_data();
    void ImageParameterSaveWritesTheEditedBytesAndOffersTheReboot();
    void ImageParameterConfirmWritesAndCloses();
    void ImageParameterConfirmLeavesEveryUntouchedLevelAsRead();
    void CopyReachesEveryTargetButTheRefusingOne();
    void StalledDeviceShowsTheBusyDialogWhileThePageReads();
    void PageReadFailureIsShownAndReadAgain();
    void PagesFollowTheAccountsRights();
    void SaveAfterTheDeviceRestartedLands();
    void SaveAfterTheSessionDroppedTakesTheNewLogin();
    void RecordWeekWithItsHolidayRowIsReadBack();
    void ClosingTheTabWithEditsAsks_data();
    void EffectModeWritesTheModesOwnValues();
    void AnEditSavedOnLeavingItsPageIsWrittenOnce_data();
    void AnEditSavedOnLeavingItsPageIsWrittenOnce();
    void QualityAndScheduleEditsSavedOnLeavingAreWrittenOnce_data();
    void QualityAndScheduleEditsSavedOnLeavingAreWrittenOnce();
    void ClosingTheTabWithEditsAsks();
    void EveryQuestionsCancelKeepsThePageAndItsEdits();
    void EveryTypedFieldRefusedAtItsFieldOrStoredAsTyped();
    void EveryControlIsUsableOnSomeDevice();
    void EveryChoiceNamesWhatTheDeviceHolds_data() { Devices(); }
    void EveryChoiceNamesWhatTheDeviceHolds();
    void OneFieldChangedWritesEveryOtherAsRead();
    void EveryPageFollowsTheCameraThroughEveryReturn();

private:
    // Every page of the camera shown in turn: its snapshot, or "not read" when the page says so.
    static std::map<int, QStringList> EveryCameraPage(CStreamConfig& page);
    static void Devices();
    std::vector<uint8_t> StateFile(const tagSiteDevice& device, unsigned int command) const;
    // The page's Picture, Display, Connection and host-device steps of SavedPagesReachTheStateFolder.
    void SaveDisplay(const tagSiteDevice& device, CStreamConfig& page);
    void MovePictureSlider(const tagSiteDevice& device, CStreamConfig& page);
    void SaveConnection(CStreamConfig& page);
    void OpenHostPanel(CStreamConfig& page);
    std::string Writes(const tagSiteDevice& device) const
    {
        return m_pSim->Command(std::string("cfgwrites ") + device.name);
    }
    // What Writes tells after one write of command on the camera's channel.
    static QString OneWrite(unsigned int command, const tagSiteDevice& device)
    {
        return QStringLiteral("%1 %2\nok 1").arg(command).arg(device.channel);
    }
    // Leaves the page shown for another, confirming the save question; false when none came.
    static bool LeaveConfirming(QToolButton* to)
    {
        const DizidTest::CDialogAnswer question = DizidTest::AnswerQuestion(true);
        to->click();
        return question.Answered();
    }
    // The device logged in once per account; -1 when it refuses.
    int User(const tagSiteDevice& device, const char* account = "admin");
    // Logs out and forgets the cached log-ins of the device: the next User() logs in afresh.
    void ForgetLogIns(const std::string& device);
    std::unique_ptr<CStreamConfig> MakePage(const tagSiteDevice& device)
    {
        return MakePage({{s_nCamera, {device, "admin", "Gate"}}});
    }
    // The page on the first camera; all of them make its group.
    std::unique_ptr<CStreamConfig> MakePage(const std::map<int, tagSiteCamera>& cameras);

    std::unique_ptr<CDevSimProcess> m_pSim;
    bool m_bHolidays = false; // the page asks the device whether it keeps holidays
    std::map<std::string, int> m_users;
    std::vector<int> m_logs;
    std::vector<int> m_deviceLogs;
    std::map<int, tagConnection> m_connections; // the client's stored connections, by camera
    bool m_panelShown = false;                  // whether the remote-configuration panel comes up
    bool m_bDeviceRight = true;                 // the client's user may configure the devices
    bool m_bPtzRight = true;                    // the client's user may steer the cameras
    QStringList m_notices;
    QStringList m_withdrawn; // notices the page took back
    // When set, the page's device log-in as the device list would give it now.
    std::shared_ptr<std::atomic<int>> m_pLogin;
    // When set (in place of m_pLogin), the device list itself.
    std::function<int()> m_loginSource;
};

void CStreamConfigSiteTest::Devices()
{
    QTest::addColumn<int>("row");
    for (size_t row = 0; row < std::size(s_devices); ++row)
        QTest::newRow(s_devices[row].name) << int(row);
}

void CStreamConfigSiteTest::initTestCase()
{
    m_pSim = std::make_unique<CDevSimProcess>(CDevSimProcess::ProfilePath("capability-site.xml"));
    std::string error;
    QVERIFY2(m_pSim->Start(&error), error.c_str());
    QVERIFY(DEZ_Init());
    QVERIFY(DEZ_SetConnectTime(3000, 0));
}

void CStreamConfigSiteTest::cleanupTestCase()
{
    for (const auto& user : m_users)
        OwnLogout(user.second);
    DEZ_Cleanup();
    m_pSim.reset();
}

int CStreamConfigSiteTest::User(const tagSiteDevice& device, const char* account)
{
    const std::string key = std::string(device.name) + "/" + account;
    const auto known = m_users.find(key);
    if (known != m_users.end())
        return known->second;
    const auto& endpoint = m_pSim->Device(device.name);
    const std::string password = std::string(device.name) + "-" + account;
    const int user = OwnLogin(endpoint.address.c_str(), endpoint.port, account, password.c_str(), nullptr);
    m_users[key] = user;
    return user;
}

void CStreamConfigSiteTest::ForgetLogIns(const std::string& device)
{
    for (auto user = m_users.begin(); user != m_users.end();)
    {
        if (user->first.rfind(device + "/", 0) != 0)
        {
            ++user;
            continue;
        }
        OwnLogout(user->second);
        user = m_users.erase(user);
    }
}

std::vector<uint8_t> CStreamConfigSiteTest::StateFile(const tagSiteDevice& device, unsigned int command) const
{
    const std::string path = m_pSim->StateDir() + "/" + device.name + "/" + std::to_string(command) + "_" +
                             std::to_string(device.channel) + ".rec";
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::unique_ptr<CStreamConfig> CStreamConfigSiteTest::MakePage(const std::map<int, tagSiteCamera>& cameras)
{
    tagCameraEnv env;
    std::map<int, int> users;
    std::vector<int> keys;
    for (const auto& camera : cameras)
    {
        users[camera.first] = User(camera.second.device, camera.second.account);
        keys.push_back(camera.first);
    }
    env.facts = [cameras, users](int camera, bool login)
    {
        tagCameraFacts facts;
        const auto found = cameras.find(camera);
        if (found == cameras.end())
            return facts;
        const tagSiteDevice& device = found->second.device;
        facts.found = true;
        facts.channelEnabled = true;
        facts.userId = login ? users.at(camera) : -1;
        facts.channelNo = device.channel;
        facts.channelType = device.channel >= 33 ? ChannelIp : ChannelAnalog;
        facts.hostDeviceType = device.type;
        facts.name = QString::fromLatin1(found->second.name);
        facts.deviceName = QString::fromLatin1(device.name);
        facts.loginUser = QString::fromLatin1(found->second.account);
        return facts;
    };
    env.groupCameras = [keys](int camera)
    {
        std::vector<int> others;
        for (int key : keys)
        {
            if (key != camera)
                others.push_back(key);
        }
        return others;
    };
    env.permitted = [this](int right, int, QWidget*, bool)
    { return right != Dizid::Right::PtzControl || m_bPtzRight; };
    env.permittedOnDevice = [this](int right, int)
    { return right != Dizid::Right::DeviceParameters || m_bDeviceRight; };
    env.operationLog = [this](int, int code, const QString&) { m_logs.push_back(code); };
    env.readConnection = [this](int camera, tagConnection& connection)
    {
        connection = m_connections[camera];
        return true;
    };
    env.writeConnection = [this](int camera, const tagConnection& connection)
    {
        m_connections[camera] = connection;
        return true;
    };
    env.ptzProtocols = [](int userId, int, bool, DEZ_PTZCFG& list)
    { return DEZ_GetPTZProtocol(userId, &list) != 0; };
    env.remotePanel = [this](int, int, QWidget*) { return m_panelShown; };
    env.deviceLog = [this](int, int code, const QString&) { m_deviceLogs.push_back(code); };
    env.notice = [this](const QString& text, QWidget*, bool) { m_notices << text; };
    env.withdraw = [this](const QString& text) { m_withdrawn << text; };
    DizidTest::AskTheDevice(env);
    if (m_bHolidays)
        env.holidaysEnabled = tagCameraEnv::InfoModel().holidaysEnabled;
    if (const std::shared_ptr<std::atomic<int>> moving = m_pLogin)
        env.login = [moving](int) { return CDeviceLogin([moving] { return moving->load(); }); };
    if (m_loginSource)
        env.login = [source = m_loginSource](int) { return CDeviceLogin(source); };
    auto page = std::make_unique<CStreamConfig>(nullptr, env, tagConfigSdk::Device(), 0);
    page->ShowInTab();
    page->SelectCamera(keys.front());
    return page;
}

void CStreamConfigSiteTest::UntouchedPagesSendNoWrite()
{
    QFETCH(int, row);
    const tagSiteDevice& device = s_devices[row];
    QVERIFY(User(device) >= 0);
    m_pSim->Command(std::string("cfgwrites ") + device.name + " reset");
    m_logs.clear();
    std::unique_ptr<CStreamConfig> page = MakePage(device);
    QVERIFY(page->IsConfigurable());
    m_notices.clear();
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    ui.btnOSD->click();
    ui.m_pbtnDisplaySave->click();
    ui.btnPTZ->click();
    ui.m_pbtnPTZSave->click();
    ui.btnQuality->click();
    ui.m_pbtnQalitySave->click();
    const DizidTest::CTestDatabase templates; // the schedule editor's template store
    ui.btnShedule->click();
    ui.m_pbtnScheduleSave->click();
    // Each page's Save is built with its page, at the click on its button.
    using Ui = DizidUiForMac::Ui_CStreamConfigClass;
    for (const std::pair<QToolButton*, CPushButton * Ui::*>& detection :
         {std::make_pair(ui.btnMotion, &Ui::m_pbtnMotionSave),
          std::make_pair(ui.btnCover, &Ui::m_pbtnCoverSave),
          std::make_pair(ui.btnVideoLoss, &Ui::m_pbtnVideoLossSave)})
    {
        detection.first->click();
        (ui.*detection.second)->click();
    }
    ui.btnConnection->click();
    ui.m_pbtnConnectionSave->click();
    QCOMPARE(QString::fromStdString(Writes(device)), QStringLiteral("ok 0"));
    QVERIFY(m_logs.empty());
    // Each Save says it sent nothing, never that it saved.
    QVERIFY(!m_notices.isEmpty());
    for (const QString& notice : m_notices)
        QCOMPARE(notice, QStringLiteral("Nothing to save: no setting was changed."));
}

// Every page shown on a camera, another camera chosen and the first again (its pages read
// again), and every page shown again: each shows what it showed the first time (rows, items,
// values, states) and each action stays connected once.
void CStreamConfigSiteTest::EveryPageShowsTheSameWhenReadAgain()
{
    QFETCH(int, row);
    const tagSiteDevice& device = s_devices[row];
    QVERIFY(User(device) >= 0);
    const DizidTest::CTestDatabase templates; // the schedule editor's template store
    // The same channel under a second key: choosing it reads every page again.
    std::unique_ptr<CStreamConfig> page =
        MakePage({{s_nCamera, {device, "admin", "Gate"}}, {s_nCamera + 1, {device, "admin", "Gate"}}});
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    const std::array<QToolButton*, 9> buttons = {ui.btnPicture,   ui.btnQuality, ui.btnShedule,
                                                 ui.btnOSD,       ui.btnMotion,  ui.btnCover,
                                                 ui.btnVideoLoss, ui.btnPTZ,     ui.btnConnection};
    // A page is made at its first showing.
    const auto pageAt = [&ui](size_t at)
    {
        QWidget* const pages[] = {ui.pagePicture,   ui.pageQuality, ui.pageSchedule,
                                  ui.pageDisplay,   ui.pageMotion,  ui.pageCover,
                                  ui.pageVideoLoss, ui.pagePTZ,     ui.pageConnection};
        return pages[at];
    };
    std::map<size_t, QStringList> first;
    for (size_t at = 0; at < buttons.size(); ++at)
    {
        if (!buttons[at]->isVisibleTo(page.get()) || !buttons[at]->isEnabled())
            continue;
        buttons[at]->click();
        first[at] = DizidTest::PageSnapshot(pageAt(at));
    }
    QVERIFY(!first.empty());
    page->SelectCamera(s_nCamera + 1);
    page->SelectCamera(s_nCamera);
    QStringList differences;
    for (const auto& [at, shown] : first)
    {
        buttons[at]->click();
        QStringList difference;
        DizidTest::PumpUntil(
            [&]
            {
                difference = DizidTest::SnapshotDifference(shown, DizidTest::PageSnapshot(pageAt(at)));
                return difference.isEmpty();
            },
            std::chrono::seconds(3));
        if (!difference.isEmpty())
            differences << QStringLiteral("page %1:").arg(at + 1) << difference;
    }
    for (const QString& line : differences)
        qInfo().noquote() << line;
    QVERIFY2(differences.isEmpty(), "a page shows otherwise when shown again (the lines above)");
}

void CStreamConfigSiteTest::SavedPagesReachTheStateFolder()
{
    QFETCH(int, row);
    const tagSiteDevice& device = s_devices[row];
    const int user = User(device);
    QVERIFY(user >= 0);
    m_pSim->Command(std::string("cfgwrites ") + device.name + " reset");
    m_logs.clear();
    std::unique_ptr<CStreamConfig> page = MakePage(device);
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();

    DEZ_DECODERCFG_V30 decoder;
    unsigned int returned = 0;
    QVERIFY(OwnGetConfig(user, DEZ_GET_DECODERCFG_V30, device.channel, &decoder, sizeof(decoder), &returned));
    ui.btnPTZ->click();
    // The serial line as the device keeps it (9600 8N1), each value one of its list.
    QCOMPARE(ui.m_pcomboBox_PTZ_bps->currentText(), QString("9600"));
    QCOMPARE(ui.m_pcomboBox_PTZ_Databits->currentText(), QString("8"));
    QCOMPARE(ui.m_pcomboBox_PTZ_Stopbits->currentText(), QString("1"));
    const uint16_t address = decoder.decoderAddress == 77 ? 78 : 77;
    ui.m_plineEdit_PTZ_Address->setText(QString::number(address));
    ui.m_pbtnPTZSave->click();
    decoder.decoderAddress = address;
    decoder.decoderType = decoder.decoderType >= 200 ? 0 : decoder.decoderType;
    const std::vector<uint8_t> storedDecoder = StateFile(device, DEZ_GET_DECODERCFG_V30);
    QCOMPARE(storedDecoder.size(), sizeof(decoder));
    QVERIFY(std::memcmp(storedDecoder.data(), &decoder, sizeof(decoder)) == 0);

    QCOMPARE(m_logs, std::vector<int>{608});

    m_logs.clear();
    SaveDisplay(device, *page);
    if (QTest::currentTestFailed())
        return;
    // The Display save logs the OSD, the text overlays and, where kept, the privacy zones.
    std::sort(m_logs.begin(), m_logs.end());
    const bool privacy = !ui.m_pcheckBox_Tampering->isHidden();
    QCOMPARE(m_logs, privacy ? (std::vector<int>{602, 603, 604}) : (std::vector<int>{602, 603}));

    m_logs.clear();
    MovePictureSlider(device, *page);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_logs, std::vector<int>{600});

    m_logs.clear();
    SaveConnection(*page);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_logs, std::vector<int>{609});

    const QString writes = QString::fromStdString(Writes(device));
    QVERIFY2(writes.endsWith(QStringLiteral("ok 4")), qPrintable(writes));

    OpenHostPanel(*page);
}

// Name, week day and the first text overlay typed, and where the device keeps privacy zones one
// drawn on the preview: the picture and overlay records come back with exactly those bytes.
void CStreamConfigSiteTest::SaveDisplay(const tagSiteDevice& device, CStreamConfig& page)
{
    const int user = User(device);
    DizidUiForMac::Ui_CStreamConfigClass& ui = page.Form();
    DEZ_PICCFG_V30 picture;
    DEZ_SHOWSTRING_V30 overlays;
    unsigned int returned = 0;
    QVERIFY(OwnGetConfig(user, DEZ_GET_PICCFG_V30, device.channel, &picture, sizeof(picture), &returned));
    QVERIFY(
        OwnGetConfig(user, DEZ_GET_SHOWSTRING_V30, device.channel, &overlays, sizeof(overlays), &returned));
    ui.btnOSD->click();
    ui.m_lineEdit_CameraName->setText(QStringLiteral("Lobby"));
    ui.m_pcheckBox_DisplayWeek->setChecked(picture.showWeekDay == 0);
    QTableWidgetItem* line = ui.m_ptableWidgetString->item(0, 0);
    QVERIFY(line != nullptr && ui.m_ptableWidgetString->isEnabled());
    const QByteArray text = line->text() == QStringLiteral("Dock") ? "Quay" : "Dock";
    line->setText(QString::fromLatin1(text));
    const bool privacy = !ui.m_pcheckBox_Tampering->isHidden();
    if (privacy)
        page.PreviewWindow()->Rects().Slot(3) = QRect(QPoint(100, 100), QPoint(150, 120));
    ui.m_pbtnDisplaySave->click();

    std::memset(picture.channelName, 0, sizeof(picture.channelName));
    std::memcpy(picture.channelName, "Lobby", 5);
    picture.showWeekDay = picture.showWeekDay == 0 ? 1 : 0;
    if (privacy)
    {
        const uint16_t zone[] = {200, 200, 100, 40}; // preview pixels doubled
        std::memcpy(&picture.privacyMasks[12], zone, sizeof(zone));
    }
    DEZ_SHOWSTRINGINFO& first = overlays.lines[0];
    std::memset(first.text, 0, sizeof(first.text));
    std::memcpy(first.text, text.constData(), size_t(text.size()));
    first.length = uint16_t(text.size());
    const std::vector<uint8_t> storedPicture = StateFile(device, DEZ_GET_PICCFG_V30);
    QCOMPARE(storedPicture.size(), sizeof(picture));
    QVERIFY(std::memcmp(storedPicture.data(), &picture, sizeof(picture)) == 0);
    const std::vector<uint8_t> storedOverlays = StateFile(device, DEZ_GET_SHOWSTRING_V30);
    QCOMPARE(storedOverlays.size(), sizeof(overlays));
    QVERIFY(std::memcmp(storedOverlays.data(), &overlays, sizeof(overlays)) == 0);
}

// Brightness moved and released while the preview runs (this page has no live view behind it, so
// the test tells the page its preview started): the sliders show the device's bytes as levels,
// and the move writes the level's byte in that one value only.  Where the camera has a sharpness
// row, a sharpness move reaches the device too.
void CStreamConfigSiteTest::MovePictureSlider(const tagSiteDevice& device, CStreamConfig& page)
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = page.Form();
    ui.btnPicture->click();
    const int user = User(device);
    unsigned int bytes[4] = {};
    QVERIFY(OwnGetVideoEffect(user, device.channel, &bytes[0], &bytes[1], &bytes[2], &bytes[3]));
    page.OnPreviewStarted();
    CSlider* brightness = ui.m_pSlider_Brightness;
    QVERIFY(brightness->isEnabled());
    int shown = 0;
    ExchangeValue(ByteToLevel, int(bytes[0]), shown);
    QCOMPARE(brightness->value(), shown);
    const int level = shown == 7 ? 8 : 7;
    brightness->setValue(level);
    emit brightness->SignalSliderChangedReleased(level);
    bytes[0] = unsigned(LevelByte(level));
    const auto stored = [&]
    {
        unsigned int now[4] = {};
        return OwnGetVideoEffect(user, device.channel, &now[0], &now[1], &now[2], &now[3]) &&
               std::equal(std::begin(now), std::end(now), std::begin(bytes));
    };
    QTRY_VERIFY(stored());
    if (!ui.m_pSlider_Sharpness->isHidden())
    {
        CSlider* sharpness = ui.m_pSlider_Sharpness;
        const int value = sharpness->value() == 60 ? 61 : 60;
        sharpness->setValue(value);
        QTRY_VERIFY(
            [&]
            {
                tagDEZ_VIDEO_INPUT_EFFECT effect{};
                unsigned int returned = 0;
                return OwnGetConfig(user, DEZ_GET_VIDEO_INPUT_EFFECT, device.channel, &effect, sizeof(effect),
                                    &returned) &&
                       int(effect.sharpness) == value;
            }());
    }
    page.OnPreviewStopped();
}

// The client's own record: protocol changed, nothing sent to the device.
void CStreamConfigSiteTest::SaveConnection(CStreamConfig& page)
{
    DizidUiForMac::Ui_CStreamConfigClass& ui = page.Form();
    ui.btnConnection->click();
    QComboBox* protocol = ui.m_pcomboBox_Connection_Protocal;
    const int chosen = protocol->currentIndex() == 1 ? 0 : 1;
    protocol->setCurrentIndex(chosen);
    ui.m_pbtnConnectionSave->click();
    QCOMPARE(int(m_connections[s_nCamera].protocol),
             protocol->itemData(chosen).isValid() ? protocol->itemData(chosen).toInt() : chosen);
}

// The host device's panel: the remote-setting entry is written only when the panel came up.
void CStreamConfigSiteTest::OpenHostPanel(CStreamConfig& page)
{
    CPushButton* host = page.Form().m_pBtnDvrCfg;
    QVERIFY(host->isEnabled());
    m_deviceLogs.clear();
    m_panelShown = false;
    host->click();
    QVERIFY(m_deviceLogs.empty());
    m_panelShown = true;
    host->click();
    m_panelShown = false;
    QCOMPARE(m_deviceLogs, std::vector<int>{Dizid::OpLog::RemoteSetting});
}

// Motion switched on and a video-loss action ticked: each save changes its own block of the
// picture record on the device and nothing else.  The Display page, shown before those saves and
// saved after them, keeps them too.
void CStreamConfigSiteTest::DetectionPagesChangeOnlyTheirBlocks()
{
    const tagSiteDevice& device = s_devices[0]; // the DVR
    const DizidTest::CTestDatabase templates;
    m_pSim->Command(std::string("cfgwrites ") + device.name + " reset");
    m_logs.clear();
    std::unique_ptr<CStreamConfig> page = MakePage(device);
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    DEZ_PICCFG_V30 picture;
    unsigned int returned = 0;
    QVERIFY(
        OwnGetConfig(User(device), DEZ_GET_PICCFG_V30, device.channel, &picture, sizeof(picture), &returned));
    DEZ_MOTION_V30 motion;
    std::memcpy(&motion, picture.motion, sizeof(motion));
    QCOMPARE(int(motion.enabled), 0);
    ui.btnOSD->click();

    ui.btnMotion->click();
    ui.m_pcheckBox_Motion->setChecked(true);
    ui.m_pcheckBox_Motion_Upcenter->setChecked(true);
    ui.m_pbtnMotionSave->click();
    motion.enabled = 1;
    motion.linkageFlags = DEZ_LINK_CENTER;
    motion.sensitivity = uint8_t(ui.m_pSlider_Sensitivity->value());
    DefaultArm(motion.armSchedule);
    std::memcpy(picture.motion, &motion, sizeof(motion));

    ui.btnVideoLoss->click();
    ui.m_pcheckBox_VideoLoss_Email->setChecked(true);
    ui.m_pbtnVideoLossSave->click();
    DEZ_VILOST_V30 loss;
    std::memcpy(&loss, picture.videoLoss, sizeof(loss));
    loss.linkageFlags = DEZ_LINK_EMAIL;
    std::memcpy(picture.videoLoss, &loss, sizeof(loss));

    ui.btnOSD->click();
    // The date formats the device lists ("xx-xx-xxxxDMY", "xxxx-xx-xxYMD"), in its order.
    QCOMPARE(ui.m_pcomboBox_DateFormat->count(), 2);
    QCOMPARE(ui.m_pcomboBox_DateFormat->itemData(0).toInt(), 4);
    QCOMPARE(ui.m_pcomboBox_DateFormat->itemData(1).toInt(), 0);
    ui.m_pcheckBox_DisplayWeek->setChecked(picture.showWeekDay == 0);
    ui.m_pbtnDisplaySave->click();
    picture.showWeekDay = picture.showWeekDay == 0 ? 1 : 0;

    const std::vector<uint8_t> stored = StateFile(device, DEZ_GET_PICCFG_V30);
    QCOMPARE(stored.size(), sizeof(picture));
    QCOMPARE(std::memcmp(stored.data() + offsetof(DEZ_PICCFG_V30, motion), picture.motion, sizeof(motion)),
             0);
    QVERIFY(std::memcmp(stored.data(), &picture, sizeof(picture)) == 0);
    const QString writes = QString::fromStdString(Writes(device));
    QVERIFY2(writes.endsWith(QStringLiteral("ok 3")), qPrintable(writes));
    QCOMPARE(m_logs, (std::vector<int>{605, 607, 602}));
}

void CStreamConfigSiteTest::PrivacyZonesAndTamperAreaStayWithTheirPages_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("drawZone");
    QTest::newRow("dvr194, a zone drawn") << 0 << true;
    QTest::newRow("ipc31, no zone drawn") << 1 << false;
}

// A privacy zone saved on Display, then a tamper area drawn and saved on Tampering, then a
// Display save of another field: each page's rectangle stays its own, on the preview and on the
// device; none turns into the other.
void CStreamConfigSiteTest::PrivacyZonesAndTamperAreaStayWithTheirPages()
{
    QFETCH(int, row);
    QFETCH(bool, drawZone);
    const tagSiteDevice& device = s_devices[row];
    const int user = User(device);
    QVERIFY(user >= 0);
    const DizidTest::CTestDatabase templates;
    std::unique_ptr<CStreamConfig> page = MakePage(device);
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    CPreviewRects& rects = page->PreviewWindow()->Rects();
    DEZ_PICCFG_V30 picture;
    unsigned int returned = 0;
    QVERIFY(OwnGetConfig(user, DEZ_GET_PICCFG_V30, device.channel, &picture, sizeof(picture), &returned));
    uint16_t zones[16];
    std::memcpy(zones, picture.privacyMasks, sizeof(zones));
    const uint16_t drawn[4] = {392, 102, 200, 200};
    ui.btnOSD->click();
    if (drawZone)
    {
        QVERIFY(!ui.m_pcheckBox_Tampering->isHidden());
        rects.Slot(0) = ZoneToPreview(drawn);
        ui.m_pbtnDisplaySave->click();
        std::memcpy(zones, drawn, sizeof(drawn));
    }

    ui.btnCover->click();
    // This page has no live view behind it: the preview's own start fails once, at its time; the
    // page is told its preview runs after that.
    QTRY_VERIFY(
        [&]
        {
            page->OnPreviewStarted();
            return page->IsPreviewing();
        }());
    m_notices.clear();
    ui.m_pcheckBox_Cover->setChecked(true);
    const uint16_t tamper[4] = {32, 352, 160, 160};
    rects.Slot(0) = ZoneToPreview(tamper);
    ui.m_pbtnCoverSave->click();
    const auto storedPicture = [&]
    {
        DEZ_PICCFG_V30 stored{};
        const std::vector<uint8_t> bytes = StateFile(device, DEZ_GET_PICCFG_V30);
        if (bytes.size() == sizeof(stored))
            std::memcpy(&stored, bytes.data(), sizeof(stored));
        return stored;
    };
    const auto tamperOf = [](const DEZ_PICCFG_V30& record)
    {
        DEZ_HIDEALARM_V30 cover;
        std::memcpy(&cover, record.tampering, sizeof(cover));
        return std::vector<uint16_t>{cover.areaX, cover.areaY, cover.areaWidth, cover.areaHeight};
    };
    const std::vector<uint16_t> tamperArea(std::begin(tamper), std::end(tamper));
    QVERIFY2(tamperOf(storedPicture()) == tamperArea, qPrintable(m_notices.join('|')));

    ui.btnOSD->click();
    for (int zone = 0; zone < 4; ++zone)
        QCOMPARE(rects.Slot(zone), ZoneToPreview(&zones[zone * 4]));
    ui.m_pcheckBox_DisplayWeek->setChecked(!ui.m_pcheckBox_DisplayWeek->isChecked());
    ui.m_pbtnDisplaySave->click();
    const DEZ_PICCFG_V30 saved = storedPicture();
    QCOMPARE(std::vector<uint16_t>(std::begin(saved.privacyMasks), std::end(saved.privacyMasks)),
             std::vector<uint16_t>(std::begin(zones), std::end(zones)));
    QCOMPARE(tamperOf(saved), tamperArea);

    ui.btnCover->click();
    QCOMPARE(rects.Slot(0), ZoneToPreview(tamper));
    QVERIFY(!CPreviewRects::InUse(rects.Slot(1)));
    page->OnPreviewStopped();
}

// The OSD camera name typed past its 32 bytes stays as typed (not cut while typing) and is
// refused at the field: nothing is written.  A name that fits is stored without the blanks
// typed around it.
void CStreamConfigSiteTest::OsdNamePastItsBytesIsRefusedAtTheField()
{
    const tagSiteDevice& device = s_devices[0];
    QVERIFY(User(device) >= 0);
    std::unique_ptr<CStreamConfig> page = MakePage(device);
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    ui.btnOSD->click();
    m_pSim->Command(std::string("cfgwrites ") + device.name + " reset");
    const QString typed = QStringLiteral("North gate entrance camera number 7"); // 35 bytes
    QLineEdit* name = ui.m_lineEdit_CameraName;
    name->clear();
    QTest::keyClicks(name, typed);
    QCOMPARE(name->text(), typed);
    ui.m_pbtnDisplaySave->click();
    QCOMPARE(QString::fromStdString(Writes(device)), QStringLiteral("ok 0"));
    QCOMPARE(name->text(), typed);

    name->setText(QStringLiteral("North gate entrance cam "));
    ui.m_pbtnDisplaySave->click();
    QCOMPARE(QString::fromStdString(Writes(device)), OneWrite(DEZ_SET_PICCFG_V30, device));
    const std::vector<uint8_t> stored = StateFile(device, DEZ_GET_PICCFG_V30);
    QCOMPARE(stored.size(), sizeof(DEZ_PICCFG_V30));
    const char* storedName =
        reinterpret_cast<const char*>(stored.data() + offsetof(DEZ_PICCFG_V30, channelName));
    QCOMPARE(QByteArray(storedName, int(strnlen(storedName, sizeof(DEZ_PICCFG_V30::channelName)))),
             QByteArray("North gate entrance cam"));
}

// A save that landed, then one refused at the field: the refusal is the result now, and the
// success before it is taken back from the status line; so is the refusal by the next save, and
// the last result when another camera is chosen.
void CStreamConfigSiteTest::EachSaveReplacesTheResultBeforeIt()
{
    const tagSiteDevice& device = s_devices[0];
    QVERIFY(User(device) >= 0);
    std::unique_ptr<CStreamConfig> page =
        MakePage({{s_nCamera, {device, "admin", "Gate"}}, {s_nCamera + 1, {device, "admin", "Gate"}}});
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    ui.btnOSD->click();
    QLineEdit* name = ui.m_lineEdit_CameraName;
    const QString saved =
        name->text() == QStringLiteral("Gate A") ? QStringLiteral("Gate B") : QStringLiteral("Gate A");
    m_notices.clear();
    m_withdrawn.clear();
    name->setText(saved);
    ui.m_pbtnDisplaySave->click();
    QCOMPARE(m_notices, QStringList{QStringLiteral("Save successful.")});

    m_pSim->Command(std::string("cfgwrites ") + device.name + " reset");
    name->setText(QStringLiteral("North gate entrance camera number 7")); // past its 32 bytes
    ui.m_pbtnDisplaySave->click();
    QCOMPARE(QString::fromStdString(Writes(device)), QStringLiteral("ok 0"));
    QVERIFY2(m_notices.size() == 2 && m_notices.last().startsWith(QStringLiteral("Not saved: ")),
             qPrintable(m_notices.join('|')));
    QCOMPARE(m_withdrawn, QStringList{QStringLiteral("Save successful.")});

    name->setText(saved);
    ui.m_pbtnDisplaySave->click();
    QCOMPARE(m_withdrawn.last(), m_notices.at(1));
    QCOMPARE(m_notices.last(), QStringLiteral("Nothing to save: no setting was changed."));

    m_withdrawn.clear();
    page->SelectCamera(s_nCamera + 1);
    QCOMPARE(m_withdrawn, QStringList{m_notices.last()});
}

// A device slower than the time-out (a stall) during a Quality save: the save says it may have
// landed; the page keeps what it shows (the audio input row too) while the device does not answer,
// says why, and is never called offline; once the device answers, Read Again shows what it took.
void CStreamConfigSiteTest::SlowSaveKeepsThePageAndSaysWhatHappened()
{
    const tagSiteDevice& device = s_devices[1]; // the IP camera: its audio input row
    QVERIFY(User(device) >= 0);
    // A log-in of its own, given as the device list gives one: on a loaded machine the stalled
    // exchange can end the link, and the list then logs the device in again. Later tests keep
    // the shared log-in whatever happens here.
    const auto& endpoint = m_pSim->Device(device.name);
    const std::string password = std::string(device.name) + "-admin";
    const auto logIn = [&]
    { return OwnLogin(endpoint.address.c_str(), endpoint.port, "admin", password.c_str(), nullptr); };
    const std::shared_ptr<std::atomic<int>> login = std::make_shared<std::atomic<int>>(logIn());
    QVERIFY(login->load() >= 0);
    // The stall holds the answers to every link's keep-alive as well, so the shared log-ins of the
    // device may have ended: later tests log in afresh.
    const std::shared_ptr<void> loggedOut(nullptr,
                                          [this, login, name = std::string(device.name)](void*)
                                          {
                                              OwnLogout(login->load());
                                              ForgetLogIns(name);
                                          });
    m_pLogin = login;
    std::unique_ptr<CStreamConfig> page = MakePage(device);
    m_pLogin.reset();
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    ui.btnQuality->click();
    QVERIFY(!ui.m_pcomboBox_AudioInputType->isHidden());
    const unsigned level = ui.m_pRankBtnSub->GetRank() == 1 ? 2 : 1;
    ui.m_pRankBtnSub->SetRank(level);
    const QStringList shown = DizidTest::PageSnapshot(ui.pageQuality);
    m_notices.clear();

    // Every answer waits past the SDK's time-out (3 s here): the write and the read after it.
    QVERIFY(m_pSim->Stall(device.name, 8000));
    ui.m_pbtnQalitySave->click();
    const QStringList during = DizidTest::PageSnapshot(ui.pageQuality);
    m_pSim->Stall(device.name, 0);
    QVERIFY2(!m_notices.isEmpty() && m_notices.last().contains(QStringLiteral("did not answer in time")),
             qPrintable(m_notices.join('|')));
    QVERIFY2(!m_notices.contains(CDeviceLogin::AwayNotice()), qPrintable(m_notices.join('|')));
    const QStringList differences = DizidTest::SnapshotDifference(shown, during);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
    QVERIFY(ui.pageQuality->isEnabled());
    QVERIFY(!ui.m_pReadFailureFrame->isHidden());
    QVERIFY2(!ui.m_pReadFailureLabel->text().startsWith(QStringLiteral("Not read")),
             qPrintable(ui.m_pReadFailureLabel->text()));

    // The device answers again: the page reads what the device took, the write included.
    QVERIFY(DizidTest::PumpUntil([&] { return !DizidTest::HoldsStalledAnswer(*m_pSim, device.name); }));
    // On a loaded machine the client's link can still be winding down the stalled exchange, or
    // have ended: Read Again until the device's answer comes, logged in again as the device list
    // does once the link is gone.
    QVERIFY2(DizidTest::PumpUntil(
                 [&]
                 {
                     ui.m_pBtnReadAgain->click();
                     if (ui.m_pReadFailureFrame->isHidden())
                         return true;
                     DEZ_COMPRESSIONCFG_V30 probe;
                     unsigned int returned = 0;
                     if (!OwnGetConfig(login->load(), DEZ_GET_COMPRESSCFG_V30, device.channel, &probe,
                                       sizeof(probe), &returned))
                     {
                         OwnLogout(login->load());
                         login->store(logIn());
                     }
                     return false;
                 },
                 std::chrono::seconds(30)),
             qPrintable(ui.m_pReadFailureLabel->text()));
    QCOMPARE(ui.m_pRankBtnSub->GetRank(), level);
    QVERIFY(!ui.m_pcomboBox_AudioInputType->isHidden());
}

// A Quality save the stalled camera does not answer in time, and then the device list logs the
// device out (its link to a device that answers nothing in time ends): the notice says the
// device did not answer in time, never that it is offline; Read Again meanwhile says the page
// waits; once the device is back the page reads again and the notice goes.
void CStreamConfigSiteTest::ADeviceAwayAfterATimeOutIsSlowNotOffline()
{
    const tagSiteDevice& device = s_devices[1];
    QVERIFY(User(device) >= 0);
    const auto& endpoint = m_pSim->Device(device.name);
    const std::string password = std::string(device.name) + "-admin";
    const auto logIn = [&]
    { return OwnLogin(endpoint.address.c_str(), endpoint.port, "admin", password.c_str(), nullptr); };
    const std::shared_ptr<std::atomic<int>> login = std::make_shared<std::atomic<int>>(logIn());
    QVERIFY(login->load() >= 0);
    const std::shared_ptr<void> loggedOut(nullptr,
                                          [this, login, name = std::string(device.name)](void*)
                                          {
                                              m_pSim->Stall(name, 0);
                                              OwnLogout(login->load());
                                              ForgetLogIns(name);
                                          });
    m_pLogin = login;
    std::unique_ptr<CStreamConfig> page = MakePage(device);
    m_pLogin.reset();
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    ui.btnQuality->click();
    const unsigned level = ui.m_pRankBtnSub->GetRank() == 1 ? 2 : 1;
    ui.m_pRankBtnSub->SetRank(level);
    m_notices.clear();
    m_withdrawn.clear();

    QVERIFY(m_pSim->Stall(device.name, 8000));
    ui.m_pbtnQalitySave->click();
    QVERIFY2(!m_notices.isEmpty() && m_notices.last().contains(QStringLiteral("did not answer in time")),
             qPrintable(m_notices.join('|')));
    // The device list gives the device up: no log-in until it answers again.
    const int stale = login->exchange(-1);
    QVERIFY2(DizidTest::PumpUntil([&] { return m_notices.contains(CDeviceLogin::SlowNotice()); }),
             qPrintable(m_notices.join('|')));
    QVERIFY2(!m_notices.contains(CDeviceLogin::AwayNotice()), qPrintable(m_notices.join('|')));
    QVERIFY(!ui.m_pReadFailureFrame->isHidden());
    ui.m_pBtnReadAgain->click();
    QVERIFY2(ui.m_pReadFailureLabel->text().contains(QStringLiteral("Still waiting for it to answer")),
             qPrintable(ui.m_pReadFailureLabel->text()));
    QVERIFY(!ui.m_pReadFailureFrame->isHidden());

    // It answers again and is logged in anew: the page reads what the device took.
    m_pSim->Stall(device.name, 0);
    QVERIFY(DizidTest::PumpUntil([&] { return !DizidTest::HoldsStalledAnswer(*m_pSim, device.name); }));
    OwnLogout(stale);
    login->store(logIn());
    QVERIFY(login->load() >= 0);
    QVERIFY2(
        DizidTest::PumpUntil([&] { return ui.m_pReadFailureFrame->isHidden(); }, std::chrono::seconds(30)),
        qPrintable(ui.m_pReadFailureLabel->text()));
    QVERIFY2(m_withdrawn.contains(CDeviceLogin::SlowNotice()), qPrintable(m_withdrawn.join('|')));
    QCOMPARE(ui.m_pRankBtnSub->GetRank(), level);
}

// On the IP camera of the newer effect record: the sharpness plus key steps its slider and the
// step reaches the device; the sliders shown again (a tab change restarts the preview) show what
// the device holds, and so they do after the image parameter dialog changed the brightness.
void CStreamConfigSiteTest::PictureSlidersShowWhatTheDeviceHolds()
{
    const tagSiteDevice& device = s_devices[1];
    const int user = User(device);
    QVERIFY(user >= 0);
    std::unique_ptr<CStreamConfig> page = MakePage(device);
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    ui.btnPicture->click();
    // This page has no live view behind it: the preview's own start fails once, at its time.
    QTRY_VERIFY(
        [&]
        {
            page->OnPreviewStarted();
            return page->IsPreviewing();
        }());
    const auto held = [&]
    {
        tagDEZ_VIDEO_INPUT_EFFECT effect{};
        unsigned int returned = 0;
        OwnGetConfig(user, DEZ_GET_VIDEO_INPUT_EFFECT, device.channel, &effect, sizeof(effect), &returned);
        return effect;
    };
    CSlider* sharpness = ui.m_pSlider_Sharpness;
    QVERIFY(!sharpness->isHidden());
    if (sharpness->value() == sharpness->maximum())
        sharpness->setValue(sharpness->maximum() - 5);
    const int stepped = sharpness->value() + sharpness->singleStep();
    ui.m_pPictureEnlarge[ValueSharpness]->click();
    QCOMPARE(sharpness->value(), stepped);
    QTRY_COMPARE(int(held().sharpness), stepped);

    page->OnPreviewStopped();
    page->OnPreviewStarted();
    QCOMPARE(sharpness->value(), stepped);

    int percent = -1;
    const auto edited = OnImageDialog(
        [&percent](CCDParam* dialog)
        {
            CSlider* brightness = dialog->Form().m_pSliderBrightness;
            percent = brightness->value() < 50 ? 90 : 10;
            brightness->setValue(percent);
            dialog->window()->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
        });
    ui.m_pBtnCCDParam->click();
    QVERIFY(*edited);
    const tagDEZ_VIDEO_INPUT_EFFECT now = held();
    const std::array<int, 4> levels =
        LevelsInARow({int(now.brightness), int(now.contrast), int(now.saturation), int(now.hue)});
    QCOMPARE(ui.m_pSlider_Brightness->value(), levels[0]);
    QCOMPARE(sharpness->value(), int(now.sharpness));
    page->OnPreviewStopped();
}

void CStreamConfigSiteTest::QualityEditsReachTheStateFolder_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow(s_devices[0].name) << 0; // the DVR: its event resolution is no list item
    QTest::newRow(s_devices[1].name) << 1; // the IP camera: audio input and talk audio
}

namespace
{

// The first item whose data differs from value; -1 when there is none.
int OtherItem(const QComboBox* list, long long value)
{
    for (int item = 0; item < list->count(); ++item)
    {
        if (list->itemData(item).toLongLong() != value)
            return item;
    }
    return -1;
}

// "day: start-stop/type ..." of every span in use, for messages that show what differs.
QString WeekText(const ScheduleWeek& week)
{
    QStringList days;
    for (auto day = week.cbegin(); day != week.cend(); ++day)
    {
        QString text = QString::number(day.key()) + QLatin1Char(':');
        for (const ScheduleData& span : day.value())
            if (span.timeStart != span.timeStop) // not one of the device's unused spans
                text += QStringLiteral(" %1-%2/%3")
                            .arg(span.timeStart.toString(QStringLiteral("HH:mm:ss")),
                                 span.timeStop.toString(QStringLiteral("HH:mm:ss")))
                            .arg(int(span.type));
        days << text;
    }
    return days.join(QStringLiteral("; "));
}

template <class Record>
bool Holds(const std::vector<uint8_t>& stored, const Record& record)
{
    return stored.size() == sizeof(record) && std::memcmp(stored.data(), &record, sizeof(record)) == 0;
}

} // namespace

// Main resolution, sub level, and in the advanced dialog of the main stream its stream type, a
// custom 3000 kbit/s, frame rate and I-frame interval, with the audio input and talk audio where
// offered: the state folder holds the records as read with exactly those changes, and the
// stream type's change says the device must restart.
void CStreamConfigSiteTest::QualityEditsReachTheStateFolder()
{
    QFETCH(int, row);
    const tagSiteDevice& device = s_devices[row];
    const int user = User(device);
    QVERIFY(user >= 0);
    m_pSim->Command(std::string("cfgwrites ") + device.name + " reset");
    m_logs.clear();
    m_notices.clear();
    unsigned int returned = 0;
    DEZ_COMPRESSIONCFG_V30 compression;
    QVERIFY(OwnGetConfig(user, DEZ_GET_COMPRESSCFG_V30, device.channel, &compression, sizeof(compression),
                         &returned));
    // Only rows of records the device keeps are edited (the DVR keeps no audio input record).
    tagDEZ_AUDIO_INPUT_PARAM input;
    std::memset(&input, 0, sizeof(input));
    const bool inputKept =
        OwnGetConfig(user, DEZ_GET_AUDIO_INPUT, device.channel, &input, sizeof(input), &returned);
    tagDEZ_COMPRESSION_AUDIO talk;
    std::memset(&talk, 0, sizeof(talk));
    const bool talkKept =
        OwnGetConfig(user, DEZ_GET_COMPRESSCFG_AUD, device.channel, &talk, sizeof(talk), &returned);
    const DEZ_COMPRESSIONCFG_V30 read = compression;

    std::unique_ptr<CStreamConfig> page = MakePage(device);
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    ui.btnQuality->click();
    // An event size the event list does not offer is taken as the list's first, and saved so.
    const QComboBox* eventList = ui.m_pcomboBox_Eventstream;
    if (eventList->count() > 0 && eventList->findData(int(compression.event.resolution)) < 0)
        compression.event.resolution = uint8_t(eventList->itemData(0).toInt());
    QComboBox* mainList = ui.m_pcomboBox_Mainstream;
    const int mainItem = OtherItem(mainList, compression.main.resolution);
    QVERIFY(mainItem >= 0);
    mainList->setCurrentIndex(mainItem);
    compression.main.resolution = uint8_t(mainList->itemData(mainItem).toInt());
    const int subLevel = ui.m_pRankBtnSub->GetRank() == 1 ? 2 : 1;
    ui.m_pRankBtnSub->SetRank(unsigned(subLevel));
    compression.sub.picQuality = uint8_t(QualityValue(subLevel));
    {
        const DizidTest::CDialogAnswer answer = DizidTest::OnDialog<AdvancedResolutionCfg>(
            [&compression](AdvancedResolutionCfg* dialog)
            {
                DizidUiForMac::Ui_AdvancedResolutionCfgClass& form = dialog->Form();
                CompressionStreamBlock& block = compression.main;
                block.streamType = block.streamType == 0 ? 1 : 0;
                form.m_pcomboBox_StreamType->setCurrentIndex(
                    form.m_pcomboBox_StreamType->findData(int(block.streamType)));
                form.m_pcomboBox_MaxBitrate->setCurrentIndex(
                    form.m_pcomboBox_MaxBitrate->findData(qlonglong(-1))); // self-define
                form.m_plineEdit_customise->setText(QStringLiteral("3000"));
                block.videoBitrate = DEZ_BITRATE_CUSTOM | (3000u << 10);
                const int frameRate = OtherItem(form.m_pcomboBox_FrameRate, block.frameRate);
                if (frameRate >= 0)
                {
                    form.m_pcomboBox_FrameRate->setCurrentIndex(frameRate);
                    block.frameRate = form.m_pcomboBox_FrameRate->itemData(frameRate).toUInt();
                }
                block.iFrameInterval = block.iFrameInterval == 75 ? 76 : 75;
                form.m_plineEdit_IFrame->setText(QString::number(block.iFrameInterval));
                dialog->SlotSettings();
            },
            s_dialogLimit);
        ui.m_pBtnAdvMainStreamCfg->click();
        QVERIFY(answer.Answered());
    }
    QVERIFY(compression.main.frameRate != read.main.frameRate);
    int records = 1;
    if (!ui.m_pcomboBox_AudioInputType->isHidden() && inputKept)
    {
        QComboBox* list = ui.m_pcomboBox_AudioInputType;
        list->setCurrentIndex(OtherItem(list, input.inputType));
        input.inputType = uint8_t(list->currentData().toInt());
        ++records;
    }
    if (!ui.m_pcomboBox_AudioEncType->isHidden() && talkKept)
    {
        QComboBox* list = ui.m_pcomboBox_AudioEncType;
        list->setCurrentIndex(OtherItem(list, talk.audioEncoding));
        talk.audioEncoding = uint8_t(list->currentData().toInt());
        ++records;
    }
    if (row == 1)
        QCOMPARE(records, 3); // the IP camera keeps both audio records
    ui.m_pbtnQalitySave->click();

    QVERIFY(Holds(StateFile(device, DEZ_GET_COMPRESSCFG_V30), compression));
    if (inputKept && !ui.m_pcomboBox_AudioInputType->isHidden())
        QVERIFY(Holds(StateFile(device, DEZ_GET_AUDIO_INPUT), input));
    if (talkKept && !ui.m_pcomboBox_AudioEncType->isHidden())
        QVERIFY(Holds(StateFile(device, DEZ_GET_COMPRESSCFG_AUD), talk));
    const QString writes = QString::fromStdString(Writes(device));
    QVERIFY2(writes.endsWith(QStringLiteral("ok %1").arg(records)), qPrintable(writes));
    QCOMPARE(m_logs, std::vector<int>{600});
    QVERIFY2(m_notices.contains(
                 QStringLiteral("Save successful. The parameters will take effect after rebooting device.")),
             qPrintable(m_notices.join('|')));

    // Saved again untouched: nothing more is sent.
    m_pSim->Command(std::string("cfgwrites ") + device.name + " reset");
    ui.m_pbtnQalitySave->click();
    QCOMPARE(QString::fromStdString(Writes(device)), QStringLiteral("ok 0"));
}

// The snapshot switch of the Schedule page and, in the advanced snapshot dialog, the continuous
// picture size, quality and interval and the event quality reach the DVR and come back when the
// page reads the camera again.  The DVR captures already (its capability offers the intervals as
// numbers without a switch, so a kind captures only while its interval is set).
void CStreamConfigSiteTest::SnapshotSettingsAreReadBack()
{
    const tagSiteDevice& device = s_devices[0];
    const DizidTest::CTestDatabase templates;
    const int user = User(device);
    QVERIFY(user >= 0);
    unsigned int returned = 0;
    tagDEZ_JPEG_CAPTURE_CFG jpeg;
    QVERIFY(OwnGetConfig(user, DEZ_GET_JPEG_CAPTURE_CFG, device.channel, &jpeg, sizeof(jpeg), &returned));
    jpeg.size = sizeof(jpeg);
    jpeg.timingPictureSize = 1;
    jpeg.timingInterval = 5;
    jpeg.eventPictureSize = 0;
    jpeg.eventInterval = 5;
    QVERIFY(OwnSetConfig(user, DEZ_SET_JPEG_CAPTURE_CFG, device.channel, &jpeg, sizeof(jpeg)));
    tagDEZ_SCHED_CAPTURECFG capture;
    QVERIFY(
        OwnGetConfig(user, DEZ_GET_SCHED_CAPTURECFG, device.channel, &capture, sizeof(capture), &returned));
    m_pSim->Command(std::string("cfgwrites ") + device.name + " reset");
    m_logs.clear();

    std::unique_ptr<CStreamConfig> page = MakePage(device);
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    ui.btnShedule->click();
    QVERIFY(!ui.m_pChkBoxSnapshot->isHidden() && ui.m_pChkBoxSnapshot->isEnabled());
    QVERIFY(!ui.m_pShapshotAdvBtn->isHidden());
    ui.m_pChkBoxSnapshot->setChecked(capture.captureEnabled == 0);
    capture.captureEnabled = capture.captureEnabled == 0 ? 1 : 0;
    capture.size = sizeof(capture);
    {
        const DizidTest::CDialogAnswer answer = DizidTest::OnDialog<AdvancedSnapshotCfg>(
            [&jpeg](AdvancedSnapshotCfg* dialog)
            {
                DizidUiForMac::Ui_AdvancedSnapshotCfgClass& form = dialog->Form();
                QComboBox* sizes = form.m_pTimeResolutionCmb;
                sizes->setCurrentIndex(OtherItem(sizes, jpeg.timingPictureSize));
                jpeg.timingPictureSize = uint16_t(sizes->currentData().toUInt());
                const int rank = form.m_pTimeQualityRank->GetRank() == 1 ? 2 : 1;
                form.m_pTimeQualityRank->SetRank(unsigned(rank));
                jpeg.timingQuality = uint16_t(AdvancedSnapshotCfg::RankValueToSdkQuality(rank));
                form.m_plineEditInterval_Continuous->setText(QStringLiteral("10"));
                jpeg.timingInterval = 10;
                const int eventRank = form.m_pEventQualityRank->GetRank() == 3 ? 2 : 3;
                form.m_pEventQualityRank->SetRank(unsigned(eventRank));
                jpeg.eventQuality = uint16_t(AdvancedSnapshotCfg::RankValueToSdkQuality(eventRank));
                dialog->SlotSettings();
                if (dialog->result() != QDialog::Accepted)
                    dialog->reject(); // refused: the device keeps its record and the test fails
            },
            s_dialogLimit);
        ui.m_pShapshotAdvBtn->click();
        QVERIFY(answer.Answered());
    }
    ui.m_pbtnScheduleSave->click();
    QVERIFY(Holds(StateFile(device, DEZ_GET_SCHED_CAPTURECFG), capture));
    QVERIFY(Holds(StateFile(device, DEZ_GET_JPEG_CAPTURE_CFG), jpeg));
    const QString writes = QString::fromStdString(Writes(device));
    QVERIFY2(writes.endsWith(QStringLiteral("ok 2")), qPrintable(writes));
    QCOMPARE(m_logs, std::vector<int>{601});

    // Read again by a new page: the switch and the dialog show what the device keeps.
    page = MakePage(device);
    page->Form().btnShedule->click();
    QCOMPARE(page->Form().m_pChkBoxSnapshot->isChecked(), capture.captureEnabled != 0);
    QString shown;
    {
        const DizidTest::CDialogAnswer answer = DizidTest::OnDialog<AdvancedSnapshotCfg>(
            [&shown](AdvancedSnapshotCfg* dialog)
            {
                DizidUiForMac::Ui_AdvancedSnapshotCfgClass& form = dialog->Form();
                shown = QStringLiteral("%1 %2 %3 %4")
                            .arg(form.m_pTimeResolutionCmb->currentData().toInt())
                            .arg(form.m_pTimeQualityRank->GetRank())
                            .arg(form.m_plineEditInterval_Continuous->text())
                            .arg(form.m_pEventQualityRank->GetRank());
                dialog->reject();
            },
            s_dialogLimit);
        page->Form().m_pShapshotAdvBtn->click();
        QVERIFY(answer.Answered());
    }
    QCOMPARE(shown, QStringLiteral("%1 %2 10 %3")
                        .arg(jpeg.timingPictureSize)
                        .arg(AdvancedSnapshotCfg::SdkQualityToRankValue(jpeg.timingQuality))
                        .arg(AdvancedSnapshotCfg::SdkQualityToRankValue(jpeg.eventQuality)));
}

void CStreamConfigSiteTest::ImageParameterGroupsFollowTheModel_data()
{
    QTest::addColumn<int>("row");
    for (size_t row = 0; row < std::size(s_imageModels); ++row)
        QTest::newRow(s_imageModels[row].device.name) << int(row);
}

// Opened and closed untouched, the dialog asks nothing and sends no write.
void CStreamConfigSiteTest::ImageParameterGroupsFollowTheModel()
{
    QFETCH(int, row);
    const tagImageModel& model = s_imageModels[row];
    QVERIFY(User(model.device) >= 0);
    m_pSim->Command(std::string("cfgwrites ") + model.device.name + " reset");
    std::unique_ptr<CStreamConfig> page = MakePage(model.device);
    QPushButton* advanced = page->Form().m_pBtnCCDParam;
    QVERIFY(!advanced->isHidden());
    // Offered only where the camera's capability lists image parameters.
    QCOMPARE(advanced->isEnabled(), !model.groups.empty());
    std::vector<int> shown;
    bool asked = false;
    if (model.groups.empty())
    {
        QCOMPARE(QString::fromStdString(Writes(model.device)), QStringLiteral("ok 0"));
        return;
    }
    const auto opened = OnImageDialog(
        [&shown, &asked](CCDParam* dialog)
        {
            for (int group = 0; group < CCDParam::RowCount; ++group)
            {
                if (!dialog->Form().m_pListWidget->item(group)->isHidden())
                    shown.push_back(group);
            }
            const DizidTest::CDialogAnswer question = DizidTest::AnswerQuestion(false);
            dialog->DialogCloseSlot();
            asked = question.Answered();
        });
    advanced->click();
    QVERIFY(*opened);
    QCOMPARE(shown, model.groups);
    QVERIFY(!asked);
    QVERIFY(advanced->isEnabled());
    QCOMPARE(QString::fromStdString(Writes(model.device)), QStringLiteral("ok 0"));
}

void CStreamConfigSiteTest::ImageParameterSaveWritesTheEditedBytesAndOffersTheReboot_data()
{
    QTest::addColumn<int>("row");
    for (size_t row = 0; row < std::size(s_imageModels); ++row)
    {
        if (!s_imageModels[row].groups.empty())
            QTest::newRow(s_imageModels[row].device.name) << int(row);
    }
}

// Brightness and the power line frequency saved: the state folder holds the record as read with
// exactly those two bytes changed; the reboot the power line asks for is refused by the device
// and said so.
void CStreamConfigSiteTest::ImageParameterSaveWritesTheEditedBytesAndOffersTheReboot()
{
    QFETCH(int, row);
    const tagSiteDevice& device = s_imageModels[row].device;
    const int user = User(device);
    QVERIFY(user >= 0);
    m_pSim->Command(std::string("cfgwrites ") + device.name + " reset");
    m_notices.clear();
    tagDEZ_CAMERAPARAMCFG stored;
    unsigned int returned = 0;
    QVERIFY(OwnGetConfig(user, DEZ_GET_CCDPARAMCFG, device.channel, &stored, sizeof(stored), &returned));
    tagDEZ_CAMERAPARAM_FIELDS expected = CameraParamFields(stored);
    std::unique_ptr<CStreamConfig> page = MakePage(device);

    QCOMPARE(QString::fromStdString(m_pSim->Command(std::string("deny ") + device.name + " reboot 13")),
             QStringLiteral("ok"));
    // Only a click confirms a reboot.
    const DizidTest::CDialogAnswer reboot = DizidTest::OnDialog<CWarningDlg>(
        [](CWarningDlg* question)
        { question->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click(); },
        s_dialogLimit);
    const auto edited = OnImageDialog(
        [&expected](CCDParam* dialog)
        {
            DizidUiForMac::Ui_CCDParamClass& ui = dialog->Form();
            QComboBox* powerLine = ui.m_pComboBoxPowerLineFrequency;
            expected.powerLineFrequency = expected.powerLineFrequency == 0 ? 1 : 0;
            powerLine->setCurrentIndex(powerLine->findData(int(expected.powerLineFrequency)));
            expected.brightness = uint8_t(ui.m_pSliderBrightness->value() == 60 ? 61 : 60);
            ui.m_pSliderBrightness->setValue(expected.brightness);
            dialog->OnSave();
            dialog->DialogCloseSlot();
        });
    page->Form().m_pBtnCCDParam->click();
    m_pSim->Command(std::string("deny ") + device.name + " reboot off");
    QVERIFY2(*edited, qPrintable(m_notices.join('|')));
    QVERIFY(reboot.Answered());
    QVERIFY2(m_notices.contains(QStringLiteral("Reboot failed!")), qPrintable(m_notices.join('|')));

    const std::vector<uint8_t> written = StateFile(device, DEZ_GET_CCDPARAMCFG);
    QCOMPARE(written.size(), sizeof(expected));
    QVERIFY(std::memcmp(written.data(), &expected, sizeof(expected)) == 0);
    const QString writes = QString::fromStdString(Writes(device));
    QVERIFY2(writes.startsWith(QStringLiteral("%1 %2").arg(DEZ_SET_CCDPARAMCFG).arg(device.channel)) &&
                 writes.endsWith(QStringLiteral("ok 1")),
             qPrintable(writes));
}

// A Display page whose picture record the device does not answer says so with the reason and
// offers nothing to edit; once the device answers, "Read Again" shows the device's values, and a
// page left and shown again reads again by itself.
void CStreamConfigSiteTest::PageReadFailureIsShownAndReadAgain()
{
    const tagSiteDevice& device = s_devices[0];
    DEZ_PICCFG_V30 picture;
    unsigned int returned = 0;
    QVERIFY(
        OwnGetConfig(User(device), DEZ_GET_PICCFG_V30, device.channel, &picture, sizeof(picture), &returned));
    const QString name = QString::fromLatin1(picture.channelName, int(strnlen(picture.channelName, 32)));
    QVERIFY(!name.isEmpty());
    const std::string deny = std::string("deny ") + device.name + " " + std::to_string(DEZ_GET_PICCFG_V30);
    QCOMPARE(QString::fromStdString(m_pSim->Command(deny + " 2")), QStringLiteral("ok"));
    std::unique_ptr<CStreamConfig> page = MakePage(device);
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    ui.btnOSD->click();
    QVERIFY(!ui.m_pReadFailureFrame->isHidden());
    QVERIFY2(ui.m_pReadFailureLabel->text().contains(QStringLiteral("OSD")) &&
                 ui.m_pReadFailureLabel->text().contains(QStringLiteral("No privilege")),
             qPrintable(ui.m_pReadFailureLabel->text()));
    QVERIFY(!ui.pageDisplay->isEnabled());
    ui.m_pbtnDisplaySave->click();
    ui.btnPTZ->click();
    QVERIFY(ui.m_pReadFailureFrame->isHidden());
    ui.btnOSD->click();
    QVERIFY(!ui.m_pReadFailureFrame->isHidden());

    QCOMPARE(QString::fromStdString(m_pSim->Command(deny + " off")), QStringLiteral("ok"));
    ui.m_pBtnReadAgain->click();
    QVERIFY(ui.m_pReadFailureFrame->isHidden());
    QVERIFY(ui.pageDisplay->isEnabled());
    QCOMPARE(ui.m_lineEdit_CameraName->text(), name);
}

// The pages follow what the device account and the client's user may do, over a few accounts:
// without the client's right to configure the device or the account's parameter right, every
// page but the client's own Connection page takes no edit, the reason over the pages, and each
// key that writes is not offered, the reason as its tip; a click on one writes and asks nothing.
// The PTZ page's Test follows the PTZ right alone, the client's and the account's.  With both
// rights the pages are as before.
void CStreamConfigSiteTest::PagesFollowTheAccountsRights()
{
    const tagSiteDevice device = s_devices[0]; // dvr194: its operator may neither set nor steer
    const QString noParameters = "dvr194 The device account operator may not change parameters.";
    const QString noClientPtz = "dvr194 This user has no right to control PTZ.";
    const QString noPtz = "dvr194 The device account operator may not control PTZ.";
    const struct
    {
        const char* account;
        bool deviceRight;
        bool ptzRight;
        QString refusal; // empty: the pages take edits and the keys are offered
        QString testTip; // empty: Test offered
    } cases[] = {
        {"admin", true, true, {}, {}},
        // The client's right on the camera is its configuration right, which the page was opened
        // with; the device's parameter right is the host device dialog's.
        {"admin", false, true, {}, {}},
        {"admin", true, false, {}, noClientPtz},
        {"operator", true, true, noParameters, noPtz},
        {"operator", false, false, noParameters, noClientPtz},
    };
    const DizidTest::CTestDatabase templates; // the schedule editor's template store
    for (const auto& c : cases)
    {
        const QString what =
            QString("%1, device right %2, PTZ right %3").arg(c.account).arg(c.deviceRight).arg(c.ptzRight);
        QVERIFY2(User(device, c.account) >= 0, qPrintable(what));
        m_bDeviceRight = c.deviceRight;
        m_bPtzRight = c.ptzRight;
        const std::shared_ptr<void> restore(nullptr,
                                            [this](void*)
                                            {
                                                m_bDeviceRight = true;
                                                m_bPtzRight = true;
                                            });
        m_pSim->Command(std::string("cfgwrites ") + device.name + " reset");
        std::unique_ptr<CStreamConfig> page = MakePage({{s_nCamera, {device, c.account, "Gate"}}});
        DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
        QVERIFY2(page->IsConfigurable(), qPrintable(what));
        m_notices.clear();
        const bool editable = c.refusal.isEmpty();
        // Per page: a field of it, and the keys of it that write.
        const struct
        {
            QToolButton* button;
            std::function<QWidget*()> field;
            std::function<std::vector<QAbstractButton*>()> keys;
        } pages[] = {
            // The picture sliders and Default follow the preview too, which does not run here.
            {ui.btnPicture, [&ui] { return ui.pagePicture; },
             [&ui] { return std::vector<QAbstractButton*>{ui.m_pBtnCCDParam}; }},
            {ui.btnQuality, [&ui] { return ui.m_pcomboBox_Mainstream; },
             [&ui]
             {
                 return std::vector<QAbstractButton*>{ui.m_pbtnQalitySave, ui.m_pbtnQalityCopy,
                                                      ui.m_pBtnAdvMainStreamCfg};
             }},
            {ui.btnShedule, [&ui] { return ui.pageSchedule; },
             [&ui] {
                 return std::vector<QAbstractButton*>{ui.m_pbtnScheduleSave, ui.m_pbtnScheduleCopy};
             }},
            {ui.btnOSD, [&ui] { return ui.m_lineEdit_CameraName; },
             [&ui] {
                 return std::vector<QAbstractButton*>{ui.m_pbtnDisplaySave, ui.m_pbtnDisplayCopy};
             }},
            {ui.btnMotion, [&ui] { return ui.m_pcheckBox_Motion; },
             [&ui] { return std::vector<QAbstractButton*>{ui.m_pbtnMotionSave}; }},
            {ui.btnPTZ, [&ui] { return ui.m_plineEdit_PTZ_Address; },
             [&ui] {
                 return std::vector<QAbstractButton*>{ui.m_pbtnPTZSave, ui.m_pbtnPTZCopy};
             }},
        };
        for (const auto& shown : pages)
        {
            shown.button->click();
            const QString where = what + " " + shown.button->objectName();
            QVERIFY2(shown.field()->isEnabled() == editable, qPrintable(where));
            QCOMPARE(!ui.m_pReadFailureFrame->isHidden() ? ui.m_pReadFailureLabel->text() : QString(),
                     c.refusal);
            // Reading again would change nothing of what the account may do.
            QVERIFY2(ui.m_pReadFailureFrame->isHidden() || ui.m_pBtnReadAgain->isHidden(), qPrintable(where));
            for (QAbstractButton* key : shown.keys())
            {
                QVERIFY2(key->isEnabled() == editable, qPrintable(where + " " + key->objectName()));
                QCOMPARE(key->toolTip(), c.refusal);
                // A key not offered asks nothing and reaches nothing.
                const DizidTest::CDialogAnswer question = DizidTest::AnswerQuestion(true);
                if (!editable)
                    QTest::mouseClick(key, Qt::LeftButton);
                QVERIFY2(!question.Answered(), qPrintable(where + " " + key->objectName()));
            }
        }
        // On the PTZ page, shown last: Test by the PTZ right alone.
        QVERIFY2(ui.m_pbtnPTZTest->isEnabled() == c.testTip.isEmpty(), qPrintable(what));
        QCOMPARE(ui.m_pbtnPTZTest->toolTip(), c.testTip);
        if (!c.testTip.isEmpty())
        {
            QTest::mouseClick(ui.m_pbtnPTZTest, Qt::LeftButton);
            QVERIFY2(!page->PtzPanel()->isVisible(), qPrintable(what));
        }
        // The Connection page is the client's own: editable whatever the device account may do.
        ui.btnConnection->click();
        QVERIFY2(ui.m_pReadFailureFrame->isHidden(), qPrintable(what));
        QVERIFY2(ui.m_pbtnConnectionSave->isEnabled(), qPrintable(what));
        if (!editable)
        {
            QCOMPARE(QString::fromStdString(Writes(device)), QStringLiteral("ok 0"));
            QVERIFY2(m_notices.isEmpty(), qPrintable(what + ": " + m_notices.join(" | ")));
        }
    }
    // One page for a camera of each account in turn: the next camera's pages are as its account
    // allows, whatever the one before held down.
    std::unique_ptr<CStreamConfig> page =
        MakePage({{s_nCamera, {device, "operator", "Gate"}}, {s_nCamera + 1, {device, "admin", "Dock"}}});
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    for (const auto& [camera, editable] : {std::pair<int, bool>{s_nCamera, false},
                                           {s_nCamera + 1, true},
                                           {s_nCamera, false},
                                           {s_nCamera + 1, true}})
    {
        page->SelectCamera(camera);
        ui.btnPTZ->click();
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 ui.m_plineEdit_PTZ_Address, ui.m_pcomboBox_PTZ_bps, ui.m_pbtnPTZSave, ui.m_pbtnPTZTest})
            QVERIFY2(widget->isEnabled() == editable,
                     qPrintable(QString("camera %1 %2").arg(camera).arg(widget->objectName())));
        ui.btnOSD->click();
        QVERIFY2(ui.m_lineEdit_CameraName->isEnabled() == editable, qPrintable(QString::number(camera)));
        QCOMPARE(ui.m_pbtnDisplaySave->toolTip(), editable ? QString() : noParameters);
    }
}

// The device restarts while the Display page is open and comes back under a new log-in (as the
// device list logs it in again): the page's next save goes to the new log-in and lands.
void CStreamConfigSiteTest::SaveAfterTheDeviceRestartedLands()
{
    const tagSiteDevice& device = s_devices[0];
    m_pLogin = std::make_shared<std::atomic<int>>(User(device));
    std::unique_ptr<CStreamConfig> page = MakePage(device);
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    ui.btnOSD->click();
    QVERIFY(ui.m_pReadFailureFrame->isHidden());

    QCOMPARE(QString::fromStdString(m_pSim->Command(std::string("restart ") + device.name + " 300")),
             QStringLiteral("ok"));
    const auto& endpoint = m_pSim->Device(device.name);
    const std::string password = std::string(device.name) + "-admin";
    int again = -1;
    // The old log-in is gone once the device restarted; a new one takes once it is back.
    QVERIFY(DizidTest::PumpUntil(
        [&]
        {
            DEZ_PICCFG_V30 probe;
            unsigned int returned = 0;
            return !OwnGetConfig(m_pLogin->load(), DEZ_GET_PICCFG_V30, device.channel, &probe, sizeof(probe),
                                 &returned);
        },
        std::chrono::seconds(20)));
    QVERIFY(DizidTest::PumpUntil(
        [&]
        {
            again = OwnLogin(endpoint.address.c_str(), endpoint.port, "admin", password.c_str(), nullptr);
            return again >= 0;
        },
        std::chrono::seconds(20)));
    m_pLogin->store(again);
    m_users[std::string(device.name) + "/admin"] = again;

    ui.m_lineEdit_CameraName->setText(QStringLiteral("Back"));
    ui.m_pbtnDisplaySave->click();
    const std::vector<uint8_t> stored = StateFile(device, DEZ_GET_PICCFG_V30);
    QCOMPARE(stored.size(), sizeof(DEZ_PICCFG_V30));
    QCOMPARE(
        QByteArray(reinterpret_cast<const char*>(stored.data()) + offsetof(DEZ_PICCFG_V30, channelName), 5),
        QByteArray("Back\0", 5));
    m_pLogin.reset();
}

// The device drops the session while the device list still holds its log-in: the save's first
// write is refused for an unknown log-in, and the list logs the device in again meanwhile (here
// as soon as a save asks for the log-in a second time). The save takes the new log-in and lands.
void CStreamConfigSiteTest::SaveAfterTheSessionDroppedTakesTheNewLogin()
{
    const tagSiteDevice& device = s_devices[0];
    const int first = User(device);
    QVERIFY(first >= 0);
    const auto& endpoint = m_pSim->Device(device.name);
    const std::string password = std::string(device.name) + "-admin";
    struct tagList
    {
        std::atomic<int> id{-1};
        std::atomic<bool> dropped{false};
        std::atomic<int> savesAsked{0};
    };
    auto list = std::make_shared<tagList>();
    list->id = first;
    const std::string address = endpoint.address;
    const int port = endpoint.port;
    m_loginSource = [list, address, port, password]
    {
        // The page's own checks ask on the UI thread; the save's calls on its worker.
        const bool saving = QThread::currentThread() != qApp->thread();
        if (list->dropped && saving && ++list->savesAsked == 2)
            list->id = OwnLogin(address.c_str(), port, "admin", password.c_str(), nullptr);
        return list->id.load();
    };
    std::unique_ptr<CStreamConfig> page = MakePage(device);
    m_loginSource = nullptr;
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    ui.btnOSD->click();
    QVERIFY(ui.m_pReadFailureFrame->isHidden());

    // Whatever happens below, later tests find the device logged in.
    const std::string account = std::string(device.name) + "/admin";
    const std::shared_ptr<void> relogged(nullptr,
                                         [&, list](void*)
                                         {
                                             if (list->id == first)
                                                 list->id = OwnLogin(address.c_str(), port, "admin",
                                                                     password.c_str(), nullptr);
                                             m_users[account] = list->id;
                                         });
    QCOMPARE(QString::fromStdString(m_pSim->Command(std::string("drop ") + device.name)),
             QStringLiteral("ok"));
    // The device forgot the session: a call with its log-in is refused.
    QVERIFY(DizidTest::PumpUntil(
        [&]
        {
            DEZ_PICCFG_V30 probe;
            unsigned int returned = 0;
            return !OwnGetConfig(first, DEZ_GET_PICCFG_V30, device.channel, &probe, sizeof(probe), &returned);
        },
        std::chrono::seconds(20)));
    list->dropped = true;
    m_notices.clear();
    ui.m_lineEdit_CameraName->setText(QStringLiteral("Kept"));
    ui.m_pbtnDisplaySave->click();
    QVERIFY2(list->savesAsked >= 2,
             qPrintable(QStringLiteral("asked %1: ").arg(list->savesAsked.load()) + m_notices.join('|')));
    QVERIFY2(!m_notices.join('|').contains(QStringLiteral("Save failed")), qPrintable(m_notices.join('|')));
    const std::vector<uint8_t> stored = StateFile(device, DEZ_GET_PICCFG_V30);
    QCOMPARE(stored.size(), sizeof(DEZ_PICCFG_V30));
    QCOMPARE(
        QByteArray(reinterpret_cast<const char*>(stored.data()) + offsetof(DEZ_PICCFG_V30, channelName), 5),
        QByteArray("Kept\0", 5));
}

// Each effect mode chosen writes the effect record once, with that mode and its own defaults,
// also when the mode's defaults were fetched before and another mode was written since.
void CStreamConfigSiteTest::EffectModeWritesTheModesOwnValues()
{
    const tagSiteDevice& device = s_devices[1]; // an IP camera of the newer effect record
    const int user = User(device);
    QVERIFY(user >= 0);
    std::unique_ptr<CStreamConfig> page = MakePage(device);
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    ui.btnPicture->click();
    page->OnPreviewStarted();
    QComboBox* modes = ui.m_pVideoEffectModeCmb;
    QVERIFY(modes->isEnabled());
    QVERIFY(modes->findData(int(EffectMode1)) >= 0 && modes->findData(int(EffectStandard)) >= 0);
    Writes(device);
    for (const int mode : {int(EffectMode1), int(EffectStandard), int(EffectMode1)})
    {
        modes->setCurrentIndex(modes->findData(mode));
        QCOMPARE(QString::fromStdString(Writes(device)),
                 QStringLiteral("%1 %2\nok 1").arg(DEZ_SET_VIDEO_INPUT_EFFECT).arg(device.channel));
        tagDEZ_VIDEO_INPUT_EFFECT effect{};
        unsigned int returned = 0;
        QVERIFY(OwnGetConfig(user, DEZ_GET_VIDEO_INPUT_EFFECT, device.channel, &effect, sizeof(effect),
                             &returned));
        QCOMPARE(int(effect.effectMode), mode);
        // The simulator's defaults: each numbered mode 16 sharper and 16 less noise-reduced.
        QCOMPARE(int(effect.sharpness), DEZ_VIDEO_EFFECT_MAX / 2 + mode * 16);
        QCOMPARE(int(effect.noiseReduction), DEZ_VIDEO_EFFECT_MAX / 2 - mode * 16);
    }
    page->OnPreviewStopped();
}

// The camera's name changed on the Display page and saved as the page is left for PTZ (the
// question confirmed): the picture record alone is written, once; PTZ's Save writes nothing, and
// the page made again shows the name.
void CStreamConfigSiteTest::AnEditSavedOnLeavingItsPageIsWrittenOnce_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("dvr194") << 0;
    QTest::newRow("ipc31") << 1;
}

void CStreamConfigSiteTest::AnEditSavedOnLeavingItsPageIsWrittenOnce()
{
    QFETCH(int, row);
    const tagSiteDevice& device = s_devices[row];
    QVERIFY(User(device) >= 0);
    QString name;
    {
        std::unique_ptr<CStreamConfig> page = MakePage(device);
        DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
        ui.btnOSD->click();
        name = ui.m_lineEdit_CameraName->text() == "Hall" ? "Pier" : "Hall";
        ui.m_lineEdit_CameraName->setText(name);
        Writes(device);
        QVERIFY(LeaveConfirming(ui.btnPTZ));
        QCOMPARE(QString::fromStdString(Writes(device)), OneWrite(DEZ_SET_PICCFG_V30, device));
        ui.m_pbtnPTZSave->click();
        QCOMPARE(QString::fromStdString(Writes(device)), QStringLiteral("ok 0"));
    }
    std::unique_ptr<CStreamConfig> page = MakePage(device);
    page->Form().btnOSD->click();
    QCOMPARE(page->Form().m_lineEdit_CameraName->text(), name);
    page->Form().m_pbtnDisplaySave->click();
    QCOMPARE(QString::fromStdString(Writes(device)), QStringLiteral("ok 0"));
}

void CStreamConfigSiteTest::QualityAndScheduleEditsSavedOnLeavingAreWrittenOnce_data()
{
    AnEditSavedOnLeavingItsPageIsWrittenOnce_data();
}

// A resolution on the Quality page and the recording switch on the Schedule page, each saved as
// its page is left: one write each, found again when the camera is read anew, and saving the
// untouched pages then writes nothing.
void CStreamConfigSiteTest::QualityAndScheduleEditsSavedOnLeavingAreWrittenOnce()
{
    QFETCH(int, row);
    const tagSiteDevice& device = s_devices[row];
    QVERIFY(User(device) >= 0);
    const DizidTest::CTestDatabase templates;
    long long resolution = -1;
    bool recording = false;
    {
        std::unique_ptr<CStreamConfig> page = MakePage(device);
        DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
        ui.btnQuality->click();
        QComboBox* mainList = ui.m_pcomboBox_Mainstream;
        const int item = OtherItem(mainList, mainList->currentData().toLongLong());
        QVERIFY(item >= 0);
        mainList->setCurrentIndex(item);
        resolution = mainList->itemData(item).toLongLong();
        Writes(device);
        QVERIFY(LeaveConfirming(ui.btnShedule));
        QCOMPARE(QString::fromStdString(Writes(device)), OneWrite(DEZ_SET_COMPRESSCFG_V30, device));
        // The recording switch names the device that records: the camera itself on an IP camera.
        QCOMPARE(ui.m_pcheckBox_DVR->text(), QString(row == 1 ? "Use Camera" : "Use DVR"));

        recording = !ui.m_pcheckBox_DVR->isChecked();
        ui.m_pcheckBox_DVR->setChecked(recording);
        QVERIFY(LeaveConfirming(ui.btnPTZ));
        QCOMPARE(QString::fromStdString(Writes(device)), OneWrite(DEZ_SET_RECORDCFG_V30, device));
    }
    std::unique_ptr<CStreamConfig> page = MakePage(device);
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    ui.btnQuality->click();
    QCOMPARE(ui.m_pcomboBox_Mainstream->currentData().toLongLong(), resolution);
    ui.m_pbtnQalitySave->click();
    ui.btnShedule->click();
    QCOMPARE(ui.m_pcheckBox_DVR->isChecked(), recording);
    ui.m_pbtnScheduleSave->click();
    QCOMPARE(QString::fromStdString(Writes(device)), QStringLiteral("ok 0"));
}

// Closing the tab with an edited name asks: confirmed, the name is saved and the tab closes;
// declined, it is thrown away and the tab closes; a refused save keeps the tab open with the
// edit; while the device is away the page asks whether to throw the edit away and stays open
// when the user declines.
void CStreamConfigSiteTest::ClosingTheTabWithEditsAsks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("stored"); // the name the device keeps afterwards
    QTest::newRow("save") << "save" << true << true << "Shut";
    QTest::newRow("discard") << "save" << false << true << "Open";
    QTest::newRow("refused") << "refused" << true << false << "Open";
    QTest::newRow("away, stay") << "away" << false << false << "Open";
    QTest::newRow("away, discard") << "away" << true << true << "Open";
}

void CStreamConfigSiteTest::ClosingTheTabWithEditsAsks()
{
    QFETCH(QString, kind);
    QFETCH(bool, confirm);
    QFETCH(bool, closes);
    QFETCH(QString, stored);
    const tagSiteDevice& device = s_devices[0];
    m_pLogin = std::make_shared<std::atomic<int>>(User(device));
    const std::string name = device.name;
    {
        std::unique_ptr<CStreamConfig> page = MakePage(device);
        page->Form().btnOSD->click();
        page->Form().m_lineEdit_CameraName->setText(QStringLiteral("Open"));
        page->Form().m_pbtnDisplaySave->click();
        QVERIFY(page->IsClose());
    }
    std::unique_ptr<CStreamConfig> page = MakePage(device);
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    ui.btnOSD->click();
    ui.m_lineEdit_CameraName->setText(QStringLiteral("Shut"));
    Writes(device);
    if (kind == "refused")
        QCOMPARE(m_pSim->Command("deny " + name + " 1003 23"), std::string("ok"));
    const int present = m_pLogin->load();
    if (kind == "away")
        m_pLogin->store(-1);
    m_notices.clear();
    // Declining the save question is its Discard; the question while away asks whether to exit.
    const DizidTest::CDialogAnswer question =
        kind == "save" && !confirm ? DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Discard)
                                   : DizidTest::AnswerQuestion(confirm);
    QCOMPARE(page->IsClose(), closes);
    QVERIFY(question.Answered());
    if (kind == "refused")
        QVERIFY2(!m_notices.isEmpty() && m_notices.last().startsWith("Save failed!"),
                 qPrintable(m_notices.join('|')));
    m_pLogin->store(present);
    if (kind == "refused")
        QCOMPARE(m_pSim->Command("deny " + name + " 1003 off"), std::string("ok"));
    if (!closes)
        QCOMPARE(ui.m_lineEdit_CameraName->text(), QStringLiteral("Shut"));
    const std::vector<uint8_t> kept = StateFile(device, DEZ_GET_PICCFG_V30);
    QCOMPARE(kept.size(), sizeof(DEZ_PICCFG_V30));
    QCOMPARE(QString::fromLatin1(reinterpret_cast<const char*>(kept.data()) +
                                 offsetof(DEZ_PICCFG_V30, channelName)),
             stored);
    if (closes)
    {
        // Nothing left to ask about: a second close does not ask.
        const DizidTest::CDialogAnswer none = DizidTest::AnswerQuestion(false);
        QVERIFY(page->IsClose());
        QVERIFY(!none.Answered());
    }
    m_pLogin.reset();
}

// A tour of the page's questions, each answered by Cancel, Escape and the window's close: leaving
// the page, choosing another camera, closing the tab (with the device there and away), closing
// the image parameter dialog and the reboot its saved power line frequency offers.  Each keeps
// the page (or the dialog), the camera and the edit, and sends or runs nothing; the edit is still
// the one a Save then writes.
void CStreamConfigSiteTest::EveryQuestionsCancelKeepsThePageAndItsEdits()
{
    const tagSiteDevice& device = s_devices[0];
    m_pLogin = std::make_shared<std::atomic<int>>(User(device));
    const std::shared_ptr<void> forget(nullptr, [this](void*) { m_pLogin.reset(); });
    std::unique_ptr<CStreamConfig> page =
        MakePage({{s_nCamera, {device, "admin", "Gate"}}, {s_nCamera + 1, {device, "admin", "Yard"}}});
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    ui.btnOSD->click();
    const QString name = ui.m_lineEdit_CameraName->text() == "Kept" ? "Held" : "Kept";
    ui.m_lineEdit_CameraName->setText(name);
    Writes(device);
    const int present = m_pLogin->load();
    const std::pair<const char*, std::function<void()>> triggers[] = {
        {"leave the page", [&] { ui.btnPTZ->click(); }},
        {"another camera", [&] { page->SelectCamera(s_nCamera + 1); }},
        {"close the tab", [&] { QVERIFY(!page->IsClose()); }},
        {"close the tab while the device is away",
         [&]
         {
             m_pLogin->store(-1);
             QVERIFY(!page->IsClose());
             m_pLogin->store(present);
         }},
    };
    QStringList asked;
    for (const auto& [trigger, act] : triggers)
    {
        for (const DizidTest::KeepingAnswer kept :
             {DizidTest::KeepingAnswer::CancelKey, DizidTest::KeepingAnswer::Escape,
              DizidTest::KeepingAnswer::WindowClose})
        {
            const QString row = QStringLiteral("%1, %2").arg(trigger, DizidTest::KeepingAnswerName(kept));
            QString text;
            {
                const DizidTest::CDialogAnswer answer = DizidTest::AnswerKeeping(kept, &text);
                act();
                QVERIFY2(answer.Answered(), qPrintable(row + ": no question"));
            }
            asked << text;
            QVERIFY2(page->CurrentPage() == PageDisplay &&
                         ui.stackedWidget->currentWidget() == ui.pageDisplay,
                     qPrintable(row + ": the page was left"));
            QVERIFY2(page->CurrentCamera() == s_nCamera, qPrintable(row + ": the camera was left"));
            QVERIFY2(ui.m_lineEdit_CameraName->text() == name, qPrintable(row + ": the edit was dropped"));
            QVERIFY2(Writes(device) == "ok 0", qPrintable(row + ": something was written"));
        }
    }
    asked.removeDuplicates();
    QCOMPARE(asked, (QStringList{"Display settings modified, do you want to save now?",
                                 "Do you want to exit the modified settings?"}));

    // The edit kept is the one saved.
    ui.m_pbtnDisplaySave->click();
    QCOMPARE(QString::fromStdString(Writes(device)), OneWrite(DEZ_SET_PICCFG_V30, device));

    // The image parameter dialog with an edit: its close question keeps the dialog and the edit.
    ui.btnPicture->click();
    QStringList dialogRows;
    const auto opened = OnImageDialog(
        [&](CCDParam* dialog)
        {
            CSlider* brightness = dialog->Form().m_pSliderBrightness;
            const int edited = brightness->value() == 30 ? 31 : 30;
            brightness->setValue(edited);
            for (const DizidTest::KeepingAnswer kept :
                 {DizidTest::KeepingAnswer::CancelKey, DizidTest::KeepingAnswer::Escape,
                  DizidTest::KeepingAnswer::WindowClose})
            {
                const DizidTest::CDialogAnswer answer = DizidTest::AnswerKeeping(kept);
                dialog->DialogCloseSlot();
                if (!answer.Answered() || !dialog->window()->isVisible() || brightness->value() != edited)
                    dialogRows << DizidTest::KeepingAnswerName(kept);
            }
            const DizidTest::CDialogAnswer discard =
                DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Discard);
            dialog->DialogCloseSlot();
        });
    ui.m_pBtnCCDParam->click();
    QVERIFY(*opened);
    QVERIFY2(dialogRows.isEmpty(), qPrintable("the image dialog or its edit went: " + dialogRows.join(", ")));
    QCOMPARE(QString::fromStdString(Writes(device)), QStringLiteral("ok 0"));

    // The reboot a saved power line frequency offers, answered so each time: the device keeps
    // running and the page stays.
    QStringList rebootRows;
    for (const DizidTest::KeepingAnswer kept :
         {DizidTest::KeepingAnswer::CancelKey, DizidTest::KeepingAnswer::Escape,
          DizidTest::KeepingAnswer::WindowClose})
    {
        QString text;
        const DizidTest::CDialogAnswer answer = DizidTest::AnswerKeeping(kept, &text);
        const auto saved = OnImageDialog(
            [](CCDParam* dialog)
            {
                QComboBox* powerLine = dialog->Form().m_pComboBoxPowerLineFrequency;
                powerLine->setCurrentIndex(powerLine->currentIndex() == 0 ? 1 : 0);
                dialog->window()->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
            });
        ui.m_pBtnCCDParam->click();
        if (!*saved || !answer.Answered() || !text.contains(QStringLiteral("reboot now?")) ||
            page->CurrentPage() != PagePicture)
            rebootRows << QStringLiteral("%1: %2").arg(DizidTest::KeepingAnswerName(kept), text);
    }
    QVERIFY2(rebootRows.isEmpty(), qPrintable("the reboot question: " + rebootRows.join(" | ")));
    // A restarted device forgets its sessions: the log-in from before still works.
    DEZ_PICCFG_V30 probe{};
    unsigned int returned = 0;
    QVERIFY2(OwnGetConfig(present, DEZ_GET_PICCFG_V30, device.channel, &probe, sizeof(probe), &returned),
             "the device restarted");
    QVERIFY2(!m_notices.contains(QStringLiteral("Reboot successful.")), qPrintable(m_notices.join('|')));
}

// The image parameter dialog shows the camera's brightness as the Picture page does.  Its frame
// shows Confirm, which writes the edit and closes without a question.
void CStreamConfigSiteTest::ImageParameterConfirmWritesAndCloses()
{
    const tagSiteDevice& device = s_imageModels[1].device; // an IP camera with every group
    const int user = User(device);
    QVERIFY(user >= 0);
    tagDEZ_CAMERAPARAMCFG stored;
    unsigned int returned = 0;
    QVERIFY(OwnGetConfig(user, DEZ_GET_CCDPARAMCFG, device.channel, &stored, sizeof(stored), &returned));
    tagDEZ_CAMERAPARAM_FIELDS expected = CameraParamFields(stored);
    // The camera's one brightness, as the Picture page shows it (0-255) and this dialog (0-100).
    tagDEZ_VIDEO_INPUT_EFFECT effect{};
    QVERIFY(
        OwnGetConfig(user, DEZ_GET_VIDEO_INPUT_EFFECT, device.channel, &effect, sizeof(effect), &returned));
    const int percent = int((effect.brightness * 100 + 127) / 255);
    std::unique_ptr<CStreamConfig> page = MakePage(device);
    const DizidTest::CDialogAnswer question = DizidTest::OnDialog<CWarningDlg>(
        [](CWarningDlg* asked) { QTest::keyClick(asked, Qt::Key_Return); }, s_dialogLimit);
    bool confirmShown = false;
    int shownBrightness = -1;
    const auto edited = OnImageDialog(
        [&](CCDParam* dialog)
        {
            CSlider* brightness = dialog->Form().m_pSliderBrightness;
            shownBrightness = brightness->value();
            expected.brightness = uint8_t(brightness->value() == 40 ? 41 : 40);
            brightness->setValue(expected.brightness);
            QWidget* frame = dialog->window();
            auto* confirm = frame->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"));
            confirmShown = confirm != nullptr && confirm->isVisibleTo(frame);
            if (confirm != nullptr)
                confirm->click();
        });
    page->Form().m_pBtnCCDParam->click();
    QVERIFY(*edited);
    QCOMPARE(shownBrightness, percent);
    QVERIFY(confirmShown);
    QVERIFY(!question.Answered()); // Confirm saves and closes: nothing left to ask
    const std::vector<uint8_t> written = StateFile(device, DEZ_GET_CCDPARAMCFG);
    QCOMPARE(written.size(), sizeof(expected));
    QVERIFY(std::memcmp(written.data(), &expected, sizeof(expected)) == 0);
}

// Every picture level as the Picture page writes it (three rounds of four values cover the ten),
// then only the gain changed in the image parameter dialog and confirmed: the device holds the
// image record as read but the gain, the effect record's four bytes as they were, and the page
// shows the same levels.
void CStreamConfigSiteTest::ImageParameterConfirmLeavesEveryUntouchedLevelAsRead()
{
    const tagSiteDevice& device = s_imageModels[1].device; // an IP camera with every group
    const int user = User(device);
    QVERIFY(user >= 0);
    for (int first = s_nFirstLevel; first <= s_nLastLevel; first += 4)
    {
        std::array<int, 4> levels{};
        for (size_t value = 0; value < levels.size(); ++value)
            levels[value] = (first - s_nFirstLevel + int(value)) % s_nLastLevel + s_nFirstLevel;
        const QString round =
            QStringLiteral("levels %1 %2 %3 %4").arg(levels[0]).arg(levels[1]).arg(levels[2]).arg(levels[3]);
        tagDEZ_VIDEO_INPUT_EFFECT effect{};
        unsigned int returned = 0;
        QVERIFY(OwnGetConfig(user, DEZ_GET_VIDEO_INPUT_EFFECT, device.channel, &effect, sizeof(effect),
                             &returned));
        effect.brightness = uint32_t(LevelByte(levels[0]));
        effect.contrast = uint32_t(LevelByte(levels[1]));
        effect.saturation = uint32_t(LevelByte(levels[2]));
        effect.hue = uint32_t(LevelByte(levels[3]));
        QVERIFY(OwnSetConfig(user, DEZ_SET_VIDEO_INPUT_EFFECT, device.channel, &effect, sizeof(effect)));
        tagDEZ_CAMERAPARAMCFG stored;
        QVERIFY(OwnGetConfig(user, DEZ_GET_CCDPARAMCFG, device.channel, &stored, sizeof(stored), &returned));
        tagDEZ_CAMERAPARAM_FIELDS expected = CameraParamFields(stored);

        std::unique_ptr<CStreamConfig> page = MakePage(device);
        DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
        const std::array<CSlider*, 4> sliders = {ui.m_pSlider_Brightness, ui.m_pSlider_Contrast,
                                                 ui.m_pSlider_Saturation, ui.m_pSlider_Hue};
        const auto shown = [&sliders]
        {
            std::array<int, 4> values{};
            for (size_t value = 0; value < sliders.size(); ++value)
                values[value] = sliders[value]->value();
            return values;
        };
        const auto shownText = [&shown]
        {
            const std::array<int, 4> values = shown();
            return QStringLiteral(": the page shows %1 %2 %3 %4")
                .arg(values[0])
                .arg(values[1])
                .arg(values[2])
                .arg(values[3]);
        };
        // This page has no live view behind it: the sliders show the device's values once the
        // page is told its preview started.
        QTRY_VERIFY(
            [&]
            {
                page->OnPreviewStarted();
                return page->IsPreviewing();
            }());
        QVERIFY2(shown() == levels, qPrintable(round + shownText()));
        const DizidTest::CDialogAnswer question =
            DizidTest::OnDialog<CWarningDlg>([](CWarningDlg* asked) { asked->reject(); }, s_dialogLimit);
        const auto edited = OnImageDialog(
            [&expected](CCDParam* dialog)
            {
                CSlider* gain = dialog->Form().m_pSliderGain;
                expected.gain = uint8_t(gain->value() == 40 ? 41 : 40);
                gain->setValue(expected.gain);
                dialog->window()->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
            });
        ui.m_pBtnCCDParam->click();
        QVERIFY(*edited);
        QVERIFY2(!question.Answered(), qPrintable(round + ": a question came"));
        const std::vector<uint8_t> written = StateFile(device, DEZ_GET_CCDPARAMCFG);
        QCOMPARE(written.size(), sizeof(expected));
        for (size_t at = 0; at < sizeof(expected); ++at)
            QVERIFY2(written[at] == reinterpret_cast<const uint8_t*>(&expected)[at],
                     qPrintable(round + QStringLiteral(": image record byte %1").arg(at)));
        tagDEZ_VIDEO_INPUT_EFFECT after{};
        QVERIFY(
            OwnGetConfig(user, DEZ_GET_VIDEO_INPUT_EFFECT, device.channel, &after, sizeof(after), &returned));
        QVERIFY2(std::memcmp(&after, &effect, sizeof(effect)) == 0,
                 qPrintable(round + QStringLiteral(": the effect bytes moved to %1 %2 %3 %4")
                                        .arg(after.brightness)
                                        .arg(after.contrast)
                                        .arg(after.saturation)
                                        .arg(after.hue)));
        QVERIFY2(DizidTest::PumpUntil([&] { return shown() == levels; }), qPrintable(round + shownText()));
        page->OnPreviewStopped();
    }
}

// The PTZ address saved with a copy to three cameras of three devices, one of them reached through
// an account whose every set answers 2: the others hold the page's record and are logged, the
// refusing one is named and its record stays as it was.
void CStreamConfigSiteTest::CopyReachesEveryTargetButTheRefusingOne()
{
    const tagSiteCamera gate{s_devices[0], "admin", "Gate"};
    const tagSiteCamera targets[] = {{s_devices[1], "admin", "Yard"},
                                     {s_devices[2], "admin", "Hall"},
                                     {{"dvr194", 194, 2}, "operator", "Dock"}};
    std::map<int, tagSiteCamera> cameras{{s_nCamera, gate}};
    for (size_t i = 0; i < std::size(targets); ++i)
    {
        QVERIFY(User(targets[i].device, targets[i].account) >= 0);
        cameras.emplace(s_nCamera + 1 + int(i), targets[i]);
    }
    const std::vector<uint8_t> refusingBefore = StateFile(targets[2].device, DEZ_GET_DECODERCFG_V30);
    m_logs.clear();
    m_notices.clear();
    std::unique_ptr<CStreamConfig> page = MakePage(cameras);
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    ui.btnPTZ->click();
    QStringList offered;
    {
        const DizidTest::CDialogAnswer answer = DizidTest::OnDialog<CStreamCfgCopy>(
            [&offered](CStreamCfgCopy* dialog)
            {
                for (int row = 0; row < dialog->RowCount(); ++row)
                {
                    offered << dialog->RowText(row);
                    dialog->SetRowChecked(row, true);
                }
                dialog->accept();
            },
            s_dialogLimit);
        ui.m_pbtnPTZCopy->click();
        QVERIFY(answer.Answered());
    }
    QVERIFY2(offered == (QStringList{QStringLiteral("Yard"), QStringLiteral("Hall"), QStringLiteral("Dock")}),
             qPrintable(offered.join('|')));
    // Confirm says when the copy happens.
    QVERIFY2(m_notices.contains(QStringLiteral("Save copies these settings to Yard, Hall, Dock.")),
             qPrintable(m_notices.join('|')));
    const int address = ui.m_plineEdit_PTZ_Address->text().toInt() == 91 ? 92 : 91;
    ui.m_plineEdit_PTZ_Address->setText(QString::number(address));
    ui.m_pbtnPTZSave->click();

    const std::vector<uint8_t> saved = StateFile(gate.device, DEZ_GET_DECODERCFG_V30);
    QCOMPARE(saved.size(), sizeof(DEZ_DECODERCFG_V30));
    DEZ_DECODERCFG_V30 decoder;
    std::memcpy(&decoder, saved.data(), sizeof(decoder));
    QCOMPARE(int(decoder.decoderAddress), address);
    QVERIFY(StateFile(targets[0].device, DEZ_GET_DECODERCFG_V30) == saved);
    QVERIFY(StateFile(targets[1].device, DEZ_GET_DECODERCFG_V30) == saved);
    QVERIFY(StateFile(targets[2].device, DEZ_GET_DECODERCFG_V30) == refusingBefore);
    QCOMPARE(m_logs, (std::vector<int>{608, 608, 608}));
    QCOMPARE(
        m_notices.back(),
        QStringLiteral(
            "PTZ configuration Save failed! Failed Camera:Dock (No privilege. The registered user has no "
            "permission to perform the current operation of the device.) Copied to: Yard, Hall."));
    for (const QString& notice : m_notices)
        QVERIFY2(!notice.contains(QStringLiteral("successful")), qPrintable(notice));
}

// The Display page read while the device holds back each answer: the busy dialog shows over the
// page and the window keeps turning (timer ticks arrive) until the answers come; the page then
// shows the device's camera name.
void CStreamConfigSiteTest::StalledDeviceShowsTheBusyDialogWhileThePageReads()
{
    const tagSiteDevice& device = s_devices[0];
    QVERIFY(User(device) >= 0);
    std::unique_ptr<CStreamConfig> page = MakePage(device);
    QVERIFY(page->IsConfigurable());
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    QVERIFY(ui.pageDisplay == nullptr); // built, with an empty name, at the click below
    QVERIFY(m_pSim->Stall(device.name, 1500));
    int ticksWhileHeld = 0;
    bool released = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout,
                     [&]
                     {
                         auto* busy = qobject_cast<ChaseDialog*>(QApplication::activeModalWidget());
                         if (released || busy == nullptr || !busy->isVisible() ||
                             !DizidTest::HoldsStalledAnswer(*m_pSim, device.name))
                             return;
                         if (++ticksWhileHeld == 10)
                             released = m_pSim->Stall(device.name, 0);
                     });
    watch.start(20);
    ui.btnOSD->click();
    watch.stop();
    m_pSim->Stall(device.name, 0);
    QVERIFY(released);
    QCOMPARE(ticksWhileHeld, 10);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY2(!ui.m_lineEdit_CameraName->text().isEmpty(), qPrintable(m_notices.join('|')));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    CStreamConfigSiteTest test;
    const int failed = QTest::qExec(&test, argc, argv);
    Dizid::CSingleton<CModelManager>::Instance()->Clear();
    return failed;
}

#include "StreamConfigSiteTest.moc"

// Type 205 writes its access-camera information through the SDK's background write: the new
// interface type reaches the device with one log entry and the save's success is told once the
// device took it; a failed write leaves it as it was and is told as the save's outcome.
void CStreamConfigSiteTest::AccessCameraInterfaceIsWrittenInTheBackground()
{
    const tagSiteDevice device{"nvr205", 205, 33};
    QVERIFY(User(device) >= 0);
    m_pSim->Command(std::string("cfgwrites ") + device.name + " reset");
    m_logs.clear();
    m_notices.clear();
    std::unique_ptr<CStreamConfig> page = MakePage(device);
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    ui.btnQuality->click();
    QVERIFY(!ui.m_pcomboBox_InterfaceType->isHidden());
    QVERIFY(ui.m_pcomboBox_InterfaceType->isEnabled());
    const auto interfaceAt = [this, &device]
    {
        const std::vector<uint8_t> stored = StateFile(device, DEZ_GET_ACCESS_CAMERA_INFO);
        return stored.size() == sizeof(tagDEZ_ACCESS_CAMERA_INFO)
                   ? int(stored[offsetof(tagDEZ_ACCESS_CAMERA_INFO, interfaceType)])
                   : -1;
    };
    const int hdmi = ui.m_pcomboBox_InterfaceType->findData(2);
    QVERIFY(hdmi >= 0);
    ui.m_pcomboBox_InterfaceType->setCurrentIndex(hdmi);
    ui.m_pbtnQalitySave->click();
    QTRY_VERIFY(std::find(m_notices.begin(), m_notices.end(), QStringLiteral("Save successful.")) !=
                m_notices.end());
    QCOMPARE(interfaceAt(), 2);
    QCOMPARE(m_logs, std::vector<int>{600});
    QCOMPARE(QString::fromStdString(Writes(device)), QStringLiteral("%1 33\nok 1").arg(unsigned(0x00D0000E)));

    // Saved again without a change: nothing is sent.
    ui.m_pbtnQalitySave->click();
    QCOMPARE(QString::fromStdString(Writes(device)), QStringLiteral("ok 0"));

    // The device refuses the next write: the failure is told and the device keeps HDMI.
    m_pSim->Command(std::string("accessfail ") + device.name);
    m_notices.clear();
    ui.m_pcomboBox_InterfaceType->setCurrentIndex(ui.m_pcomboBox_InterfaceType->findData(3));
    ui.m_pbtnQalitySave->click();
    QTRY_VERIFY(std::find(m_notices.begin(), m_notices.end(),
                          QStringLiteral("Set access camera info failed.")) != m_notices.end());
    QVERIFY(std::find(m_notices.begin(), m_notices.end(), QStringLiteral("Setting access camera info...")) !=
            m_notices.end());
    QVERIFY(std::find(m_notices.begin(), m_notices.end(), QStringLiteral("Save successful.")) ==
            m_notices.end());
    QCOMPARE(interfaceAt(), 2);
}

// The advanced encoding dialog's per-stream query: the device lists the frame rates and bitrates
// of the stream and resolution asked.
void CStreamConfigSiteTest::StreamAbilityFollowsTheStreamAndResolution()
{
    const tagSiteDevice& device = s_devices[0];
    const int user = User(device);
    QVERIFY(user >= 0);
#pragma pack(push, 1)
    struct tagQuery
    {
        uint32_t size;
        int32_t channel;
        uint8_t stream;
        uint8_t reserved[15];
        DEZ_COMPRESSIONCFG_V30 compression;
    };
#pragma pack(pop)
    static_assert(sizeof(tagQuery) == 140, "the device's query layout");
    const auto lists = [user](uint8_t stream, uint8_t resolution, uint32_t size)
    {
        tagQuery query;
        std::memset(&query, 0, sizeof(query));
        query.size = size;
        query.channel = 1;
        query.stream = stream;
        query.compression.main.resolution = resolution;
        query.compression.sub.resolution = resolution;
        query.compression.event.resolution = resolution;
        auto answer = std::make_unique<tagDEZ_COMPRESSIONCFG_ABILITY>();
        std::memset(answer.get(), 0, sizeof(*answer));
        std::map<uint32_t, std::vector<int>> values;
        if (!DizidTest::OffUiThread(
                [&]
                {
                    return AdvancedResolutionCfg::DeviceAbilityQuery()(user, &query, sizeof(query),
                                                                       answer.get(), sizeof(*answer));
                }))
            return values;
        for (uint32_t list = 0; list < std::min<uint32_t>(answer->listCount, DEZ_MAX_ABILITY_LISTS); ++list)
        {
            for (uint32_t item = 0; item < answer->lists[list].itemCount; ++item)
                values[answer->lists[list].type].push_back(answer->lists[list].items[item].value);
        }
        return values;
    };
    const auto main = lists(1, 3, 140);
    QCOMPARE(main.at(DEZ_ABILITY_LIST_FRAME_RATES).front(), 0); // full frame rate
    QCOMPARE(main.at(DEZ_ABILITY_LIST_BITRATES).back(), 26);
    const auto sub = lists(2, 3, 140);
    QVERIFY(std::find(sub.at(DEZ_ABILITY_LIST_FRAME_RATES).begin(),
                      sub.at(DEZ_ABILITY_LIST_FRAME_RATES).end(),
                      0) == sub.at(DEZ_ABILITY_LIST_FRAME_RATES).end());
    QCOMPARE(sub.at(DEZ_ABILITY_LIST_BITRATES).back(), 19);
    QCOMPARE(lists(3, 1, 140).at(DEZ_ABILITY_LIST_BITRATES).back(), 19); // CIF events
    QVERIFY(lists(4, 3, 140).empty());
    QVERIFY(lists(1, 3, 116).empty());
}

// The advanced record dialog's pre-record, post-record and days to keep reach the DVR and come
// back when the page reads the camera again.
void CStreamConfigSiteTest::AdvancedRecordSettingsAreReadBack()
{
    const tagSiteDevice& device = s_devices[0];
    const DizidTest::CTestDatabase templates;
    QVERIFY(User(device) >= 0);
    m_pSim->Command(std::string("cfgwrites ") + device.name + " reset");
    m_logs.clear();
    std::unique_ptr<CStreamConfig> page = MakePage(device);
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    ui.btnShedule->click();
    {
        const DizidTest::CDialogAnswer answer = DizidTest::OnDialog<AdvancedRecordCfg>(
            [](AdvancedRecordCfg* dialog)
            {
                DizidUiForMac::Ui_AdvancedRecordCfgClass& form = dialog->Form();
                form.m_pcomboBox_PreRecord->setCurrentIndex(form.m_pcomboBox_PreRecord->findData(2u));
                form.m_pcomboBox_PostRecord->setCurrentIndex(form.m_pcomboBox_PostRecord->findData(3u));
                form.m_plineEdit_Duration->setText(QStringLiteral("30"));
                dialog->SlotSettings();
            });
        ui.m_pBtnAdvanced->click();
        QVERIFY(answer.Answered());
    }
    ui.m_pbtnScheduleSave->click();
    const std::vector<uint8_t> stored = StateFile(device, DEZ_GET_RECORDCFG_V30);
    QCOMPARE(stored.size(), sizeof(DEZ_RECORD_V30));
    DEZ_RECORD_V30 record;
    std::memcpy(&record, stored.data(), sizeof(record));
    QCOMPARE(record.preRecordCode, 2u);
    QCOMPARE(record.postRecordCode, 3u);
    QCOMPARE(record.expiryDays, 30u);
    QCOMPARE(m_logs, std::vector<int>{601});

    // Read again by a new page: the dialog shows what the device keeps.
    page = MakePage(device);
    page->Form().btnShedule->click();
    QString shown;
    {
        const DizidTest::CDialogAnswer answer = DizidTest::OnDialog<AdvancedRecordCfg>(
            [&shown](AdvancedRecordCfg* dialog)
            {
                DizidUiForMac::Ui_AdvancedRecordCfgClass& form = dialog->Form();
                shown = form.m_pcomboBox_PreRecord->currentText() + " " +
                        form.m_pcomboBox_PostRecord->currentText() + " " + form.m_plineEdit_Duration->text();
                dialog->reject();
            });
        page->Form().m_pBtnAdvanced->click();
        QVERIFY(answer.Answered());
    }
    QCOMPARE(shown, QStringLiteral("10s 1m 30"));
}

// A week edited in the record schedule editor with a holiday row, on a DVR with a holiday in use:
// the week reaches the record schedule and the holiday row its own record, and a new page's
// editor opens on that week again.
void CStreamConfigSiteTest::RecordWeekWithItsHolidayRowIsReadBack()
{
    const tagSiteDevice& device = s_devices[0];
    const DizidTest::CTestDatabase templates;
    const int user = User(device);
    QVERIFY(user >= 0);
    unsigned int returned = 0;
    auto holidays = std::make_unique<tagDEZ_HOLIDAY_PARAM_CFG>();
    QVERIFY(OwnGetConfig(user, DEZ_GET_HOLIDAY_PARAM_CFG, -1, holidays.get(), sizeof(*holidays), &returned));
    holidays->holidayEntries[0].holidayEnabled = 1;
    QVERIFY(OwnSetConfig(user, DEZ_SET_HOLIDAY_PARAM_CFG, -1, holidays.get(), sizeof(*holidays)));
    m_pSim->Command(std::string("cfgwrites ") + device.name + " reset");
    m_logs.clear();

    ScheduleWeek week;
    for (int day = 0; day < 7; ++day)
        week[day] = {{QTime(8, 0), QTime(18, 0), ScheduleTimeItem::Continuous}};
    week[s_nHolidayRow] = {{QTime(10, 0), QTime(14, 0), ScheduleTimeItem::Motion}};
    m_bHolidays = true;
    std::unique_ptr<CStreamConfig> page = MakePage(device);
    m_bHolidays = false;
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    ui.btnShedule->click();
    ui.m_pcheckBox_DVR->setChecked(true);
    bool holidayRow = false;
    {
        const DizidTest::CDialogAnswer answer = DizidTest::OnDialog<ScheduleWidget>(
            [&week, &holidayRow](ScheduleWidget* editor)
            {
                holidayRow = editor->GetRecordParameters().contains(s_nHolidayRow);
                editor->SetRecordParameters(week);
                editor->accept();
            },
            s_dialogLimit);
        emit ui.m_pcomboBox_RecordSchedule->ShowDialog();
        QVERIFY(answer.Answered());
    }
    QVERIFY(holidayRow);
    ui.m_pbtnScheduleSave->click();

    const std::vector<uint8_t> storedRecord = StateFile(device, DEZ_GET_RECORDCFG_V30);
    const std::vector<uint8_t> storedHoliday = StateFile(device, DEZ_GET_HOLIDAY_RECORD);
    QCOMPARE(storedRecord.size(), sizeof(DEZ_RECORD_V30));
    QCOMPARE(storedHoliday.size(), sizeof(tagDEZ_HOLIDAY_RECORD));
    DEZ_RECORD_V30 record;
    std::memcpy(&record, storedRecord.data(), sizeof(record));
    tagDEZ_HOLIDAY_RECORD holiday;
    std::memcpy(&holiday, storedHoliday.data(), sizeof(holiday));
    QCOMPARE(int(record.recordEnabled), 1);
    QCOMPARE(int(record.segments[3][0].startHour), 8);
    QCOMPARE(int(record.segments[3][0].stopHour), 18);
    QCOMPARE(int(holiday.segments[0].startHour), 10);
    QCOMPARE(int(holiday.segments[0].stopHour), 14);
    QCOMPARE(m_logs, std::vector<int>{601});

    // A new page's editor opens on the week the device keeps, holiday row included.
    m_bHolidays = true;
    page = MakePage(device);
    m_bHolidays = false;
    page->Form().btnShedule->click();
    ScheduleWeek shown;
    {
        const DizidTest::CDialogAnswer answer = DizidTest::OnDialog<ScheduleWidget>(
            [&shown](ScheduleWidget* editor)
            {
                shown = editor->GetRecordParameters();
                editor->reject();
            },
            s_dialogLimit);
        emit page->Form().m_pcomboBox_RecordSchedule->ShowDialog();
        QVERIFY(answer.Answered());
    }
    QCOMPARE(WeekText(shown), WeekText(RecordToWeek(record, SpanReading::Standard, &holiday)));
    QVERIFY(shown.contains(s_nHolidayRow));

    // The holiday goes out of use again for the tests after this one.
    holidays->holidayEntries[0].holidayEnabled = 0;
    QVERIFY(OwnSetConfig(user, DEZ_SET_HOLIDAY_PARAM_CFG, -1, holidays.get(), sizeof(*holidays)));
}

// The form test (tests/support/FormDriver.h) on each device: every page shown, every typed field
// of its tables given the values an installer gets wrong and saved with the Save of the page it
// is on, each device text tried at its field's limits first (tests/support/TextLimitDriver.h).
void CStreamConfigSiteTest::EveryTypedFieldRefusedAtItsFieldOrStoredAsTyped()
{
    const DizidTest::CTestDatabase templates; // the schedule editor's template store
    std::vector<DizidTest::tagFormFinding> findings;
    std::vector<std::string> textFindings;
    int tries = 0;
    int fields = 0;
    for (const tagSiteDevice& device : s_devices)
    {
        QVERIFY(User(device) >= 0);
        std::unique_ptr<CStreamConfig> page = MakePage(device);
        DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
        const auto writes = [this, &device]
        {
            const auto numbers = CDevSimProcess::AnswerNumbers(Writes(device));
            m_pSim->Command(std::string("cfgwrites ") + device.name + " reset");
            return numbers.empty() ? ~0ull : numbers.back();
        };
        // The Save of the page shown.
        const auto save = [&page]
        {
            for (QPushButton* button : page->findChildren<QPushButton*>())
                if (button->objectName().startsWith(QLatin1String("m_pbtn")) &&
                    button->objectName().endsWith(QLatin1String("Save")) && button->isVisibleTo(page.get()) &&
                    button->isEnabled())
                    button->click();
        };
        const DizidTest::tagFormTarget target{std::string(device.name) + " camera page", page.get(), save,
                                              writes};
        DizidTest::CFormDriver driver;
        DizidTest::CTextLimitDriver limits;
        writes();
        for (QToolButton* to : {ui.btnOSD, ui.btnPTZ, ui.btnQuality, ui.btnShedule, ui.btnMotion, ui.btnCover,
                                ui.btnVideoLoss, ui.btnConnection})
        {
            if (to->isHidden() || !to->isEnabled())
                continue;
            to->click();
            fields += limits.TryEveryText(page.get(), device.name, textFindings);
            tries += driver.TryEveryField(target, findings);
        }
        const DizidTest::CBoxCloser discard;
        page.reset();
    }
    // What the form test still finds, each with why it stays.
    const std::vector<DizidTest::tagOpenFinding> open = {
        {"m_lineEdit_CameraName", "200 characters",
         "the camera name is cut to 32 characters while typing, without a word (mended with the OSD name)"},
    };
    const std::string unexplained = DizidTest::Unexplained(findings, open);
    QVERIFY2(unexplained.empty(),
             qPrintable(QString::number(tries) + " tries:\n" + QString::fromStdString(unexplained)));
    QVERIFY(tries > 0);
    QVERIFY2(textFindings.empty() && fields > 0, DizidTest::TextLimitReport(fields, textFindings).c_str());
}

// Each control of every page the devices show usable (shown and enabled) on some device of the
// site, in some state its boxes and tabs give; the preview running (the picture values are set
// over it) and the pages taken in turn by their buttons, as an installer does.
void CStreamConfigSiteTest::EveryControlIsUsableOnSomeDevice()
{
    const DizidTest::CTestDatabase templates;
    DizidTest::CReachability reach;
    std::vector<tagSiteDevice> devices(std::begin(s_devices), std::end(s_devices));
    devices.push_back({"nvr205", 205, 33}); // the OSD font size and the access camera's interface
    for (const tagSiteDevice& device : devices)
    {
        QVERIFY(User(device) >= 0);
        std::unique_ptr<CStreamConfig> page = MakePage(device);
        DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
        // The edits the walk made on a page are discarded as it moves on (Cancel keeps the page).
        const DizidTest::CBoxCloser answers(true);
        // This page has no live view behind it: the preview's own start fails once; the page is
        // told its preview runs after that.
        QTRY_VERIFY(
            [&]
            {
                page->OnPreviewStarted();
                return page->IsPreviewing();
            }());
        for (QToolButton* to : {ui.btnPicture, ui.btnOSD, ui.btnPTZ, ui.btnQuality, ui.btnShedule,
                                ui.btnMotion, ui.btnCover, ui.btnVideoLoss, ui.btnConnection})
        {
            if (to->isHidden() || !to->isEnabled())
                continue;
            to->click();
            DizidTest::Pump();
            DizidTest::TryBoxes(page.get(), std::string(device.name) + " " + to->objectName().toStdString(),
                                reach);
        }
        page.reset();
    }
    // Controls not shown usable on any device yet, each with why.
    // The PTZ panel (its own tests drive it on the site) enables its keys over the camera's
    // running stream, which this program has no video for.
    // The camera list opens over the client's camera groups, which this program leaves empty.
    const char* const s_pCameraSearch = "the camera list's search, shown in the list of the camera groups";
    const char* const s_pPtzPanel = "the PTZ panel's, enabled over the camera's running stream";
    const std::map<std::string, const char*> notYetReached = {
        {"CStreamConfig/btnHostDevice", "hidden by the page at its building: no page of its own"},
        {"CStreamConfig/btnPrivacy", "hidden by the page at its building: no page of its own"},
        {"CStreamConfig/m_p4CifBtn", "the frame's own key, not used by this page"},
        {"CStreamConfig/m_pBtn3D", "the PTZ panel's 3D positioning, hidden on this page"},
        {"CStreamConfig/m_pBtnApertureAdd", s_pPtzPanel},
        {"CStreamConfig/m_pBtnApertureSub", s_pPtzPanel},
        {"CStreamConfig/m_pBtnApertureSub_2", "a picture of the PTZ panel's zoom row, no key"},
        {"CStreamConfig/m_pBtnApertureSub_3", "a picture of the PTZ panel's iris row, no key"},
        {"CStreamConfig/m_pBtnApertureSub_4", "a picture of the PTZ panel's focus row, no key"},
        {"CStreamConfig/m_pBtnDown", s_pPtzPanel},
        {"CStreamConfig/m_pBtnFocusDistanceAdd", s_pPtzPanel},
        {"CStreamConfig/m_pBtnFocusDistanceSub", s_pPtzPanel},
        {"CStreamConfig/m_pBtnFocusPointAdd", s_pPtzPanel},
        {"CStreamConfig/m_pBtnFocusPointSub", s_pPtzPanel},
        {"CStreamConfig/m_pBtnKeyFocus", "hidden by the PTZ panel at its building"},
        {"CStreamConfig/m_pBtnLeft", s_pPtzPanel},
        {"CStreamConfig/m_pBtnLeftDown", s_pPtzPanel},
        {"CStreamConfig/m_pBtnLeftUp", s_pPtzPanel},
        {"CStreamConfig/m_pBtnLight", s_pPtzPanel},
        {"CStreamConfig/m_pBtnMiddle", s_pPtzPanel},
        {"CStreamConfig/m_pBtnPatrolEdit", s_pPtzPanel},
        {"CStreamConfig/m_pBtnPatrolRun", s_pPtzPanel},
        {"CStreamConfig/m_pBtnPatrolStop", s_pPtzPanel},
        {"CStreamConfig/m_pBtnPatternEnd", s_pPtzPanel},
        {"CStreamConfig/m_pBtnPatternRun", s_pPtzPanel},
        {"CStreamConfig/m_pBtnPatternStart", s_pPtzPanel},
        {"CStreamConfig/m_pBtnPatternStop", s_pPtzPanel},
        {"CStreamConfig/m_pBtnPresetEdit", s_pPtzPanel},
        {"CStreamConfig/m_pBtnPresetRemove", s_pPtzPanel},
        {"CStreamConfig/m_pBtnPresetRun", s_pPtzPanel},
        {"CStreamConfig/m_pBtnReadAgain",
         "shown over a page whose read failed; the site's devices answer every read"},
        {"CStreamConfig/m_pBtnResetPos", "hidden by the PTZ panel at its building"},
        {"CStreamConfig/m_pBtnRight", s_pPtzPanel},
        {"CStreamConfig/m_pBtnRightDown", s_pPtzPanel},
        {"CStreamConfig/m_pBtnRightUp", s_pPtzPanel},
        {"CStreamConfig/m_pBtnUp", s_pPtzPanel},
        {"CStreamConfig/m_pBtnWiper", s_pPtzPanel},
        {"CStreamConfig/m_pCancelBtn", "the frame's own key, not used by this page"},
        {"CStreamConfig/m_pCifBtn", "the frame's own key, not used by this page"},
        {"CStreamConfig/m_pCloseBtn", "the frame's own key, not used by this page"},
        {"CStreamConfig/m_pComboPatrol", s_pPtzPanel},
        {"CStreamConfig/m_pConfirmBtn", "the frame's own key, not used by this page"},
        {"CStreamConfig/m_pFilterLineEdit", s_pCameraSearch},
        {"CStreamConfig/m_pLeftBtn", "the frame's own key, not used by this page"},
        {"CStreamConfig/m_pSearchBtn", s_pCameraSearch},
    };
    const std::string unlisted = reach.Unlisted(notYetReached);
    if (!unlisted.empty())
        qInfo().noquote() << QString::fromStdString(unlisted); // whole: a failure message is cut
    QVERIFY2(unlisted.empty(), ("never usable on any device of the site:\n" + unlisted).c_str());
    QVERIFY(reach.Count() > 0);
}

// Every drop-down of every page names the value the device holds: a value of its list shows as
// that item, and no row, enabled or not, shows a bare code as "... (not in the list)".
void CStreamConfigSiteTest::EveryChoiceNamesWhatTheDeviceHolds()
{
    QFETCH(int, row);
    const tagSiteDevice& device = s_devices[row];
    QVERIFY(User(device) >= 0);
    const DizidTest::CTestDatabase templates; // the schedule editor's template store
    std::unique_ptr<CStreamConfig> page = MakePage(device);
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    QStringList unnamed;
    for (QToolButton* to : {ui.btnPicture, ui.btnOSD, ui.btnPTZ, ui.btnQuality, ui.btnShedule, ui.btnMotion,
                            ui.btnCover, ui.btnVideoLoss, ui.btnConnection})
    {
        if (to->isHidden() || !to->isEnabled())
            continue;
        to->click();
        DizidTest::Pump();
        for (const QComboBox* box : page->findChildren<QComboBox*>())
        {
            if (box->isVisibleTo(page.get()) && box->currentIndex() < 0 &&
                box->placeholderText().contains(QStringLiteral("not in the list")))
                unnamed << QStringLiteral("%1 %2: %3 (%4)")
                               .arg(to->objectName(), box->objectName(), box->placeholderText(),
                                    box->isEnabled() ? QStringLiteral("enabled")
                                                     : QStringLiteral("disabled"));
        }
    }
    unnamed.removeDuplicates();
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("\n"))));
}

namespace
{
using tagSpan = DizidTest::tagRecordSpan;

// The devices of the capability site the round trip and the returns run on: a DVR, an IP camera
// with and without the image parameters, an ATM recorder and two NVRs on their first IP channel.
const tagSiteDevice s_siteCameras[] = {
    {"dvr194", 194, 1}, {"ipc31", 31, 1},    {"ipcnoccd", 31, 1},
    {"atm87", 87, 1},   {"nvr202", 202, 33}, {"nvr199", 199, 33},
};

using CameraUi = DizidUiForMac::Ui_CStreamConfigClass;

// Another value in the control, as a user gives it (a slider one step, a level the other);
// false when the control offers no other.
bool ChangeControl(QWidget* control)
{
    if (control == nullptr || !control->isEnabled())
        return false;
    if (auto* slider = qobject_cast<QSlider*>(control))
    {
        const int value = slider->value() > slider->minimum() ? slider->value() - 1 : slider->value() + 1;
        slider->setValue(value);
        if (auto* own = qobject_cast<CSlider*>(slider))
            emit own->SignalSliderChangedReleased(value);
        return true;
    }
    if (auto* rank = qobject_cast<CRankButton*>(control))
    {
        rank->SetRank(rank->GetRank() == 1 ? 2 : 1);
        return true;
    }
    return DizidTest::ChangeAsUser(control);
}

// A row: one control of a page (or of a dialog a page's key opens) changed and saved.
struct tagCameraRoundTrip
{
    const char* what;
    QToolButton* CameraUi::*page;
    // Changes the control; false when the camera does not offer it.
    std::function<bool(CameraUi&)> change;
    CPushButton* CameraUi::*save; // null: the change writes by itself
    unsigned int getCommand;
    tagSpan changed;
    tagSpan follows = {0, 0}; // a field the change decides as well
    // The page's state the row starts from, saved on a page of its own.
    std::function<void(CameraUi&)> prepare = nullptr;
};

// The detection of the page switched on, so that its actions can be ticked.
template <class Check>
std::function<void(CameraUi&)> SwitchedOn(Check* CameraUi::*check)
{
    return [check](CameraUi& ui)
    {
        if (!(ui.*check)->isChecked())
            (ui.*check)->click();
    };
}

template <class Control>
std::function<bool(CameraUi&)> Field(Control* CameraUi::*control)
{
    return [control](CameraUi& ui)
    { return (ui.*control)->isVisibleTo((ui.*control)->window()) && ChangeControl(ui.*control); };
}

// One control of the dialog the key opens, changed and the dialog confirmed.
template <class Dialog, class Control, class Form>
std::function<bool(CameraUi&)> InDialog(CPushButton* CameraUi::*key, Control* Form::*control)
{
    return [key, control](CameraUi& ui)
    {
        if (!(ui.*key)->isVisibleTo((ui.*key)->window()) || !(ui.*key)->isEnabled())
            return false;
        bool changed = false;
        const DizidTest::CDialogAnswer answer = DizidTest::OnDialog<Dialog>(
            [&](Dialog* dialog)
            {
                changed = ChangeControl(dialog->Form().*control);
                if (changed)
                    dialog->SlotSettings();
                else
                    dialog->reject();
            },
            s_dialogLimit);
        (ui.*key)->click();
        return answer.Answered() && changed;
    };
}

// One control of the image parameter dialog changed and Confirm pressed.
template <class Control>
std::function<bool(CameraUi&)> InImageDialog(Control* DizidUiForMac::Ui_CCDParamClass::*control)
{
    return [control](CameraUi& ui)
    {
        if (!ui.m_pBtnCCDParam->isVisibleTo(ui.m_pBtnCCDParam->window()) || !ui.m_pBtnCCDParam->isEnabled())
            return false;
        bool changed = false;
        const auto acted = OnImageDialog(
            [&](CCDParam* dialog)
            {
                Control* shown = dialog->Form().*control;
                // The group holding the control, shown where the camera's model offers it.
                QStackedWidget* groups = dialog->Form().m_pStackedWidget;
                for (int group = 0; group < groups->count(); ++group)
                {
                    const QListWidgetItem* item = dialog->Form().m_pListWidget->item(group);
                    if (groups->widget(group)->isAncestorOf(shown) && item != nullptr && !item->isHidden())
                        dialog->Form().m_pListWidget->setCurrentRow(group);
                }
                changed = shown->isVisibleTo(dialog) && ChangeControl(shown);
                if (changed)
                    dialog->window()->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
                else
                {
                    const DizidTest::CDialogAnswer discard =
                        DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Discard);
                    dialog->DialogCloseSlot();
                }
            });
        ui.m_pBtnCCDParam->click();
        return *acted && changed;
    };
}

// The linkage word of a detection block in the picture record.
tagSpan LinkageOf(Detection kind)
{
    const tagDetectionTraits& traits = Traits(kind);
    std::vector<uint8_t> block(traits.blockSize);
    const tagDetectionView view = ViewOf(kind, block.data());
    return {traits.blockOffset + size_t(reinterpret_cast<uint8_t*>(view.linkage) - block.data()),
            sizeof(uint32_t)};
}

} // namespace

// A table over the camera's pages and the dialogs their keys open, on every camera of the site:
// one control changed and saved writes one record, every byte of it but the control's as the
// device answered it before (no drift through levels, lists or scales).  A control the camera
// does not offer is passed over; each device has some.
void CStreamConfigSiteTest::OneFieldChangedWritesEveryOtherAsRead()
{
    if (qEnvironmentVariableIsSet("DIZID_CAMERA_TOURS_APART"))
        QSKIP("run on its own as dizid_ui_cameraconfig_tours");
    using Fields = tagDEZ_CAMERAPARAM_FIELDS;
    using Ccd = DizidUiForMac::Ui_CCDParamClass;
    using Resolution = DizidUiForMac::Ui_AdvancedResolutionCfgClass;
    using Record = DizidUiForMac::Ui_AdvancedRecordCfgClass;
    const size_t main = offsetof(DEZ_COMPRESSIONCFG_V30, main);
    const size_t sub = offsetof(DEZ_COMPRESSIONCFG_V30, sub);
    const tagSpan motion = {Traits(Detection::Motion).blockOffset, Traits(Detection::Motion).blockSize};
    const tagSpan tampering = {Traits(Detection::Tampering).blockOffset,
                               Traits(Detection::Tampering).blockSize};
    const tagSpan videoLoss = {Traits(Detection::VideoLoss).blockOffset,
                               Traits(Detection::VideoLoss).blockSize};
    const tagCameraRoundTrip rows[] = {
        {"brightness", &CameraUi::btnPicture, Field(&CameraUi::m_pSlider_Brightness), nullptr,
         DEZ_GET_VIDEO_INPUT_EFFECT, DIZID_SPAN(tagDEZ_VIDEO_INPUT_EFFECT, brightness)},
        {"hue", &CameraUi::btnPicture, Field(&CameraUi::m_pSlider_Hue), nullptr, DEZ_GET_VIDEO_INPUT_EFFECT,
         DIZID_SPAN(tagDEZ_VIDEO_INPUT_EFFECT, hue)},
        // The event stream runs at a size its list offers, and that list follows the main size.
        {"main resolution",
         &CameraUi::btnQuality,
         Field(&CameraUi::m_pcomboBox_Mainstream),
         &CameraUi::m_pbtnQalitySave,
         DEZ_GET_COMPRESSCFG_V30,
         {main + offsetof(CompressionStreamBlock, resolution), 1},
         {offsetof(DEZ_COMPRESSIONCFG_V30, event) + offsetof(CompressionStreamBlock, resolution), 1}},
        {"sub quality",
         &CameraUi::btnQuality,
         Field(&CameraUi::m_pRankBtnSub),
         &CameraUi::m_pbtnQalitySave,
         DEZ_GET_COMPRESSCFG_V30,
         {sub + offsetof(CompressionStreamBlock, picQuality), 1}},
        {"main I-frame interval (dialog)",
         &CameraUi::btnQuality,
         InDialog<AdvancedResolutionCfg>(&CameraUi::m_pBtnAdvMainStreamCfg, &Resolution::m_plineEdit_IFrame),
         &CameraUi::m_pbtnQalitySave,
         DEZ_GET_COMPRESSCFG_V30,
         {main + offsetof(CompressionStreamBlock, iFrameInterval), 2}},
        {"main frame rate (dialog)",
         &CameraUi::btnQuality,
         InDialog<AdvancedResolutionCfg>(&CameraUi::m_pBtnAdvMainStreamCfg,
                                         &Resolution::m_pcomboBox_FrameRate),
         &CameraUi::m_pbtnQalitySave,
         DEZ_GET_COMPRESSCFG_V30,
         {main + offsetof(CompressionStreamBlock, frameRate), 4}},
        {"sub bitrate type (dialog)",
         &CameraUi::btnQuality,
         InDialog<AdvancedResolutionCfg>(&CameraUi::m_pBtnAdvSubStreamCfg,
                                         &Resolution::m_pcomboBox_BitrateType),
         &CameraUi::m_pbtnQalitySave,
         DEZ_GET_COMPRESSCFG_V30,
         {sub + offsetof(CompressionStreamBlock, bitrateType), 1}},
        // Switched on from off, the whole week is recorded.
        {"recording",
         &CameraUi::btnShedule,
         Field(&CameraUi::m_pcheckBox_DVR),
         &CameraUi::m_pbtnScheduleSave,
         DEZ_GET_RECORDCFG_V30,
         DIZID_SPAN(DEZ_RECORD_V30, recordEnabled),
         {offsetof(DEZ_RECORD_V30, days), sizeof(DEZ_RECORD_V30::days) + sizeof(DEZ_RECORD_V30::segments)}},
        {"pre-record (dialog)", &CameraUi::btnShedule,
         InDialog<AdvancedRecordCfg>(&CameraUi::m_pBtnAdvanced, &Record::m_pcomboBox_PreRecord),
         &CameraUi::m_pbtnScheduleSave, DEZ_GET_RECORDCFG_V30, DIZID_SPAN(DEZ_RECORD_V30, preRecordCode)},
        {"expiry (dialog)", &CameraUi::btnShedule,
         InDialog<AdvancedRecordCfg>(&CameraUi::m_pBtnAdvanced, &Record::m_plineEdit_Duration),
         &CameraUi::m_pbtnScheduleSave, DEZ_GET_RECORDCFG_V30, DIZID_SPAN(DEZ_RECORD_V30, expiryDays)},
        {"camera name", &CameraUi::btnOSD, Field(&CameraUi::m_lineEdit_CameraName),
         &CameraUi::m_pbtnDisplaySave, DEZ_GET_PICCFG_V30, DIZID_SPAN(DEZ_PICCFG_V30, channelName)},
        {"show week day", &CameraUi::btnOSD, Field(&CameraUi::m_pcheckBox_DisplayWeek),
         &CameraUi::m_pbtnDisplaySave, DEZ_GET_PICCFG_V30, DIZID_SPAN(DEZ_PICCFG_V30, showWeekDay)},
        {"date format", &CameraUi::btnOSD, Field(&CameraUi::m_pcomboBox_DateFormat),
         &CameraUi::m_pbtnDisplaySave, DEZ_GET_PICCFG_V30, DIZID_SPAN(DEZ_PICCFG_V30, dateFormat)},
        {"time format", &CameraUi::btnOSD, Field(&CameraUi::m_pcomboBox_TimeFormat),
         &CameraUi::m_pbtnDisplaySave, DEZ_GET_PICCFG_V30, DIZID_SPAN(DEZ_PICCFG_V30, timeFormat)},
        {"OSD attribute", &CameraUi::btnOSD, Field(&CameraUi::m_pcomboBox_OSDAttrib),
         &CameraUi::m_pbtnDisplaySave, DEZ_GET_PICCFG_V30, DIZID_SPAN(DEZ_PICCFG_V30, osdAttribute)},
        {"OSD font size", &CameraUi::btnOSD, Field(&CameraUi::m_pComboOSDFontSize),
         &CameraUi::m_pbtnDisplaySave, DEZ_GET_PICCFG_V30, DIZID_SPAN(DEZ_PICCFG_V30, osdFontSize)},
        {"motion audio",
         &CameraUi::btnMotion,
         Field(&CameraUi::m_pcheckBox_Motion_Audio),
         &CameraUi::m_pbtnMotionSave,
         DEZ_GET_PICCFG_V30,
         LinkageOf(Detection::Motion),
         {},
         SwitchedOn(&CameraUi::m_pcheckBox_Motion)},
        {"motion on", &CameraUi::btnMotion, Field(&CameraUi::m_pcheckBox_Motion), &CameraUi::m_pbtnMotionSave,
         DEZ_GET_PICCFG_V30, motion},
        {"tampering audio",
         &CameraUi::btnCover,
         Field(&CameraUi::m_pcheckBox_Cover_Audio),
         &CameraUi::m_pbtnCoverSave,
         DEZ_GET_PICCFG_V30,
         LinkageOf(Detection::Tampering),
         {},
         SwitchedOn(&CameraUi::m_pcheckBox_Cover)},
        {"tampering on", &CameraUi::btnCover, Field(&CameraUi::m_pcheckBox_Cover), &CameraUi::m_pbtnCoverSave,
         DEZ_GET_PICCFG_V30, tampering},
        {"video loss audio",
         &CameraUi::btnVideoLoss,
         Field(&CameraUi::m_pcheckBox_VideoLoss_Audio),
         &CameraUi::m_pbtnVideoLossSave,
         DEZ_GET_PICCFG_V30,
         LinkageOf(Detection::VideoLoss),
         {},
         SwitchedOn(&CameraUi::m_pcheckBox_VideoLoss)},
        {"video loss on", &CameraUi::btnVideoLoss, Field(&CameraUi::m_pcheckBox_VideoLoss),
         &CameraUi::m_pbtnVideoLossSave, DEZ_GET_PICCFG_V30, videoLoss},
        {"PTZ address", &CameraUi::btnPTZ, Field(&CameraUi::m_plineEdit_PTZ_Address),
         &CameraUi::m_pbtnPTZSave, DEZ_GET_DECODERCFG_V30, DIZID_SPAN(DEZ_DECODERCFG_V30, decoderAddress)},
        {"PTZ rate", &CameraUi::btnPTZ, Field(&CameraUi::m_pcomboBox_PTZ_bps), &CameraUi::m_pbtnPTZSave,
         DEZ_GET_DECODERCFG_V30, DIZID_SPAN(DEZ_DECODERCFG_V30, baudRate)},
        {"PTZ parity", &CameraUi::btnPTZ, Field(&CameraUi::m_pcomboBox_PTZ_Parity), &CameraUi::m_pbtnPTZSave,
         DEZ_GET_DECODERCFG_V30, DIZID_SPAN(DEZ_DECODERCFG_V30, parity)},
        {"PTZ protocol", &CameraUi::btnPTZ, Field(&CameraUi::m_pcomboBox_PTZ_Protocol),
         &CameraUi::m_pbtnPTZSave, DEZ_GET_DECODERCFG_V30, DIZID_SPAN(DEZ_DECODERCFG_V30, decoderType)},
        {"image gain (dialog)", &CameraUi::btnPicture, InImageDialog(&Ccd::m_pSliderGain), nullptr,
         DEZ_GET_CCDPARAMCFG, DIZID_SPAN(Fields, gain)},
        {"image sharpness (dialog)", &CameraUi::btnPicture, InImageDialog(&Ccd::m_pSliderSharpness), nullptr,
         DEZ_GET_CCDPARAMCFG, DIZID_SPAN(Fields, sharpness)},
        {"image white balance (dialog)", &CameraUi::btnPicture,
         InImageDialog(&Ccd::m_pComboBoxWhiteBalanceMode), nullptr, DEZ_GET_CCDPARAMCFG,
         DIZID_SPAN(Fields, whiteBalanceMode)},
        {"image WDR level (dialog)", &CameraUi::btnPicture, InImageDialog(&Ccd::m_pSliderWDRLevel1), nullptr,
         DEZ_GET_CCDPARAMCFG, DIZID_SPAN(Fields, wdrLevel1)},
        {"image day to night (dialog)", &CameraUi::btnPicture, InImageDialog(&Ccd::m_pSliderDayToNight),
         nullptr, DEZ_GET_CCDPARAMCFG, DIZID_SPAN(Fields, dayToNightFilterLevel)},
        {"image noise level (dialog)", &CameraUi::btnPicture, InImageDialog(&Ccd::m_pSliderDNRLevel), nullptr,
         DEZ_GET_CCDPARAMCFG, DIZID_SPAN(Fields, dnrLevel)},
        {"image mirror (dialog)", &CameraUi::btnPicture, InImageDialog(&Ccd::m_pComboBoxMirror), nullptr,
         DEZ_GET_CCDPARAMCFG, DIZID_SPAN(Fields, mirror)},
        {"image backlight level (dialog)", &CameraUi::btnPicture,
         InImageDialog(&Ccd::m_pSliderBackLightLevel), nullptr, DEZ_GET_CCDPARAMCFG,
         DIZID_SPAN(Fields, backlightLevel)},
    };
    const DizidTest::CTestDatabase templates; // the schedule editor's template store
    QStringList failures;
    for (const tagSiteDevice& device : s_siteCameras)
    {
        const int user = User(device);
        QVERIFY2(user >= 0, device.name);
        QStringList tried;
        for (const tagCameraRoundTrip& row : rows)
        {
            const QString name =
                QStringLiteral("%1 %2").arg(QLatin1String(device.name), QLatin1String(row.what));
            if (row.prepare)
            {
                std::unique_ptr<CStreamConfig> first = MakePage(device);
                (first->Form().*row.page)->click();
                row.prepare(first->Form());
                const DizidTest::CReturnOnQuestions reflex;
                (first->Form().*row.save)->click();
            }
            const std::vector<unsigned char> before =
                DizidTest::DeviceRecordBytes(user, row.getCommand, device.channel);
            if (before.empty())
                continue; // the device keeps no such record
            std::unique_ptr<CStreamConfig> page = MakePage(device);
            CameraUi& ui = page->Form();
            QToolButton* to = ui.*row.page;
            if (to->isHidden() || !to->isEnabled())
                continue;
            to->click();
            if (!ui.m_pReadFailureFrame->isHidden() && !ui.m_pBtnReadAgain->isHidden())
            {
                failures << name + ": not read: " + ui.m_pReadFailureLabel->text();
                continue;
            }
            // The sliders take edits while the preview runs (this page has no live view behind it: the
            // test tells the page its preview started).
            DizidTest::PumpUntil(
                [&]
                {
                    page->OnPreviewStarted();
                    return page->IsPreviewing();
                },
                std::chrono::seconds(3));
            Writes(device);
            m_notices.clear();
            {
                // A reboot the save offers is declined.
                const DizidTest::CReturnOnQuestions reflex;
                if (!row.change(ui))
                    continue;
                if (row.save != nullptr)
                    (ui.*row.save)->click();
            }
            // A slider's write leaves as it is released, on the page's worker.
            std::string written = "ok 0";
            DizidTest::PumpUntil(
                [&]
                {
                    written = Writes(device);
                    return written != "ok 0";
                },
                std::chrono::seconds(2));
            tried << QLatin1String(row.what);
            const std::vector<unsigned char> after =
                DizidTest::DeviceRecordBytes(user, row.getCommand, device.channel);
            bool changedInside = false;
            const QString drift = QString::fromStdString(
                DizidTest::RecordDrift(before, after, row.changed, row.follows, changedInside));
            const bool oneWrite = QString::fromStdString(written).endsWith(QStringLiteral("ok 1"));
            if (!oneWrite || after.size() != before.size() || !drift.isEmpty() || !changedInside)
                failures << QStringLiteral("%1: writes [%2], %3 bytes then %4, drift [%5], changed %6; %7")
                                .arg(name, QString::fromStdString(written).replace('\n', ' '))
                                .arg(before.size())
                                .arg(after.size())
                                .arg(drift)
                                .arg(changedInside)
                                .arg(m_notices.join('|'));
            page->OnPreviewStopped();
        }
        qInfo().noquote() << device.name << "tried:" << tried.join(", ");
        if (tried.isEmpty())
            failures << QStringLiteral("%1: no row tried").arg(QLatin1String(device.name));
    }
    for (const QString& failure : failures)
        qInfo().noquote() << failure;
    QVERIFY2(failures.isEmpty(), "a round trip moved what nobody changed (the lines above)");
}

std::map<int, QStringList> CStreamConfigSiteTest::EveryCameraPage(CStreamConfig& page)
{
    CameraUi& ui = page.Form();
    const std::array<QToolButton*, 8> buttons = {ui.btnPicture, ui.btnQuality, ui.btnShedule,   ui.btnOSD,
                                                 ui.btnMotion,  ui.btnCover,   ui.btnVideoLoss, ui.btnPTZ};
    std::map<int, QStringList> pages;
    for (QToolButton* to : buttons)
    {
        if (!to->isVisibleTo(&page) || !to->isEnabled())
            continue;
        to->click();
        DizidTest::Pump();
        const int shown = page.CurrentPage();
        if (!ui.m_pReadFailureFrame->isHidden() && !ui.m_pBtnReadAgain->isHidden())
            pages[shown] = QStringList{QStringLiteral("not read")};
        else
            pages[shown] = DizidTest::PageSnapshot(ui.stackedWidget->currentWidget());
    }
    return pages;
}

// After every event that takes the camera's device away and back (a restart, a dropped link, a
// stall and its end, and on the IP camera the reboot the page itself offers after an image
// parameter that needs one), with every page read before and the camera's name edited on the
// Display page: the edit is kept without a question, and every page shows what a page made afresh
// shows (what the device holds now, a PTZ address another client changed meanwhile too), or says
// it was not read.
void CStreamConfigSiteTest::EveryPageFollowsTheCameraThroughEveryReturn()
{
    if (qEnvironmentVariableIsSet("DIZID_CAMERA_TOURS_APART"))
        QSKIP("run on its own as dizid_ui_cameraconfig_tours");
    const DizidTest::CTestDatabase templates; // the schedule editor's template store
    const std::shared_ptr<void> forget(nullptr, [this](void*) { m_pLogin.reset(); });
    QStringList failures;
    for (const tagSiteDevice& device : s_siteCameras)
    {
        std::vector<std::string> events = {"restart", "drop", "stall"};
        if (std::string(device.name) == "ipc31")
            events.push_back("reboot");
        for (const std::string& event : events)
        {
            const QString row =
                QStringLiteral("%1 %2").arg(QLatin1String(device.name)).arg(QString::fromStdString(event));
            m_pLogin = std::make_shared<std::atomic<int>>(User(device));
            QVERIFY2(m_pLogin->load() >= 0, qPrintable(row));
            std::unique_ptr<CStreamConfig> page = MakePage(device);
            CameraUi& ui = page->Form();
            // Every page read once; then another client moves the PTZ address, which the page
            // shows again only if it reads the camera again once the device is back.
            EveryCameraPage(*page);
            DEZ_DECODERCFG_V30 decoder{};
            unsigned int returned = 0;
            QVERIFY(OwnGetConfig(m_pLogin->load(), DEZ_GET_DECODERCFG_V30, device.channel, &decoder,
                                 sizeof(decoder), &returned));
            decoder.decoderAddress = uint16_t(decoder.decoderAddress == 41 ? 42 : 41);
            QVERIFY(OwnSetConfig(m_pLogin->load(), DEZ_SET_DECODERCFG_V30, device.channel, &decoder,
                                 sizeof(decoder)));
            ui.btnOSD->click();
            QLineEdit* name = ui.m_lineEdit_CameraName;
            const QString edited =
                name->text() == "Through" ? QStringLiteral("Through 2") : QStringLiteral("Through");
            name->setText(edited);
            m_withdrawn.clear();
            QStringList asked;
            {
                // The page's own reboot confirmed; any other question answered with Return.
                const DizidTest::CReturnOnQuestions answers(
                    {"Save successful. The parameters will take effect"});
                if (event == "reboot")
                {
                    // The power line frequency takes effect after a reboot.
                    const auto changed = OnImageDialog(
                        [](CCDParam* dialog)
                        {
                            QComboBox* powerLine = dialog->Form().m_pComboBoxPowerLineFrequency;
                            powerLine->setCurrentIndex(powerLine->currentIndex() == 0 ? 1 : 0);
                            dialog->window()
                                ->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))
                                ->click();
                        });
                    ui.m_pBtnCCDParam->click();
                    QVERIFY2(*changed, qPrintable(row));
                }
                else if (event == "restart")
                    QCOMPARE(m_pSim->Command("restart " + std::string(device.name) + " 300"),
                             std::string("ok"));
                else if (event == "drop")
                    QCOMPARE(m_pSim->Command("drop " + std::string(device.name)), std::string("ok"));
                else
                    QCOMPARE(m_pSim->Command("stall " + std::string(device.name) + " 1500"),
                             std::string("ok"));
                // The device list's part: away, then logged in again.
                const int id = m_pLogin->exchange(-1);
                DizidTest::PumpUntil([] { return false; }, std::chrono::milliseconds(600));
                if (event == "stall")
                {
                    QCOMPARE(m_pSim->Command("stall " + std::string(device.name) + " 0"), std::string("ok"));
                    m_pLogin->store(id);
                }
                else
                {
                    ForgetLogIns(device.name);
                    const auto& endpoint = m_pSim->Device(device.name);
                    const std::string password = std::string(device.name) + "-admin";
                    int again = -1;
                    QVERIFY2(DizidTest::PumpUntil(
                                 [&]
                                 {
                                     again = OwnLogin(endpoint.address.c_str(), endpoint.port, "admin",
                                                      password.c_str(), nullptr);
                                     return again >= 0;
                                 },
                                 std::chrono::seconds(20)),
                             qPrintable(row + ": not back"));
                    m_users[std::string(device.name) + "/admin"] = again;
                    m_pLogin->store(again);
                }
                QVERIFY2(DizidTest::PumpUntil([&] { return !m_withdrawn.isEmpty(); }),
                         qPrintable(row + ": the return went unseen"));
                asked = answers.Returned();
            }
            if (name->text() != edited)
                failures << row + ": the edit was dropped (" + asked.join('|') + ")";
            // Left without saving, and the page compared with one made afresh.
            std::map<int, QStringList> shown;
            {
                const DizidTest::CDialogAnswer discard =
                    DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Discard);
                shown = EveryCameraPage(*page);
                if (!discard.Answered())
                    failures << row + ": the edit went without a question";
            }
            page.reset();
            std::unique_ptr<CStreamConfig> fresh = MakePage(device);
            const std::map<int, QStringList> afresh = EveryCameraPage(*fresh);
            for (const auto& [at, lines] : shown)
            {
                if (lines == QStringList{QStringLiteral("not read")} || afresh.count(at) == 0)
                    continue;
                const QStringList difference = DizidTest::SnapshotDifference(afresh.at(at), lines);
                if (!difference.isEmpty())
                    failures << QStringLiteral("%1: page %2:").arg(row).arg(at) << difference;
            }
        }
    }
    for (const QString& failure : failures)
        qInfo().noquote() << failure;
    QVERIFY2(failures.isEmpty(), "a page lost its edit or shows otherwise than afresh (the lines above)");
}
