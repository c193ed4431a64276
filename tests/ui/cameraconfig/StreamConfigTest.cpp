#include "CameraConfigTests.h"
#include "Fuzz/CameraFieldsFuzzInput.h"
#include "Fuzz/CameraPagesFuzzInput.h"

#include "module/InfoMgr/CapabilitySet/Documents/AudioVideoCompressInfo.h"
#include "module/InfoMgr/RecordScheduleMgr/RecordSchedule/RecordScheduleMgr.h"
#include "support/DialogDriver.h"
#include "support/FakeConfigSdk.h"
#include "support/PlainLabels.h"
#include "support/QuestionDriver.h"
#include "support/TestDatabase.h"
#include "ui/cameraconfig/AdvancedRecordCfg.h"
#include "ui/cameraconfig/AdvancedRecordCfgForm.h"
#include "ui/cameraconfig/AdvancedSnapshotCfg.h"
#include "ui/cameraconfig/AdvancedSnapshotCfgForm.h"
#include "ui/cameraconfig/DetectionLogic.h"
#include "ui/cameraconfig/StreamCfgCopy.h"
#include "ui/cameraconfig/StreamConfig.h"
#include "ui/cameraconfig/StreamConfigForm.h"
#include "ui/cameraconfig/StreamPreviewWnd.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/devices/NVRManage.h"
#include "ui/devices/SMSManage.h"
#include "ui/devices/SMSModel.h"
#include "ui/ptz/PTZControlWnd.h"
#include "ui/widgets/base/ClientRestoreMgr.h"
#include "ui/widgets/base/UiSingleton.h"
#include "ui/widgets/controls/Slider.h"
#include "ui/widgets/dialogs/busy/ChaseDialog.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/dialogs/buttons/RankButton.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/combo/ComboBox.h"
#include "ui/widgets/views/combo/FilterViewContainer.h"
#include "ui/widgets/views/combo/GroupComboBox.h"
#include "ui/widgets/views/combo/ScheduleComBoBox.h"
#include "ui/widgets/views/model/TreeViewItem.h"
#include "ui/widgets/views/model/TreeViewModel.h"
#include "ui/widgets/views/view/TableView.h"
#include "ui/widgets/views/view/TreeView.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <tuple>

using namespace qDizid::CameraConfig;
using DizidTest::CFakeConfigSdk;

namespace
{

const int s_nCamera = 11;
const int s_nChannel = 3;
const QString s_strName = QStringLiteral("Gate");

// The information model as the page sees it: cameras by key, rights, logs, notices.
struct tagFakeSite
{
    std::map<int, tagCameraFacts> cameras;
    std::set<int> permitted;
    int refusals = 0;
    int logins = 0;                        // log-ins the page asked for
    std::vector<int> previewRefused;       // cameras whose preview was refused with a notice
    std::vector<std::pair<int, int>> logs; // camera, code
    std::vector<std::pair<QString, bool>> notices;
    QStringList withdrawn; // notices the page took back
    std::map<int, tagConnection> connections;
    std::vector<int> group;
    std::optional<bool> uploadFtp; // the device's capability word; none: it sends none
    bool deviceRight = true;
    bool ptzRight = false;
    bool panelShown = false;
    std::vector<std::pair<int, int>> deviceLogs; // device, code
    DEZ_PTZCFG protocols{};

    tagCameraEnv Env()
    {
        tagCameraEnv env;
        env.facts = [this](int camera, bool login)
        {
            const auto found = cameras.find(camera);
            tagCameraFacts facts = found == cameras.end() ? tagCameraFacts() : found->second;
            if (!login)
                facts.userId = -1; // not logged in until the page asks
            else
                ++logins;
            return facts;
        };
        env.permitted = [this](int right, int camera, QWidget*, bool notify)
        {
            const bool holds = (right == Dizid::Right::CameraConfig && permitted.count(camera) != 0) ||
                               (right == Dizid::Right::PtzControl && ptzRight);
            if (right == Dizid::Right::Preview && notify)
                previewRefused.push_back(camera);
            else
                refusals += !holds && notify ? 1 : 0;
            return holds;
        };
        env.permittedOnDevice = [this](int right, int)
        { return right == Dizid::Right::DeviceParameters && deviceRight; };
        env.groupCameras = [this](int camera)
        {
            std::vector<int> others;
            for (int key : group)
            {
                if (key != camera)
                    others.push_back(key);
            }
            return others;
        };
        env.operationLog = [this](int camera, int code, const QString&) { logs.emplace_back(camera, code); };
        env.readConnection = [this](int camera, tagConnection& connection)
        {
            const auto found = connections.find(camera);
            if (found == connections.end())
                return false;
            connection = found->second;
            return true;
        };
        env.writeConnection = [this](int camera, const tagConnection& connection)
        {
            if (connections.count(camera) == 0)
                return false;
            connections[camera] = connection;
            return true;
        };
        env.ptzProtocols = [this](int, int, bool, DEZ_PTZCFG& list)
        {
            list = protocols;
            return true;
        };
        env.remotePanel = [this](int, int, QWidget*) { return panelShown; };
        env.uploadFtp = [this](int) { return uploadFtp; };
        env.deviceLog = [this](int device, int code, const QString&)
        { deviceLogs.emplace_back(device, code); };
        env.notice = [this](const QString& text, QWidget*, bool withEvent)
        { notices.emplace_back(text, withEvent); };
        env.withdraw = [this](const QString& text) { withdrawn << text; };
        env.refusalNotice = [](int right, int camera)
        { return QStringLiteral("refused %1 on %2").arg(right).arg(camera); };
        return env;
    }

    void AddCamera(int key, int channelType, int userId, int hostDeviceType = 194, bool right = true)
    {
        tagCameraFacts facts;
        facts.found = true;
        facts.channelEnabled = true;
        facts.userId = userId;
        facts.channelNo = s_nChannel;
        facts.channelType = channelType;
        facts.hostDeviceType = hostDeviceType;
        facts.deviceKey = 1;
        facts.name = s_strName;
        cameras[key] = facts;
        if (right)
            permitted.insert(key);
        connections[key] = tagConnection();
    }
};

const int s_nRefusingUser = 7; // a device that answers every set with error 2
unsigned int s_nRefusal = 0;

tagConfigSdk Bind(CFakeConfigSdk& fake)
{
    tagConfigSdk sdk;
    sdk.get = [&fake](int user, unsigned int command, int channel, void* buffer, unsigned int size,
                      unsigned int* returned)
    {
        s_nRefusal = 0; // the refusing device refuses sets only
        return fake.Get(user, command, channel, buffer, size, returned);
    };
    sdk.set = [&fake](int user, unsigned int command, int channel, const void* buffer, unsigned int size)
    {
        s_nRefusal = user == s_nRefusingUser ? 2 : 0;
        return s_nRefusal == 0 && fake.Set(user, command, channel, buffer, size);
    };
    sdk.lastError = [] { return s_nRefusal != 0 ? s_nRefusal : CFakeConfigSdk::LastError(); };
    return sdk;
}

DEZ_PICCFG_V30 Picture()
{
    DEZ_PICCFG_V30 record;
    std::memset(&record, 0, sizeof(record));
    record.size = sizeof(record);
    std::memcpy(record.channelName, "Gate", 4);
    record.showName = 1;
    record.namePositionX = 101; // odd: must come back as it went
    record.namePositionY = 33;
    record.motion[100] = 7; // another page's part
    record.showTime = 1;
    record.dateFormat = 3; // not in the English list
    record.osdAttribute = 2;
    record.privacyMasks[0] = 16;
    return record;
}

DEZ_SHOWSTRING_V30 Overlays()
{
    DEZ_SHOWSTRING_V30 record;
    std::memset(&record, 0, sizeof(record));
    record.size = sizeof(record);
    record.lines[0] = {1, 5, 40, 60, {'H', 'e', 'l', 'l', 'o'}};
    record.lines[1] = {0, 0, 13, 17, {}};
    std::memset(record.lines[2].text, 'W', sizeof(record.lines[2].text)); // 44 bytes, no terminator
    record.lines[2].length = 44;
    return record;
}

DEZ_DECODERCFG_V30 Decoder()
{
    DEZ_DECODERCFG_V30 record;
    std::memset(&record, 0, sizeof(record));
    record.size = sizeof(record);
    record.baudRate = 9;
    record.dataBits = 3;
    record.decoderType = 250; // not a protocol the list holds
    record.decoderAddress = 7;
    record.reserved[100] = 0x5A;
    return record;
}

template <class Record>
Record Written(const CFakeConfigSdk::tagCall& call)
{
    Record record;
    std::memcpy(&record, call.bytes.data(), sizeof(record));
    return record;
}

struct tagFixture
{
    CFakeConfigSdk fake;
    tagFakeSite site;
    std::unique_ptr<CStreamConfig> page;

    tagFixture()
    {
        site.AddCamera(s_nCamera, ChannelAnalog, 5);
        fake.Seed(DEZ_GET_PICCFG_V30, s_nChannel, Picture());
        fake.Seed(DEZ_GET_SHOWSTRING_V30, s_nChannel, Overlays());
        fake.Seed(DEZ_GET_DECODERCFG_V30, s_nChannel, Decoder());
        DEZ_DEVICECFG_V40 device;
        std::memset(&device, 0, sizeof(device));
        device.devType = 194;
        fake.Seed(DEZ_GET_DEVICECFG_V40, 0, device);
        fake.Link(DEZ_GET_PICCFG_V30, DEZ_SET_PICCFG_V30);
        fake.Link(DEZ_GET_SHOWSTRING_V30, DEZ_SET_SHOWSTRING_V30);
        fake.Link(DEZ_GET_DECODERCFG_V30, DEZ_SET_DECODERCFG_V30);
        site.protocols.count = 2;
        site.protocols.protocols[0] = {0, "ProtoA"};
        site.protocols.protocols[1] = {4, "ProtoB"};
        page = std::make_unique<CStreamConfig>(nullptr, site.Env(), Bind(fake), 0);
        page->ShowInTab();
    }

    DizidUiForMac::Ui_CStreamConfigClass& Ui() { return page->Form(); }

    void Open(QToolButton* button)
    {
        button->click();
        // Pages join the stack as they are first shown: the shown one is the chosen page's.
        const DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
        const std::array<QWidget*, 9> pages = {ui.pagePicture,   ui.pageQuality, ui.pageSchedule,
                                               ui.pageDisplay,   ui.pageMotion,  ui.pageCover,
                                               ui.pageVideoLoss, ui.pagePTZ,     ui.pageConnection};
        QVERIFY(pages[size_t(page->CurrentPage() - 1)] != nullptr);
        QCOMPARE(ui.stackedWidget->currentWidget(), pages[size_t(page->CurrentPage() - 1)]);
    }

    int Reads(unsigned int command) const
    {
        int reads = 0;
        for (const CFakeConfigSdk::tagCall& call : fake.Calls())
            reads += !call.write && call.command == command ? 1 : 0;
        return reads;
    }
};

std::unique_ptr<tagFixture> s_pFixture;

// Opens the "Copy to" picker of a page and chooses its first camera; false when no picker came.
bool CopyToFirstCamera(QAbstractButton* copy)
{
    const DizidTest::CDialogAnswer picker = DizidTest::OnDialog<CStreamCfgCopy>(
        [](CStreamCfgCopy* dialog)
        {
            dialog->SetRowChecked(0, true);
            dialog->accept();
        });
    copy->click();
    return picker.Answered();
}

} // namespace

void CStreamConfigTest::init()
{
    s_pFixture = std::make_unique<tagFixture>();
}

void CStreamConfigTest::cleanup()
{
    s_pFixture.reset();
}

void CStreamConfigTest::GatesDecideWhatIsOffered()
{
    tagFixture& f = *s_pFixture;
    f.site.AddCamera(12, ChannelAnalog, 5, 194, false);
    f.site.AddCamera(13, ChannelZero, 5);
    f.site.AddCamera(14, ChannelLocal, -1);
    f.site.AddCamera(15, ChannelAnalog, 5, DeviceNotConfigurable);
    f.site.AddCamera(16, ChannelIp, -1);
    f.site.AddCamera(17, ChannelLocal, -1, 194, false);

    f.page->SelectCamera(12);
    QVERIFY(!f.page->IsConfigurable());
    QVERIFY(!f.Ui().stackedWidget->isEnabled());
    QCOMPARE(f.page->CurrentPage(), int(PagePicture));
    QCOMPARE(f.site.refusals, 1);
    QCOMPARE(f.site.logins, 0); // refused before the device is asked for anything

    f.page->SelectCamera(13);
    QVERIFY(f.page->IsConfigurable());
    QCOMPARE(f.page->CurrentPage(), int(PageConnection));
    QVERIFY(!f.Ui().btnPTZ->isEnabled());
    QVERIFY(!f.Ui().m_pcomboBox_Connection_Stream->isEnabled());

    f.page->SelectCamera(14);
    QVERIFY(f.page->IsConfigurable());
    QCOMPARE(f.page->CurrentPage(), int(PageConnection));
    QVERIFY(f.Ui().m_pcomboBox_Connection_Stream->isEnabled());
    QVERIFY(!f.Ui().m_pcheckBox_Connection_UseSMS->isEnabled());

    // Its connection settings are saved without any device log-in.
    QCOMPARE(f.page->UserId(), -1);
    f.Ui().m_pcomboBox_Connection_Stream->setCurrentIndex(1);
    f.Ui().m_pbtnConnectionSave->click();
    QCOMPARE(int(f.site.connections[14].streamType), 1);
    QCOMPARE(f.site.logs, (std::vector<std::pair<int, int>>{{14, 609}}));

    for (int refused : {15, 16, 17})
    {
        f.page->SelectCamera(refused);
        QVERIFY2(!f.page->IsConfigurable(), qPrintable(QString::number(refused)));
        QCOMPARE(f.page->CurrentPage(), int(PagePicture));
    }
    QCOMPARE(f.site.refusals, 2); // the local camera without the right is refused too

    f.page->SelectCamera(s_nCamera);
    QVERIFY(f.page->IsConfigurable());
    QVERIFY(f.Ui().btnPTZ->isEnabled());
    QCOMPARE(f.page->UserId(), 5);
    QVERIFY(f.fake.Writes().empty());
    // A camera shown without the preview right says why its preview stays dark; a camera of the
    // client's own computer is not previewed and not asked.
    QCOMPARE(f.site.previewRefused, (std::vector<int>{13, s_nCamera}));
}

// A page is built, its lists filled and its records read when it is first shown; shown again it
// is neither built nor read again, and a page never shown is never built.
void CStreamConfigTest::PagesAreBuiltAndReadWhenFirstShown()
{
    using Ui = DizidUiForMac::Ui_CStreamConfigClass;
    tagFixture& f = *s_pFixture;
    f.page->SelectCamera(s_nCamera);
    QVERIFY(f.Ui().pagePicture != nullptr);
    QCOMPARE(f.Ui().stackedWidget->count(), 1);
    const std::tuple<QToolButton * Ui::*, CConfigPage * Ui::*, unsigned int> shown[] = {
        {&Ui::btnOSD, &Ui::pageDisplay, DEZ_GET_PICCFG_V30},
        {&Ui::btnPTZ, &Ui::pagePTZ, DEZ_GET_DECODERCFG_V30}};
    for (const auto& [button, made, command] : shown)
    {
        QVERIFY(f.Ui().*made == nullptr);
        QCOMPARE(f.Reads(command), 0);
        f.Open(f.Ui().*button);
        QVERIFY(f.Ui().*made != nullptr);
        QCOMPARE(f.Reads(command), 1);
    }
    QCOMPARE(f.Ui().m_pcomboBox_PTZ_bps->count(), 15);
    QCOMPARE(f.Ui().m_plineEdit_PTZ_Address->text(), QStringLiteral("7"));
    QCOMPARE(f.Ui().m_lineEdit_CameraName->text(), s_strName);

    CConfigPage* ptz = f.Ui().pagePTZ;
    f.Open(f.Ui().btnOSD);
    f.Open(f.Ui().btnPTZ);
    QCOMPARE(f.Ui().pagePTZ, ptz);
    QCOMPARE(f.Reads(DEZ_GET_DECODERCFG_V30), 1);
    QCOMPARE(f.Reads(DEZ_GET_PICCFG_V30), 1);
    for (CConfigPage* Ui::*never : {&Ui::pageQuality, &Ui::pageSchedule, &Ui::pageMotion, &Ui::pageCover,
                                    &Ui::pageVideoLoss, &Ui::pageConnection})
        QVERIFY(f.Ui().*never == nullptr);
    QCOMPARE(f.Ui().stackedWidget->count(), 3);
}

// The preview's labels show the camera name and the text rows as typed, before any Save; a text
// the device cannot keep leaves the label as it was.  Nothing is written.
void CStreamConfigTest::ThePreviewShowsTheTextsAsTyped()
{
    tagFixture& f = *s_pFixture;
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnOSD);
    CStreamPreviewWnd* preview = f.page->PreviewWindow();
    const size_t writes = f.fake.Writes().size();
    const QString name = f.Ui().m_lineEdit_CameraName->text();
    const QString row = f.Ui().m_ptableWidgetString->item(1, 0)->text();
    f.Ui().m_lineEdit_CameraName->setText(QStringLiteral("Gate"));
    QCOMPARE(preview->LabelText(8), QByteArray("Gate"));
    f.Ui().m_lineEdit_CameraName->setText(QString(40, QLatin1Char('x')));
    QCOMPARE(preview->LabelText(8), QByteArray("Gate"));
    f.Ui().m_ptableWidgetString->item(1, 0)->setText(QStringLiteral("Dock"));
    QCOMPARE(preview->LabelText(1), QByteArray("Dock"));
    QCOMPARE(f.fake.Writes().size(), writes);
    f.Ui().m_lineEdit_CameraName->setText(name);
    f.Ui().m_ptableWidgetString->item(1, 0)->setText(row);
}

void CStreamConfigTest::DisplayWritesOnlyTheEditedBytes()
{
    tagFixture& f = *s_pFixture;
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnOSD);
    QCOMPARE(f.Ui().m_lineEdit_CameraName->text(), s_strName);
    QVERIFY(f.Ui().m_pcheckBox_DisplayDate->isChecked());
    QVERIFY(f.Ui().m_pcomboBox_DateFormat->isEnabled());
    QCOMPARE(f.Ui().m_pcomboBox_DateFormat->currentIndex(), -1); // format 3 is not listed in English
    QCOMPARE(f.Ui().m_ptableWidgetString->item(0, 0)->text(), QStringLiteral("Hello"));
    QCOMPARE(f.Ui().m_ptableWidgetString->item(2, 0)->text(), QString(44, QLatin1Char('W')));

    // Nothing edited: Save writes nothing and still says so.
    f.Ui().m_pbtnDisplaySave->click();
    QVERIFY(f.fake.Writes().empty());
    QVERIFY(f.site.logs.empty());

    // A name the device codec cannot hold, or one past the field's 32 bytes in it, is refused at
    // the field, never sent as "?" or cut; so is no name while "Display Camera Name" is ticked.
    QVERIFY(f.Ui().m_pcheckBox_DisplayName->isChecked());
    for (const QString& refused :
         {QStringLiteral("B\u00e2timent S\u00fcd"), QString(20, QChar(0x00fc)), QStringLiteral("  ")})
    {
        f.Ui().m_lineEdit_CameraName->setText(refused);
        f.Ui().m_pbtnDisplaySave->click();
        QVERIFY(f.fake.Writes().empty());
        QCOMPARE(f.Ui().m_lineEdit_CameraName->text(), refused);
    }

    f.Ui().m_lineEdit_CameraName->setText(QStringLiteral("Lobby"));
    f.Ui().m_pbtnDisplaySave->click();
    const std::vector<CFakeConfigSdk::tagCall> writes = f.fake.Writes();
    QCOMPARE(writes.size(), size_t(1));
    QCOMPARE(writes[0].command, unsigned(DEZ_SET_PICCFG_V30));
    QCOMPARE(writes[0].channel, s_nChannel);
    DEZ_PICCFG_V30 expected = Picture();
    std::memset(expected.channelName, 0, sizeof(expected.channelName));
    std::memcpy(expected.channelName, "Lobby", 5);
    QVERIFY(std::memcmp(&expected, writes[0].bytes.data(), sizeof(expected)) == 0);
    QCOMPARE(f.site.logs, (std::vector<std::pair<int, int>>{{s_nCamera, 602}}));
    QCOMPARE(f.site.notices.back(), std::make_pair(QStringLiteral("Save successful."), false));

    // Emptying a text row moves that overlay to the origin; the others stay byte for byte.
    f.Ui().m_ptableWidgetString->item(0, 0)->setText(QString());
    f.Ui().m_pbtnDisplaySave->click();
    QCOMPARE(f.fake.Writes().size(), size_t(2));
    const auto overlays = Written<DEZ_SHOWSTRING_V30>(f.fake.Writes().back());
    DEZ_SHOWSTRING_V30 moved = Overlays();
    moved.lines[0].length = 0;
    moved.lines[0].x = moved.lines[0].y = 0;
    std::memset(moved.lines[0].text, 0, sizeof(moved.lines[0].text));
    QVERIFY(std::memcmp(&moved, &overlays, sizeof(moved)) == 0);
    QCOMPARE(f.site.logs.back(), std::make_pair(s_nCamera, 603));
}

void CStreamConfigTest::UnreadOverlaysAreNeitherWrittenNorLogged()
{
    tagFixture& f = *s_pFixture;
    f.fake.Fail(DEZ_GET_SHOWSTRING_V30, CFakeConfigSdk::s_nNotSupported);
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnOSD);
    QVERIFY(!f.Ui().m_ptableWidgetString->isEnabled());
    f.Ui().m_pcheckBox_Tampering->setChecked(true);
    f.Ui().m_pbtnDisplaySave->click();
    const std::vector<CFakeConfigSdk::tagCall> writes = f.fake.Writes();
    QCOMPARE(writes.size(), size_t(1));
    QCOMPARE(writes[0].command, unsigned(DEZ_SET_PICCFG_V30));
    QCOMPARE(Written<DEZ_PICCFG_V30>(writes[0]).privacyMaskEnabled, 1u);
    QCOMPARE(f.site.logs, (std::vector<std::pair<int, int>>{{s_nCamera, 604}}));
}

void CStreamConfigTest::PtzReadsOncePerCameraAndSavesTheAddress()
{
    tagFixture& f = *s_pFixture;
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnPTZ);
    QCOMPARE(f.Ui().m_pcomboBox_PTZ_Protocol->count(), 2);
    QCOMPARE(f.Ui().m_pcomboBox_PTZ_Protocol->currentText(), QStringLiteral("ProtoA"));
    QCOMPARE(f.Ui().m_pcomboBox_PTZ_bps->currentText(), QStringLiteral("9600"));
    QCOMPARE(f.Ui().m_plineEdit_PTZ_Address->text(), QStringLiteral("7"));
    f.Ui().m_pbtnPTZSave->click();
    QVERIFY(f.fake.Writes().empty()); // the protocol read as the first is no edit
    // An address past the range is typed in full and refused, not cut to another address.
    f.Ui().m_plineEdit_PTZ_Address->clear();
    QTest::keyClicks(f.Ui().m_plineEdit_PTZ_Address, QStringLiteral("300"));
    QCOMPARE(f.Ui().m_plineEdit_PTZ_Address->text(), QStringLiteral("300"));
    f.Ui().m_pbtnPTZSave->click();
    QVERIFY(f.fake.Writes().empty());

    f.Ui().m_plineEdit_PTZ_Address->setText(QStringLiteral(" 12 "));
    f.Ui().m_pbtnPTZSave->click();
    QCOMPARE(f.fake.Writes().size(), size_t(1));
    DEZ_DECODERCFG_V30 expected = Decoder();
    expected.decoderType = 0;
    expected.decoderAddress = 12;
    QVERIFY(std::memcmp(&expected, f.fake.Writes()[0].bytes.data(), sizeof(expected)) == 0);
    QCOMPARE(f.site.logs, (std::vector<std::pair<int, int>>{{s_nCamera, 608}}));

    f.Open(f.Ui().btnConnection);
    f.Open(f.Ui().btnPTZ);
    QCOMPARE(f.Reads(DEZ_GET_DECODERCFG_V30), 1);
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnPTZ);
    QCOMPARE(f.Reads(DEZ_GET_DECODERCFG_V30), 2);
}

void CStreamConfigTest::PtzTestOpensThePanelOnlyWithThePtzRight()
{
    tagFixture& f = *s_pFixture;
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnPTZ);
    CPTZControlWnd* panel = f.page->PtzPanel();
    // Without the right Test is not offered, the reason as its tip: a click shows nothing.
    QVERIFY(!f.Ui().m_pbtnPTZTest->isEnabled());
    QVERIFY2(f.Ui().m_pbtnPTZTest->toolTip().endsWith(" This user has no right to control PTZ."),
             qPrintable(f.Ui().m_pbtnPTZTest->toolTip()));
    const int refusals = f.site.refusals;
    QTest::mouseClick(f.Ui().m_pbtnPTZTest, Qt::LeftButton);
    QCOMPARE(f.site.refusals, refusals);
    QVERIFY(!panel->isVisible());

    // The right is asked again as the page shows.
    f.site.ptzRight = true;
    f.Open(f.Ui().btnPTZ);
    QVERIFY(f.Ui().m_pbtnPTZTest->isEnabled());
    QCOMPARE(f.Ui().m_pbtnPTZTest->toolTip(), QString());
    f.Ui().m_pbtnPTZTest->click();
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->size(), QSize(205, 390));
    QVERIFY(panel->GetStream().Empty()); // nothing previews: the panel steers no camera
    QVERIFY(f.fake.Writes().empty());
    // On a screen of 1024 and of 1920 pixels, the page filling it below a title: the panel lies on
    // the screen and over none of the PTZ form's fields (beside the preview it covered them).
    QWidget* window = f.page->window();
    const QRect kept = window->geometry();
    const bool shown = window->isVisible();
    window->show();
    const auto text = [](const QRect& r)
    { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
    for (const QRect& screen : {QRect(0, 0, 1024, 768), QRect(0, 0, 1920, 1080)})
    {
        window->setGeometry(screen.adjusted(0, 80, 0, 0));
        QCoreApplication::processEvents();
        f.page->PlacePtzPanel(screen);
        const QRect place = panel->geometry();
        QVERIFY2(screen.contains(place), qPrintable(text(place) + QStringLiteral(" on ") + text(screen)));
        int fields = 0;
        for (const QWidget* field : f.Ui().pagePTZ->findChildren<QWidget*>())
        {
            const bool input = qobject_cast<const QAbstractButton*>(field) ||
                               qobject_cast<const QComboBox*>(field) || qobject_cast<const QLineEdit*>(field);
            if (!input || !field->isVisible())
                continue;
            ++fields;
            QVERIFY2(!QRect(field->mapToGlobal(QPoint(0, 0)), field->size()).intersects(place),
                     qPrintable(field->objectName() + QStringLiteral(" covered on ") + text(screen)));
        }
        QVERIFY(fields >= 10); // six lists, the address, Test, Copy and Save
    }
    window->setGeometry(kept);
    window->setVisible(shown);
    panel->ClosePtzWnd();
    QVERIFY(!panel->isVisible());
}

void CStreamConfigTest::FailedWriteIsReportedAndStaysPending()
{
    tagFixture& f = *s_pFixture;
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnPTZ);
    f.fake.Fail(DEZ_SET_DECODERCFG_V30, 2);
    f.Ui().m_plineEdit_PTZ_Address->setText(QStringLiteral("31"));
    f.Ui().m_pbtnPTZSave->click();
    QVERIFY(f.site.logs.empty());
    QCOMPARE(
        f.site.notices.back(),
        std::make_pair(
            QStringLiteral("PTZ configuration Save failed! Failed Camera:Gate (No privilege. The registered "
                           "user has no permission to perform the current operation of the device.) "),
            true));
    f.fake.Heal(DEZ_SET_DECODERCFG_V30);
    f.Ui().m_pbtnPTZSave->click();
    QCOMPARE(f.fake.Stored<DEZ_DECODERCFG_V30>(DEZ_GET_DECODERCFG_V30, s_nChannel).decoderAddress,
             uint16_t(31));
    QCOMPARE(f.site.logs, (std::vector<std::pair<int, int>>{{s_nCamera, 608}}));
}

// Leaving a camera with an edit, the user chooses to save it and the device refuses: the camera
// and the edit stay; once the device takes the save, the next camera is shown.
void CStreamConfigTest::AFailedSaveOnLeavingKeepsTheCameraAndItsEdit()
{
    tagFixture& f = *s_pFixture;
    const int next = s_nCamera + 1;
    f.site.AddCamera(next, ChannelAnalog, 5);
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnPTZ);
    f.fake.Fail(DEZ_SET_DECODERCFG_V30, 2);
    f.Ui().m_plineEdit_PTZ_Address->setText(QStringLiteral("31"));
    {
        const DizidTest::CDialogAnswer save = DizidTest::AnswerQuestion(true);
        f.page->SelectCamera(next);
        QVERIFY(save.Answered());
    }
    QCOMPARE(f.page->CurrentCamera(), s_nCamera);
    QCOMPARE(f.Ui().m_plineEdit_PTZ_Address->text(), QStringLiteral("31"));

    f.fake.Heal(DEZ_SET_DECODERCFG_V30);
    {
        const DizidTest::CDialogAnswer save = DizidTest::AnswerQuestion(true);
        f.page->SelectCamera(next);
        QVERIFY(save.Answered());
    }
    QCOMPARE(f.page->CurrentCamera(), next);
    QCOMPARE(f.fake.Stored<DEZ_DECODERCFG_V30>(DEZ_GET_DECODERCFG_V30, s_nChannel).decoderAddress,
             uint16_t(31));
}

void CStreamConfigTest::ConnectionIsStoredLocally()
{
    tagFixture& f = *s_pFixture;
    f.site.connections[s_nCamera] = ReadConnection(7, 1, -1);
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnConnection);
    QCOMPARE(f.Ui().m_pcomboBox_Connection_Protocal->currentText(), QStringLiteral("TCP"));
    QCOMPARE(f.Ui().m_pcomboBox_Connection_Stream->currentIndex(), 1);
    QVERIFY(!f.Ui().m_pcheckBox_Connection_UseSMS->isChecked());
    // The server list is the shared one even when no media-server page made it before.
    QCOMPARE(static_cast<QAbstractItemModel*>(f.Ui().m_pSMSCBox->model()),
             static_cast<QAbstractItemModel*>(CSMSManage::SharedModel()));
    f.Ui().m_pcomboBox_Connection_Protocal->setCurrentIndex(1);
    f.Ui().m_pcomboBox_Connection_Stream->setCurrentIndex(0);
    f.Ui().m_pbtnConnectionSave->click();
    QCOMPARE(int(f.site.connections[s_nCamera].protocol), 1);
    QCOMPARE(int(f.site.connections[s_nCamera].streamType), 0);
    QCOMPARE(f.site.connections[s_nCamera].serverId, -1);
    QVERIFY(f.fake.Writes().empty());
    QCOMPARE(f.site.logs, (std::vector<std::pair<int, int>>{{s_nCamera, 609}}));
    QCOMPARE(f.site.notices.back().first,
             QStringLiteral("Save successful. It will take effect after reconnecting."));

    // A camera gone before the save is named as failed.
    f.Ui().m_pcomboBox_Connection_Protocal->setCurrentIndex(0);
    f.site.connections.erase(s_nCamera);
    f.Ui().m_pbtnConnectionSave->click();
    QCOMPARE(f.site.notices.back(), std::make_pair(QStringLiteral("Save failed! Failed Camera:Gate "), true));
    QCOMPARE(f.site.logs.size(), size_t(1));
}

// A recorder of type 200 offers TCP and UDP only: a camera stored with MCAST shows no protocol, and
// a save stores TCP, not the protocol the list cannot show.
void CStreamConfigTest::ProtocolTheDeviceLacksIsSavedAsTcp()
{
    tagFixture& f = *s_pFixture;
    const int nvrCamera = 12;
    f.site.AddCamera(nvrCamera, ChannelIp, 5, 200);
    f.site.connections[nvrCamera] = ReadConnection(2, 1, -1);
    DEZ_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    device.devType = 200;
    f.fake.Seed(DEZ_GET_DEVICECFG_V40, 0, device);
    f.page->SelectCamera(nvrCamera);
    f.Open(f.Ui().btnConnection);
    QCOMPARE(f.Ui().m_pcomboBox_Connection_Protocal->count(), 2);
    QCOMPARE(f.Ui().m_pcomboBox_Connection_Protocal->currentIndex(), -1);
    f.Ui().m_pbtnConnectionSave->click();
    QCOMPARE(int(f.site.connections[nvrCamera].protocol), 0);
    QCOMPARE(int(f.site.connections[nvrCamera].streamType), 1);
}

void CStreamConfigTest::LeavingAChangedPageAsks()
{
    tagFixture& f = *s_pFixture;
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnPTZ);
    f.Ui().m_plineEdit_PTZ_Address->setText(QStringLiteral("40"));
    // Cancel, Escape and the question's close keep the page and its edit; only Discard drops it.
    for (const DizidTest::KeepingAnswer kept :
         {DizidTest::KeepingAnswer::CancelKey, DizidTest::KeepingAnswer::Escape,
          DizidTest::KeepingAnswer::WindowClose})
    {
        const DizidTest::CDialogAnswer answer = DizidTest::AnswerKeeping(kept);
        f.Ui().btnConnection->click();
        QVERIFY2(answer.Answered(), DizidTest::KeepingAnswerName(kept));
        QCOMPARE(f.page->CurrentPage(), int(PagePtz));
        QCOMPARE(f.Ui().stackedWidget->currentWidget(), f.Ui().pagePTZ);
        QCOMPARE(f.Ui().m_plineEdit_PTZ_Address->text(), QStringLiteral("40"));
    }
    {
        const DizidTest::CDialogAnswer answer =
            DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Discard);
        f.Open(f.Ui().btnConnection);
        QVERIFY(answer.Answered());
    }
    QVERIFY(f.fake.Writes().empty());
    QCOMPARE(f.Ui().m_plineEdit_PTZ_Address->text(), QStringLiteral("7"));

    f.Open(f.Ui().btnPTZ); // unchanged now: no question (none is answered)
    f.Ui().m_plineEdit_PTZ_Address->setText(QStringLiteral("41"));
    {
        const DizidTest::CDialogAnswer answer = DizidTest::AnswerQuestion(true);
        f.Open(f.Ui().btnOSD);
        QVERIFY(answer.Answered());
    }
    QCOMPARE(f.fake.Writes().size(), size_t(1));
    QCOMPARE(Written<DEZ_DECODERCFG_V30>(f.fake.Writes()[0]).decoderAddress, uint16_t(41));

    // Leaving an unchanged page, or the Picture page, asks nothing.
    f.Open(f.Ui().btnPicture);
    f.Open(f.Ui().btnConnection);
    QCOMPARE(f.fake.Writes().size(), size_t(1));
}

// The "Copy to" picker: its form (caption, table, size), the rows in order with the chosen ones
// ticked, the "All" header box ticking and clearing every row, Confirm accepting.
void CStreamConfigTest::CopyPickerTicksRowsAndAll()
{
    CStreamCfgCopy picker(
        nullptr, {{4, QStringLiteral("Yard")}, {7, QStringLiteral("Gate")}, {9, QStringLiteral("Dock")}},
        {7});
    QCOMPARE(picker.size(), QSize(402, 412));
    QCOMPARE(picker.GetTitle(), QStringLiteral("Copy to"));
    QCOMPARE(picker.Caption()->text(), QStringLiteral("Copy to:"));
    QCOMPARE(picker.Table()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("All"));
    QCOMPARE(picker.RowCount(), 3);
    QCOMPARE(picker.RowText(2), QStringLiteral("Dock"));
    QCOMPARE(picker.Chosen(), std::vector<int>{7});
    // A picker that first asks which list to show: the field stands over the caption.
    auto* groups = new QComboBox;
    picker.AddFieldAbove(QStringLiteral("Group:"), groups);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QHeaderView* header = picker.Table()->header();
    QVERIFY(groups->isVisible() && groups->geometry().bottom() < picker.Caption()->geometry().top());
    header->repaint();
    // The box stands the view's indentation and 3 pixels into the section.
    const QPoint box(header->sectionViewportPosition(0) + picker.Table()->indentation() + 3 + 8,
                     (header->height() - 1 - 15) / 2 + 8);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box);
    QCOMPARE(picker.Chosen(), (std::vector<int>{4, 7, 9}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box);
    QCOMPARE(picker.Chosen(), std::vector<int>());
    picker.SetRowChecked(0, true);
    auto* confirm = picker.findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"));
    QVERIFY(confirm != nullptr && confirm->isVisible());
    confirm->click();
    QCOMPARE(picker.result(), int(QDialog::Accepted));
    QCOMPARE(picker.Chosen(), std::vector<int>{4});
    picker.ClearRows();
    QCOMPARE(picker.RowCount(), 0);
}

void CStreamConfigTest::CopyGoesToPermittedCamerasWithTheirOwnLogIn()
{
    tagFixture& f = *s_pFixture;
    const std::pair<int, const char*> others[] = {{31, "Yard"}, {32, "Hall"}, {33, "Dock"}, {34, "Zero"}};
    f.site.AddCamera(31, ChannelAnalog, 6);
    f.site.AddCamera(32, ChannelAnalog, 6, 194, false);
    f.site.AddCamera(33, ChannelAnalog, s_nRefusingUser);
    f.site.AddCamera(34, ChannelZero, 6);
    for (const auto& other : others)
    {
        f.site.cameras[other.first].name = QString::fromLatin1(other.second);
        f.site.cameras[other.first].channelNo = 1;
    }
    f.site.group = {s_nCamera, 31, 32, 33, 34};
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnPTZ);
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
            });
        f.Ui().m_pbtnPTZCopy->click();
        QVERIFY(answer.Answered());
    }
    // Neither the camera without the right nor the zero channel is offered.
    QCOMPARE(offered, (QStringList{QStringLiteral("Yard"), QStringLiteral("Dock")}));

    f.Ui().m_plineEdit_PTZ_Address->setText(QStringLiteral("12"));
    f.Ui().m_pbtnPTZSave->click();
    const std::vector<CFakeConfigSdk::tagCall> writes = f.fake.Writes();
    QCOMPARE(writes.size(), size_t(2));
    QCOMPARE(writes[0].channel, s_nChannel);
    QCOMPARE(writes[1].channel, 1);
    QVERIFY(writes[0].bytes == writes[1].bytes);
    QCOMPARE(f.site.logs, (std::vector<std::pair<int, int>>{{s_nCamera, 608}, {31, 608}}));
    QCOMPARE(
        f.site.notices.back(),
        std::make_pair(
            QStringLiteral(
                "PTZ configuration Save failed! Failed Camera:Dock (No privilege. The registered "
                "user has no permission to perform the current operation of the device.) Copied to: Yard."),
            true));

    // The choice served one save; a camera change forgets a pending one.
    f.Ui().m_plineEdit_PTZ_Address->setText(QStringLiteral("13"));
    f.Ui().m_pbtnPTZSave->click();
    QCOMPARE(f.fake.Writes().size(), size_t(3));
    QVERIFY(CopyToFirstCamera(f.Ui().m_pbtnPTZCopy));
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnPTZ);
    f.Ui().m_plineEdit_PTZ_Address->setText(QStringLiteral("14"));
    f.Ui().m_pbtnPTZSave->click();
    QCOMPARE(f.fake.Writes().size(), size_t(4));
    QCOMPARE(f.fake.Writes().back().channel, s_nChannel);
}

// "Copy to ..." with no other camera of the group that may take the copy says so instead of
// opening an empty list: neither a camera without the right nor a zero channel counts.
void CStreamConfigTest::CopyWithNoTakerSaysSo()
{
    tagFixture& f = *s_pFixture;
    f.site.AddCamera(32, ChannelAnalog, 6, 194, false);
    f.site.AddCamera(34, ChannelZero, 6);
    f.site.group = {s_nCamera, 32, 34};
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnPTZ);
    const DizidTest::CDialogAnswer picker =
        DizidTest::OnDialog<CStreamCfgCopy>([](CStreamCfgCopy* dialog) { dialog->reject(); });
    f.Ui().m_pbtnPTZCopy->click();
    QVERIFY(!picker.Answered());
    QCOMPARE(f.site.notices.back(),
             std::make_pair(QStringLiteral("No other camera of this group can take these settings."), false));
}

// A save the device did not answer in time is not called failed: the device may have applied
// it, so the page says that and reads the device again.
void CStreamConfigTest::TimedOutSaveMayHaveLandedAndReadsAgain()
{
    tagFixture& f = *s_pFixture;
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnPTZ);
    QCOMPARE(f.Reads(DEZ_GET_DECODERCFG_V30), 1);
    f.fake.Fail(DEZ_SET_DECODERCFG_V30, DEZ_ERR_TIMEOUT);
    f.Ui().m_plineEdit_PTZ_Address->setText(QStringLiteral("31"));
    f.Ui().m_pbtnPTZSave->click();
    QCOMPARE(f.site.notices.back(),
             std::make_pair(
                 QStringLiteral("PTZ configuration Gate did not answer in time and may have applied the "
                                "change; the page is read again."),
                 true));
    QCOMPARE(f.Reads(DEZ_GET_DECODERCFG_V30), 2);
    QCOMPARE(f.Ui().m_plineEdit_PTZ_Address->text(), QStringLiteral("7"));
}

void CStreamConfigTest::UnreadRecordIsNeverWritten()
{
    tagFixture& f = *s_pFixture;
    f.fake.Fail(DEZ_GET_DECODERCFG_V30, 2);
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnPTZ);
    f.Ui().m_plineEdit_PTZ_Address->setText(QStringLiteral("9"));
    f.Ui().m_pbtnPTZSave->click();
    QVERIFY(f.fake.Writes().empty());
    QVERIFY(f.site.logs.empty());
    // The page says it was not read and offers nothing to save.
    QVERIFY(!f.Ui().m_pReadFailureFrame->isHidden());
    QVERIFY(!f.Ui().pagePTZ->isEnabled());
}

void CStreamConfigTest::HostDeviceNeedsTheDeviceRightAndLogsOnlyWhenShown()
{
    tagFixture& f = *s_pFixture;
    f.site.deviceRight = false;
    f.page->SelectCamera(s_nCamera);
    QVERIFY(!f.Ui().m_pBtnDvrCfg->isEnabled());
    // Not offered, the reason as its tip; offered with the right, without a tip.
    QCOMPARE(f.Ui().m_pBtnDvrCfg->toolTip(), QString("This user has no right to configure the host device."));
    f.site.deviceRight = true;
    f.page->SelectCamera(s_nCamera);
    QVERIFY(f.Ui().m_pBtnDvrCfg->isEnabled());
    QCOMPARE(f.Ui().m_pBtnDvrCfg->toolTip(), QString());
    f.Ui().m_pBtnDvrCfg->click(); // the panel did not come up
    QVERIFY(f.site.deviceLogs.empty());
    f.site.panelShown = true;
    f.Ui().m_pBtnDvrCfg->click();
    QCOMPARE(f.site.deviceLogs, (std::vector<std::pair<int, int>>{{1, 3}}));
}

namespace
{

DEZ_COMPRESSIONCFG_V30 Compression()
{
    DEZ_COMPRESSIONCFG_V30 record;
    std::memset(&record, 0, sizeof(record));
    record.size = sizeof(record);
    record.main.resolution = 3; // 4CIF
    record.main.picQuality = 0; // the device's own "High"
    record.main.videoBitrate = DEZ_BITRATE_CUSTOM | (2048u << 10);
    record.main.audioEncType = DEZ_NO_ENCODING;
    record.main.bitrateType = 1; // constant: no quality choice
    record.sub.resolution = 1;
    record.sub.picQuality = 4;
    record.event.streamType = DEZ_EVENT_PARAMS_ENABLED | 1;
    record.event.resolution = 99; // not in any list
    record.reserved.reserved2[3] = 0x5A;
    return record;
}

} // namespace

void CStreamConfigTest::QualityShowsTheStreamsAndWritesOnlyChanges()
{
    tagFixture& f = *s_pFixture;
    DEZ_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    device.devType = 194;
    device.devCounts[DEZ_DEVCOUNT_ANALOG] = 4;
    f.fake.Seed(DEZ_GET_DEVICECFG_V40, 0, device);
    f.fake.Seed(DEZ_GET_COMPRESSCFG_V30, s_nChannel, Compression());
    f.fake.Link(DEZ_GET_COMPRESSCFG_V30, DEZ_SET_COMPRESSCFG_V30);
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnQuality);

    DizidUiForMac::Ui_CStreamConfigClass& ui = f.Ui();
    QCOMPARE(ui.m_pcomboBox_Mainstream->count(), 5); // the analog lists of an ordinary device
    QCOMPARE(ui.m_pcomboBox_Mainstream->currentData().toInt(), 3);
    QCOMPARE(ui.m_pcomboBox_Mainstream->currentText(), QStringLiteral("4CIF(704*576)"));
    QCOMPARE(ui.m_pcomboBox_Substream->currentData().toInt(), 1);
    // 99 is in no list: the event stream takes its list's first size, as read (no change).
    QCOMPARE(ui.m_pcomboBox_Eventstream->currentIndex(), 0);
    const int firstEvent = ui.m_pcomboBox_Eventstream->itemData(0).toInt();
    QCOMPARE(ui.m_pRankBtnMain->GetRank(), 3u);
    QCOMPARE(ui.m_pRankBtnSub->GetRank(), 1u);
    QVERIFY(!ui.m_pRankBtnMain->isEnabled());
    QVERIFY(ui.m_pEventCheckBox->isHidden());
    QVERIFY(ui.m_pEventCheckBox->isChecked());
    QVERIFY(ui.m_pcomboBox_Eventstream->isEnabled());
    QCOMPARE(ui.m_label_Mainstream->text(), QStringLiteral("21.1G"));
    QCOMPARE(ui.m_label_Eventstream->text(), QStringLiteral("0.0G"));
    QVERIFY(ui.m_pcomboBox_AudioEncType->isHidden()); // no capability: no audio rows
    QVERIFY(ui.m_pcomboBox_AudioInputType->isHidden());
    QVERIFY(ui.m_pcomboBox_InterfaceType->isHidden());

    // Shown untouched, the page is no change.
    ui.m_pbtnQalitySave->click();
    QVERIFY(f.fake.Writes().empty());
    QVERIFY(f.site.logs.empty());

    ui.m_pRankBtnSub->SetRank(2);
    ui.m_pEventCheckBox->setChecked(false);
    ui.m_pcomboBox_Mainstream->setCurrentIndex(ui.m_pcomboBox_Mainstream->findData(4));
    ui.m_pbtnQalitySave->click();
    const std::vector<CFakeConfigSdk::tagCall> writes = f.fake.Writes();
    QCOMPARE(writes.size(), size_t(1));
    QCOMPARE(writes[0].command, unsigned(DEZ_SET_COMPRESSCFG_V30));
    DEZ_COMPRESSIONCFG_V30 expected = Compression();
    expected.main.resolution = 4;
    expected.sub.picQuality = 3; // "Middle"; the untouched levels keep the device's values
    expected.event.resolution = uint8_t(firstEvent);
    // Type 194 records events always: its hidden check box leaves the event bit as read; the
    // event resolution no list item carried went with the record as its list's first.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(writes[0].bytes.data()), int(writes[0].bytes.size()))
                 .toHex(),
             QByteArray(reinterpret_cast<const char*>(&expected), int(sizeof(expected))).toHex());
    QCOMPARE(f.site.logs, (std::vector<std::pair<int, int>>{{s_nCamera, 600}}));
    QCOMPARE(f.site.notices.back(), std::make_pair(QStringLiteral("Save successful."), false));

    // An event resolution the user picks replaces the stored one.
    ui.m_pcomboBox_Eventstream->setCurrentIndex(1);
    ui.m_pbtnQalitySave->click();
    QCOMPARE(f.fake.Writes().size(), size_t(2));
    DEZ_COMPRESSIONCFG_V30 picked;
    std::memcpy(&picked, f.fake.Writes()[1].bytes.data(), sizeof(picked));
    QCOMPARE(int(picked.event.resolution), ui.m_pcomboBox_Eventstream->itemData(1).toInt());

    // A change left behind asks; Discard restores the page as written.
    ui.m_pRankBtnMain->SetRank(1);
    {
        const DizidTest::CDialogAnswer answer =
            DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Discard);
        f.Open(ui.btnConnection);
        QVERIFY(answer.Answered());
    }
    QCOMPARE(ui.m_pRankBtnMain->GetRank(), 3u);
    QCOMPARE(f.fake.Writes().size(), size_t(2));
}

void CStreamConfigTest::QualityNeedsTheRightAtEverySave()
{
    tagFixture& f = *s_pFixture;
    f.fake.Seed(DEZ_GET_COMPRESSCFG_V30, s_nChannel, Compression());
    f.fake.Link(DEZ_GET_COMPRESSCFG_V30, DEZ_SET_COMPRESSCFG_V30);
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnQuality);
    // The IP-channel lists: the channel lies beyond the device's (zero) analog channels.
    QCOMPARE(f.Ui().m_pcomboBox_Mainstream->count(), 8);
    f.Ui().m_pRankBtnSub->SetRank(3);
    f.site.permitted.erase(s_nCamera);
    const int refusals = f.site.refusals;
    f.Ui().m_pbtnQalitySave->click();
    QVERIFY(f.fake.Writes().empty());
    QCOMPARE(f.site.refusals, refusals + 1);
}

// A refused Quality write is told in the "Error" box, with the camera and the device's reason, and
// the copies chosen for it do not go out; once the device takes it, the copies follow.
void CStreamConfigTest::QualityRefusalShowsTheErrorBoxAndHoldsTheCopies()
{
    tagFixture& f = *s_pFixture;
    f.site.AddCamera(31, ChannelAnalog, 6);
    f.site.cameras[31].name = QStringLiteral("Yard");
    f.site.cameras[31].channelNo = 1;
    f.site.group = {s_nCamera, 31};
    f.fake.Seed(DEZ_GET_COMPRESSCFG_V30, s_nChannel, Compression());
    f.fake.Seed(DEZ_GET_COMPRESSCFG_V30, 1, Compression());
    f.fake.Link(DEZ_GET_COMPRESSCFG_V30, DEZ_SET_COMPRESSCFG_V30);
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnQuality);
    QVERIFY(CopyToFirstCamera(f.Ui().m_pbtnQalityCopy));
    f.fake.FailChannel(DEZ_SET_COMPRESSCFG_V30, s_nChannel, 2);
    f.Ui().m_pRankBtnSub->SetRank(2);
    QString title;
    QStringList showing;
    {
        const DizidTest::CDialogAnswer box = DizidTest::OnDialog<CWarningDlg>(
            [&title, &showing](CWarningDlg* shown)
            {
                title = shown->GetTitle();
                showing = DizidTest::LabelsShowing(
                    *shown, QStringLiteral("Save failed! Failed Camera:Gate (No privilege."));
                shown->reject();
            });
        f.Ui().m_pbtnQalitySave->click();
        QVERIFY(box.Answered());
    }
    QCOMPARE(title, QStringLiteral("Error"));
    QCOMPARE(showing.size(), 1);
    QCOMPARE(f.fake.Writes().size(), size_t(1)); // the refused one; no copy went out
    QCOMPARE(f.fake.Writes()[0].channel, s_nChannel);
    QVERIFY(f.site.logs.empty());
    for (const auto& notice : f.site.notices)
        QVERIFY(!notice.first.contains(QStringLiteral("successful")));

    f.fake.Heal(DEZ_SET_COMPRESSCFG_V30);
    f.Ui().m_pbtnQalitySave->click();
    const std::vector<CFakeConfigSdk::tagCall> writes = f.fake.Writes();
    QCOMPARE(writes.size(), size_t(3));
    QCOMPARE(writes[1].channel, s_nChannel);
    QCOMPARE(writes[2].channel, 1);
    QVERIFY(writes[1].bytes == writes[2].bytes);
    QCOMPARE(f.site.notices.back(),
             std::make_pair(QStringLiteral("Save successful. Copied to: Yard."), false));
}

// "Copy to" on Quality sends the audio input record only to a camera whose capability lists it:
// the other camera takes the stream settings, and the save names it as copied without audio.
void CStreamConfigTest::QualityCopySendsAudioOnlyWhereTheCameraHasIt()
{
    tagFixture& f = *s_pFixture;
    const int yard = 31;
    const int yardUser = 6;
    f.site.AddCamera(yard, ChannelAnalog, yardUser);
    f.site.cameras[yard].name = QStringLiteral("Yard");
    f.site.cameras[yard].channelNo = 1;
    f.site.group = {s_nCamera, yard};
    DEZ_COMPRESSIONCFG_V30 compression = Compression();
    compression.main.audioEncType = 1; // the stream carries audio
    f.fake.Seed(DEZ_GET_COMPRESSCFG_V30, s_nChannel, compression);
    f.fake.Seed(DEZ_GET_COMPRESSCFG_V30, 1, compression);
    f.fake.Link(DEZ_GET_COMPRESSCFG_V30, DEZ_SET_COMPRESSCFG_V30);
    tagDEZ_AUDIO_INPUT_PARAM input;
    std::memset(&input, 0, sizeof(input));
    input.inputType = 1;
    f.fake.Seed(DEZ_GET_AUDIO_INPUT, s_nChannel, input);
    f.fake.Link(DEZ_GET_AUDIO_INPUT, DEZ_SET_AUDIO_INPUT);
    tagCameraEnv env = f.site.Env();
    env.compressCapability = [yardUser](int user, int, Dizid::AudioVideoCompressInfo& capability)
    {
        // Only this page's camera lists an audio input.
        const std::string audioIn =
            user == yardUser ? std::string() : "<AudioInType><Range>0,1</Range></AudioInType>";
        capability = Dizid::AudioVideoCompressInfo(
            ("<AudioVideoCompressInfo><AudioCompressInfo><Audio><ChannelList><ChannelEntry>"
             "<ChannelNumber>1</ChannelNumber><AudioEncodeType><Range>1,2</Range></AudioEncodeType>" +
             audioIn + "</ChannelEntry></ChannelList></Audio></AudioCompressInfo></AudioVideoCompressInfo>"));
        return true;
    };
    f.page = std::make_unique<CStreamConfig>(nullptr, env, Bind(f.fake), 0);
    f.page->ShowInTab();
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnQuality);
    QVERIFY(!f.Ui().m_pcomboBox_AudioInputType->isHidden());
    QVERIFY(CopyToFirstCamera(f.Ui().m_pbtnQalityCopy));
    f.Ui().m_pcomboBox_AudioInputType->setCurrentIndex(f.Ui().m_pcomboBox_AudioInputType->findData(0));
    f.Ui().m_pRankBtnSub->SetRank(2);
    f.Ui().m_pbtnQalitySave->click();
    std::vector<std::pair<unsigned int, int>> writes;
    for (const CFakeConfigSdk::tagCall& call : f.fake.Writes())
        writes.emplace_back(call.command, call.channel);
    std::sort(writes.begin(), writes.end());
    QCOMPARE(writes, (std::vector<std::pair<unsigned int, int>>{{DEZ_SET_COMPRESSCFG_V30, 1},
                                                                {DEZ_SET_COMPRESSCFG_V30, s_nChannel},
                                                                {DEZ_SET_AUDIO_INPUT, s_nChannel}}));
    QCOMPARE(f.site.notices.back(),
             std::make_pair(QStringLiteral("Save successful. Audio settings not copied to Yard: the camera "
                                           "has no such setting. Copied to: Yard."),
                            false));
}

// The camera picker: a click on a group opens it and another closes it, as the arrow keys do; a
// click on a camera chooses it and closes the list.
void CStreamConfigTest::PickerClickOpensGroupsAndChoosesACamera()
{
    tagFixture& f = *s_pFixture;
    const int kindRole = Qt::UserRole + 100;
    CTreeViewModel model(nullptr);
    model.insertColumns(0, 1);
    const auto add = [&model, kindRole](const QModelIndex& parent, const char* name, int kind)
    {
        auto* item = new CTreeViewItem(nullptr);
        item->SetData(0, Qt::DisplayRole, QString::fromLatin1(name));
        item->SetData(0, kindRole, kind);
        model.insertRow(item, model.rowCount(parent), parent);
        return model.index(model.rowCount(parent) - 1, 0, parent);
    };
    const QModelIndex lobby = add(QModelIndex(), "Lobby", 0);
    add(lobby, "Door", 1);
    const QModelIndex yard = add(QModelIndex(), "Yard", 0);
    add(yard, "Shed", 1);
    const QModelIndex gate = add(yard, "Gate", 1);
    CGroupComboBox* picker = f.Ui().m_pGroupStreamCmb;
    picker->SetGroupModel(&model);
    f.page->resize(1000, 700);
    f.page->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.page.get()));
    QSignalSpy chosen(picker, &CGroupComboBox::SignalCurrentIndexChanged);
    picker->showPopup();
    QTRY_VERIFY(picker->ViewContainer()->isVisible());
    CTreeView* tree = picker->TreeView();
    tree->collapseAll();
    const auto clickRow = [tree](const QModelIndex& index)
    {
        const QRect row = tree->visualRect(index);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 10, row.center().y()));
    };
    clickRow(yard);
    QVERIFY(tree->isExpanded(yard));
    QVERIFY(picker->ViewContainer()->isVisible());
    clickRow(yard);
    QVERIFY(!tree->isExpanded(yard));
    clickRow(yard);
    QVERIFY(tree->isExpanded(yard));
    QCOMPARE(chosen.count(), 0);
    clickRow(gate);
    QTRY_VERIFY(!picker->ViewContainer()->isVisible());
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.last()[0].toModelIndex(), gate);
    QCOMPARE(picker->currentText(), QStringLiteral("Gate"));
    picker->SetGroupModel(nullptr);
}

namespace
{
// An IP camera of a device of the given type whose access information (interface type 1) holds
// info; the record as seeded.
tagDEZ_ACCESS_CAMERA_INFO SeedAccessCamera(tagFixture& f, int camera, uint16_t type, const char* info)
{
    f.site.AddCamera(camera, ChannelIp, 6, type);
    DEZ_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    device.devType = type;
    f.fake.Seed(DEZ_GET_DEVICECFG_V40, 0, device);
    f.fake.Seed(DEZ_GET_COMPRESSCFG_V30, s_nChannel, Compression());
    tagDEZ_ACCESS_CAMERA_INFO access;
    std::memset(&access, 0, sizeof(access));
    access.size = sizeof(access);
    std::strncpy(access.cameraInfo, info, sizeof(access.cameraInfo));
    access.interfaceType = 1;
    f.fake.Seed(DEZ_GET_ACCESS_CAMERA_INFO, s_nChannel, access);
    return access;
}
} // namespace

// The camera's access information is shown as the text it is, whatever it holds, less the control
// characters a device text never shows.
void CStreamConfigTest::AccessCameraInfoIsPlainText()
{
    tagFixture& f = *s_pFixture;
    const int camera = 42;
    SeedAccessCamera(f, camera, 204, DizidTest::kHostileDeviceText);
    f.page = std::make_unique<CStreamConfig>(nullptr, f.site.Env(), Bind(f.fake), 0);
    f.page->ShowInTab();
    f.page->SelectCamera(camera);
    f.Open(f.Ui().btnQuality);
    const QString text =
        QString::fromLatin1(DizidTest::kHostileDeviceText).remove(QChar(1)).remove(QChar(0x1b));
    QCOMPARE(DizidTest::LabelsShowing(*f.page, text), QStringList{"m_labelCameraInfo"});
    QCOMPARE(f.Ui().m_labelCameraInfo->text(), text);
    QCOMPARE(DizidTest::LabelsTakingItForMarkup(*f.page, text), QStringList());
}

// Every page shows records of any bytes (the fuzz seeds) without a fault; the sanitizers judge.
// The seeds load the camera and reach its pages.
void CStreamConfigTest::PagesTakeRecordsOfAnyBytes()
{
    s_pFixture.reset();
    int shown = 0;
    for (const std::string& seed : DizidTest::CameraPagesFuzzSeeds())
        shown += DizidTest::RunCameraPagesFuzzInput(reinterpret_cast<const std::uint8_t*>(seed.data()),
                                                    seed.size());
    QVERIFY(shown > 0);
}

// The form logic's fuzz seeds: each typed value refused at its field or read back as shown, and
// the records stored untouched as read.
void CStreamConfigTest::FieldsFuzzSeedsKeepTheFormRules()
{
    s_pFixture.reset();
    QString broken;
    for (const std::string& seed : DizidTest::CameraFieldsFuzzSeeds())
        broken += QString::fromStdString(DizidTest::RunCameraFieldsFuzzInput(
            reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size()));
    DizidTest::DropCameraFieldsFuzz();
    QCOMPARE(broken, QString());
}

// Type 205 writes the interface type in the background: one write per save, the previous handle
// closed before the next and when a write ends, states taken on the UI thread.
namespace
{
// Saves the Quality page while the device has not ended the access write: the busy dialog shows
// over the page until the user cancels the wait.
void SaveCancellingTheWait(DizidUiForMac::Ui_CStreamConfigClass& ui)
{
    const DizidTest::CDialogAnswer busy =
        DizidTest::OnDialog<ChaseDialog>([](ChaseDialog* dialog) { dialog->OnSlotRejectChase(); });
    ui.m_pbtnQalitySave->click();
    QVERIFY(busy.Answered());
}
} // namespace

void CStreamConfigTest::AccessWriteRunsInTheBackgroundAndClosesItsHandles()
{
    tagFixture& f = *s_pFixture;
    const int camera = 41;
    const tagDEZ_ACCESS_CAMERA_INFO access = SeedAccessCamera(f, camera, 205, "Gate camera");
    struct tagStarted
    {
        DEZ_LONGCFG_CALLBACK callback;
        void* user;
        tagDEZ_ACCESS_CAMERA_INFO record;
    };
    std::vector<tagStarted> started;
    std::vector<long> closed;
    tagCameraEnv env = f.site.Env();
    env.accessWrite = [&started](int user, int channel, const tagDEZ_ACCESS_CAMERA_INFO& record,
                                 DEZ_LONGCFG_CALLBACK callback, void* owner)
    {
        if (user != 6 || channel != s_nChannel)
            return -1L;
        started.push_back({callback, owner, record});
        return long(started.size() + 9);
    };
    env.closeLongCfg = [&closed](long handle) { closed.push_back(handle); };
    f.page = std::make_unique<CStreamConfig>(nullptr, env, Bind(f.fake), 0);
    f.page->ShowInTab();
    f.page->SelectCamera(camera);
    f.Open(f.Ui().btnQuality);
    DizidUiForMac::Ui_CStreamConfigClass& ui = f.Ui();
    QVERIFY(ui.m_pcomboBox_InterfaceType->isEnabled());
    QCOMPARE(ui.m_pcomboBox_InterfaceType->currentData().toInt(), 1);
    ui.m_pbtnQalitySave->click();
    QVERIFY(started.empty()); // nothing changed

    // The save waits for the write under the busy dialog; Cancel leaves it running.
    ui.m_pcomboBox_InterfaceType->setCurrentIndex(ui.m_pcomboBox_InterfaceType->findData(2));
    SaveCancellingTheWait(ui);
    QCOMPARE(started.size(), size_t(1));
    QCOMPARE(int(started[0].record.interfaceType), 2);
    QCOMPARE(std::memcmp(started[0].record.cameraInfo, access.cameraInfo, sizeof(access.cameraInfo)), 0);
    QVERIFY(f.fake.Writes().empty()); // the compression records were not changed
    QCOMPARE(f.site.logs, (std::vector<std::pair<int, int>>{{camera, 600}}));

    // A second save before the first ended closes the first handle.
    ui.m_pcomboBox_InterfaceType->setCurrentIndex(ui.m_pcomboBox_InterfaceType->findData(3));
    SaveCancellingTheWait(ui);
    QCOMPARE(started.size(), size_t(2));
    QCOMPARE(closed, std::vector<long>{10});

    // The states come from another thread; success closes the handle, counts the record as
    // loaded and writes nothing more.
    const tagStarted latest = started.back();
    f.site.notices.clear();
    std::thread sdk(
        [latest]
        {
            latest.callback(11, DEZ_LONGCFG_PROCESSING, latest.user);
            latest.callback(11, DEZ_LONGCFG_SUCCEEDED, latest.user);
        });
    sdk.join();
    QTRY_COMPARE(f.site.notices.size(), size_t(2));
    QCOMPARE(f.site.notices[0].first, QStringLiteral("Setting access camera info..."));
    // The save's success is told once the device took the interface type.
    QCOMPARE(f.site.notices[1].first, QStringLiteral("Save successful."));
    QCOMPARE(closed, (std::vector<long>{10, 11}));
    QCOMPARE(ui.m_pcomboBox_InterfaceType->currentData().toInt(), 3);
    QCOMPARE(started.size(), size_t(2));
    QVERIFY(f.fake.Writes().empty());
    ui.m_pbtnQalitySave->click();
    QCOMPARE(started.size(), size_t(2));

    // A write still running when the page goes is closed with it.
    ui.m_pcomboBox_InterfaceType->setCurrentIndex(ui.m_pcomboBox_InterfaceType->findData(4));
    SaveCancellingTheWait(ui);
    QCOMPARE(started.size(), size_t(3));
    f.page.reset();
    QCOMPARE(closed, (std::vector<long>{10, 11, 12}));
}

// An IP device keeps 4 spans a day: the first four of a six-span template still name it.
void CStreamConfigTest::ScheduleNamesATemplateTheIpDeviceCutToFourSpans()
{
    const DizidTest::CTestDatabase templates; // the schedule editor's template store
    tagFixture& f = *s_pFixture;
    auto* store = Dizid::CSingleton<Dizid::CRecordScheduleMgr>::Instance();
    std::vector<Dizid::CRecordingTime> six;
    for (int span = 0; span < 6; ++span)
        six.push_back(qDizid::ToRecordingTime(
            ScheduleData{QTime(span * 2, 0), QTime(span * 2 + 1, 0), ScheduleTimeItem::Continuous}));
    Dizid::CRecordSchedule* sixSpans = store->GetRecordSchedule(5);
    QVERIFY(sixSpans->SetRecordingTimes(six, Dizid::tagRecordScheduleData::Week(0)));
    QVERIFY(sixSpans->SetTemplateName("Six spans"));

    DEZ_DEVICECFG_V40 device{};
    device.devType = 31; // an IP camera
    f.fake.Seed(DEZ_GET_DEVICECFG_V40, 0, device);
    DEZ_RECORD_V30 record{};
    record.size = sizeof(record);
    record.recordEnabled = 1;
    for (int span = 0; span < 4; ++span)
        record.segments[0][span] = {uint8_t(span * 2), 0, uint8_t(span * 2 + 1), 0, 0, {}};
    f.fake.Seed(DEZ_GET_RECORDCFG_V30, s_nChannel, record);
    f.page = std::make_unique<CStreamConfig>(nullptr, f.site.Env(), Bind(f.fake), 0);
    f.page->ShowInTab();
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnShedule);
    QCOMPARE(f.Ui().m_pcomboBox_RecordSchedule->currentText(), QStringLiteral("Six spans"));
}

void CStreamConfigTest::ScheduleUseDvrRecordsTheWholeWeek()
{
    const DizidTest::CTestDatabase templates; // the schedule editor's template store
    tagFixture& f = *s_pFixture;
    DEZ_RECORD_V30 record;
    std::memset(&record, 0, sizeof(record));
    record.size = sizeof(record);
    record.segments[2][0].stopHour = 6; // a span the whole-day preset replaces
    record.expiryDays = 30;
    f.fake.Seed(DEZ_GET_RECORDCFG_V30, s_nChannel, record);
    f.fake.Link(DEZ_GET_RECORDCFG_V30, DEZ_SET_RECORDCFG_V30);
    tagCameraEnv env = f.site.Env();
    bool scheduleRight = false;
    env.clientRight = [&scheduleRight](int right)
    { return right == Dizid::Right::RecordSchedule && scheduleRight; };
    env.nvrName = [](int) { return QStringLiteral("Store NVR"); };
    f.page = std::make_unique<CStreamConfig>(nullptr, env, Bind(f.fake), 0);
    f.page->ShowInTab();
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnShedule);
    DizidUiForMac::Ui_CStreamConfigClass& ui = f.Ui();
    QCOMPARE(ui.label_NVRName->text(), QStringLiteral("Store NVR"));
    QVERIFY(!ui.m_pcheckBox_DVR->isChecked());
    QVERIFY(!ui.m_pcheckBox_DVR->isEnabled()); // without the recording-schedule right
    QCOMPARE(ui.m_pcomboBox_RecordSchedule->count(), 1);
    QCOMPARE(ui.m_pcomboBox_RecordSchedule->toolTip(), ui.m_pcomboBox_RecordSchedule->currentText());
    ui.m_pbtnScheduleSave->click();
    QVERIFY(f.fake.Writes().empty());

    // With the right, switching recording on presets the whole week before anything is saved.
    scheduleRight = true;
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnShedule);
    QVERIFY(ui.m_pcheckBox_DVR->isEnabled());
    ui.m_pcheckBox_DVR->setChecked(true);
    QVERIFY(ui.m_pcomboBox_RecordSchedule->isEnabled());
    QVERIFY(f.fake.Writes().empty());
    ui.m_pbtnScheduleSave->click();
    const std::vector<CFakeConfigSdk::tagCall> writes = f.fake.Writes();
    QCOMPARE(writes.size(), size_t(1));
    QCOMPARE(writes[0].command, unsigned(DEZ_SET_RECORDCFG_V30));
    DEZ_RECORD_V30 expected = record;
    expected.recordEnabled = 1;
    expected.segments[2][0].stopHour = 0;
    for (DEZ_RECORD_DAY& day : expected.days)
        day.allDay = 1;
    QVERIFY(std::memcmp(&expected, writes[0].bytes.data(), sizeof(expected)) == 0);
    QCOMPARE(f.site.logs, (std::vector<std::pair<int, int>>{{s_nCamera, 601}}));

    // Switching it off again is a change that asks when the page is left.
    ui.m_pcheckBox_DVR->setChecked(false);
    {
        const DizidTest::CDialogAnswer answer =
            DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Discard);
        f.Open(ui.btnConnection);
        QVERIFY(answer.Answered());
    }
    QCOMPARE(f.fake.Writes().size(), size_t(1));
}

// A record the device of the camera now shown does not keep (the holiday schedule after a camera
// of a device without holidays was chosen) keeps nothing of the camera shown before: a save
// without edits writes nothing.
void CStreamConfigTest::ScheduleRecordsOfTheLastCameraAreNeverWritten()
{
    const DizidTest::CTestDatabase templates;
    tagFixture& f = *s_pFixture;
    DEZ_RECORD_V30 record;
    std::memset(&record, 0, sizeof(record));
    record.size = sizeof(record);
    f.fake.Seed(DEZ_GET_RECORDCFG_V30, s_nChannel, record);
    f.fake.Link(DEZ_GET_RECORDCFG_V30, DEZ_SET_RECORDCFG_V30);
    tagDEZ_HOLIDAY_RECORD holiday;
    std::memset(&holiday, 0, sizeof(holiday)); // as some devices answer: no size in the first word
    f.fake.Seed(DEZ_GET_HOLIDAY_RECORD, s_nChannel, holiday);
    f.fake.Link(DEZ_GET_HOLIDAY_RECORD, DEZ_SET_HOLIDAY_RECORD);
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnShedule);
    QCOMPARE(f.Reads(DEZ_GET_HOLIDAY_RECORD), 1);

    DEZ_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    device.devType = 50; // no holidays
    f.fake.Seed(DEZ_GET_DEVICECFG_V40, 0, device);
    f.page->SelectCamera(-1);
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnShedule);
    QCOMPARE(f.Reads(DEZ_GET_HOLIDAY_RECORD), 1);
    f.Ui().m_pbtnScheduleSave->click();
    QVERIFY(f.fake.Writes().empty());
}

void CStreamConfigTest::ScheduleAdvancedDialogsEditTheWorkingRecords()
{
    const DizidTest::CTestDatabase templates;
    tagFixture& f = *s_pFixture;
    DEZ_RECORD_V30 record;
    std::memset(&record, 0, sizeof(record));
    record.size = sizeof(record);
    record.recordEnabled = 1;
    record.preRecordCode = 1;
    record.expiryDays = 90;
    f.fake.Seed(DEZ_GET_RECORDCFG_V30, s_nChannel, record);
    f.fake.Link(DEZ_GET_RECORDCFG_V30, DEZ_SET_RECORDCFG_V30);
    tagDEZ_JPEG_CAPTURE_CFG jpeg;
    std::memset(&jpeg, 0, sizeof(jpeg));
    jpeg.size = sizeof(jpeg);
    jpeg.timingInterval = 2;
    jpeg.eventInterval = 1;
    f.fake.Seed(DEZ_GET_JPEG_CAPTURE_CFG, s_nChannel, jpeg);
    f.fake.Link(DEZ_GET_JPEG_CAPTURE_CFG, DEZ_SET_JPEG_CAPTURE_CFG);
    tagCameraEnv env = f.site.Env();
    env.clientRight = [](int) { return true; };
    int sizeQueries = 0;
    env.snapshotSizes = [&sizeQueries](int, int, void*, unsigned)
    {
        ++sizeQueries;
        return false;
    };
    f.page = std::make_unique<CStreamConfig>(nullptr, env, Bind(f.fake), 0);
    f.page->ShowInTab();
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnShedule);
    DizidUiForMac::Ui_CStreamConfigClass& ui = f.Ui();
    QVERIFY(!ui.m_pBtnAdvanced->isHidden());
    QVERIFY(!ui.m_pShapshotAdvBtn->isHidden());

    // Cancel leaves the page unchanged; OK takes the dialog's values into the working record.
    {
        const DizidTest::CDialogAnswer answer =
            DizidTest::OnDialog<AdvancedRecordCfg>([](AdvancedRecordCfg* dialog) { dialog->reject(); });
        ui.m_pBtnAdvanced->click();
        QVERIFY(answer.Answered());
    }
    ui.m_pbtnScheduleSave->click();
    QVERIFY(f.fake.Writes().empty());
    {
        const DizidTest::CDialogAnswer answer = DizidTest::OnDialog<AdvancedRecordCfg>(
            [](AdvancedRecordCfg* dialog)
            {
                QCOMPARE(dialog->GetTitle(), QStringLiteral("Advanced Settings"));
                QCOMPARE(dialog->Form().m_plineEdit_Duration->text(), QStringLiteral("60"));
                dialog->Form().m_pcomboBox_PreRecord->setCurrentIndex(2);  // "10s"
                dialog->Form().m_pcomboBox_PostRecord->setCurrentIndex(3); // "1m"
                dialog->Form().m_plineEdit_Duration->setText(QStringLiteral("30"));
                dialog->SlotSettings();
            });
        ui.m_pBtnAdvanced->click();
        QVERIFY(answer.Answered());
    }
    {
        const DizidTest::CDialogAnswer answer = DizidTest::OnDialog<AdvancedSnapshotCfg>(
            [](AdvancedSnapshotCfg* dialog)
            {
                dialog->Form().m_pEventIntervalCmb->setCurrentIndex(3); // "4s"
                dialog->SlotSettings();
            });
        ui.m_pShapshotAdvBtn->click();
        QVERIFY(answer.Answered());
    }
    QCOMPARE(sizeQueries, 1); // no capability: the device was asked for its picture sizes
    ui.m_pbtnScheduleSave->click();
    const std::vector<CFakeConfigSdk::tagCall> writes = f.fake.Writes();
    QCOMPARE(writes.size(), size_t(2));
    const auto written = Written<DEZ_RECORD_V30>(writes[0]);
    QCOMPARE(written.preRecordCode, 2u);
    QCOMPARE(written.postRecordCode, 3u);
    QCOMPARE(written.expiryDays, 30u);
    QCOMPARE(writes[1].command, unsigned(DEZ_SET_JPEG_CAPTURE_CFG));
    const auto writtenJpeg = Written<tagDEZ_JPEG_CAPTURE_CFG>(writes[1]);
    QCOMPARE(writtenJpeg.eventInterval, 4u);
    QCOMPARE(writtenJpeg.timingInterval, 2u);

    // "NVR Management" shows the NVR list in a dialog of its own.
    QString title;
    bool list = false;
    {
        const DizidTest::CDialogAnswer answer = DizidTest::OnDialog<CBaseDialog>(
            [&title, &list](CBaseDialog* dialog)
            {
                title = dialog->GetTitle();
                list = dialog->findChild<CNVRManage*>() != nullptr;
                dialog->reject();
            });
        ui.m_pBtnNVRMgt->click();
        QVERIFY(answer.Answered());
    }
    QCOMPARE(title, QStringLiteral("NVR Management"));
    QVERIFY(list);
}

// A camera without a snapshot capability: its picture sizes are asked of the device before the
// dialog opens, off the UI thread, so a stalled device leaves the window painting (the UI thread
// ticks while the device holds the answer; the device answers once it saw three ticks, or after
// its own 5 s stall).
void CStreamConfigTest::SnapshotSizesAreAskedWhileTheWindowPaints()
{
    const DizidTest::CTestDatabase templates;
    tagFixture& f = *s_pFixture;
    tagDEZ_JPEG_CAPTURE_CFG jpeg;
    std::memset(&jpeg, 0, sizeof(jpeg));
    jpeg.size = sizeof(jpeg);
    f.fake.Seed(DEZ_GET_JPEG_CAPTURE_CFG, s_nChannel, jpeg);
    std::promise<void> released;
    std::shared_future<void> release = released.get_future().share();
    std::atomic<bool> asking{false};
    tagCameraEnv env = f.site.Env();
    env.clientRight = [](int) { return true; };
    env.snapshotSizes = [&asking, release](int, int, void*, unsigned)
    {
        asking = true;
        release.wait_for(std::chrono::seconds(5));
        asking = false;
        return false;
    };
    f.page = std::make_unique<CStreamConfig>(nullptr, env, Bind(f.fake), 0);
    f.page->ShowInTab();
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnShedule);
    int ticksWhileAsking = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout,
                     [&]
                     {
                         if (asking && ticksWhileAsking < 3 && ++ticksWhileAsking == 3)
                             released.set_value();
                     });
    ticker.start(10);
    QStringList sizes;
    {
        const DizidTest::CDialogAnswer answer = DizidTest::OnDialog<AdvancedSnapshotCfg>(
            [&sizes](AdvancedSnapshotCfg* dialog)
            {
                for (int i = 0; i < dialog->Form().m_pTimeResolutionCmb->count(); ++i)
                    sizes << dialog->Form().m_pTimeResolutionCmb->itemText(i);
                dialog->reject();
            });
        f.Ui().m_pShapshotAdvBtn->click();
        QVERIFY(answer.Answered());
    }
    QCOMPARE(ticksWhileAsking, 3);
    QCOMPARE(sizes, (QStringList{"QCIF", "CIF", "4CIF"})); // refused: the fixed list
}

namespace
{

// A device with four alarm outputs and two analogue cameras, and a camera whose picture record
// carries the three detection blocks.
void SeedDetectionDevice(tagFixture& f, const DEZ_PICCFG_V30& picture, uint16_t deviceType = 194)
{
    DEZ_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    device.devType = deviceType;
    device.devCounts[DEZ_DEVCOUNT_ALARM_OUT] = 4;
    device.devCounts[DEZ_DEVCOUNT_ANALOG] = 2;
    f.fake.Seed(DEZ_GET_DEVICECFG_V40, 0, device);
    f.fake.Seed(DEZ_GET_PICCFG_V30, s_nChannel, picture);
    f.page = std::make_unique<CStreamConfig>(nullptr, f.site.Env(), Bind(f.fake), 0);
    f.page->ShowInTab();
    f.page->SelectCamera(s_nCamera);
}

bool RowChecked(const CTableView* table, int row)
{
    return table->SetIndex(row, 0, QModelIndex()).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

DEZ_PICCFG_V30 WrittenPicture(const tagFixture& f, size_t index)
{
    return Written<DEZ_PICCFG_V30>(f.fake.Writes().at(index));
}

} // namespace

void CStreamConfigTest::MotionShowsItsBlockAndWritesOnlyItsBytes()
{
    const DizidTest::CTestDatabase templates; // the schedule editor's template store
    tagFixture& f = *s_pFixture;
    DEZ_PICCFG_V30 picture = Picture();
    auto& motion = *reinterpret_cast<DEZ_MOTION_V30*>(picture.motion);
    motion.sensitivity = 255;
    motion.linkageFlags = DEZ_LINK_AUDIO | 0x100; // bit 8 is no check's
    motion.alarmOutFlags[2] = 1;
    motion.recordChannelFlags[1] = 1;
    motion.armSchedule[3][0] = {9, 0, 17, 0};
    SeedDetectionDevice(f, picture);
    DizidUiForMac::Ui_CStreamConfigClass& ui = f.Ui();
    f.Open(ui.btnMotion);
    QVERIFY(!ui.m_pcheckBox_Motion->isChecked());
    QVERIFY(!ui.m_pcheckBox_Motion_Audio->isEnabled());
    QVERIFY(ui.m_pcheckBox_Motion_Audio->isChecked());
    QCOMPARE(ui.m_pcomboBox_MotionSchedule->count(), 1);
    QCOMPARE(ui.m_ptableWidget_Motion_Alarmout->GetRowCount(), 4);
    QCOMPARE(ui.m_ptableWidget_Motion_Alarmout->GetText(3, 0), QStringLiteral("A->4"));
    QVERIFY(RowChecked(ui.m_ptableWidget_Motion_Alarmout, 2));
    QCOMPARE(ui.m_ptableWidget_Motion_Record->GetRowCount(), 2);
    QCOMPARE(ui.m_ptableWidget_Motion_Record->GetText(1, 0), QStringLiteral("Camera02"));
    QVERIFY(RowChecked(ui.m_ptableWidget_Motion_Record, 1));
    QVERIFY(ui.m_pSlider_Sensitivity->isHidden()); // detection off: no drawing tools

    // The linkage checks are the page's rows over its block: the page counts as changed while
    // the block differs, not once a box was touched.
    QVERIFY(!ui.pageMotion->IsDirty());
    for (QCheckBox* box : {ui.m_pcheckBox_Motion_Email, ui.m_pcheckBox_Motion_Upcenter})
    {
        box->setChecked(true);
        QVERIFY(ui.pageMotion->IsDirty());
        box->setChecked(false);
        QVERIFY(!ui.pageMotion->IsDirty());
    }

    // Unchanged: nothing written, no log.
    ui.m_pbtnMotionSave->click();
    QVERIFY(f.fake.Writes().empty());
    QVERIFY(f.site.logs.empty());

    // Switched on: armed all week; the grid, the rest of the record and bit 8 stay.
    ui.m_pcheckBox_Motion->setChecked(true);
    QVERIFY(ui.m_pcheckBox_Motion_Audio->isEnabled());
    QVERIFY(!ui.m_pSlider_Sensitivity->isHidden());
    QCOMPARE(ui.m_pSlider_Sensitivity->value(), -1);
    ui.m_pcheckBox_Motion_Alarmout->setChecked(true);
    QVERIFY(ui.m_ptableWidget_Motion_Alarmout->isEnabled());
    ui.m_ptableWidget_Motion_Alarmout->SetCheckState(0, 0, true);
    ui.m_pbtnMotionSave->click();
    QCOMPARE(f.fake.Writes().size(), size_t(1));
    QCOMPARE(f.fake.Writes()[0].command, unsigned(DEZ_SET_PICCFG_V30));
    QCOMPARE(f.fake.Writes()[0].channel, s_nChannel);
    DEZ_PICCFG_V30 expected = picture;
    auto& saved = *reinterpret_cast<DEZ_MOTION_V30*>(expected.motion);
    saved.enabled = 1;
    saved.linkageFlags = DEZ_LINK_AUDIO | DEZ_LINK_ALARMOUT | 0x100;
    saved.alarmOutFlags[0] = 1;
    DefaultArm(saved.armSchedule);
    const DEZ_PICCFG_V30 written = WrittenPicture(f, 0);
    QVERIFY(std::memcmp(&written, &expected, sizeof(expected)) == 0);
    QCOMPARE(f.site.logs, (std::vector<std::pair<int, int>>{{s_nCamera, 605}}));

    // A change left unsaved asks; Discard restores the page as saved.
    ui.m_pcheckBox_Motion_Audio->setChecked(false);
    {
        const DizidTest::CDialogAnswer answer =
            DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Discard);
        f.Open(ui.btnConnection);
        QVERIFY(answer.Answered());
    }
    f.Open(ui.btnMotion);
    QVERIFY(ui.m_pcheckBox_Motion_Audio->isChecked());
    QCOMPARE(f.fake.Writes().size(), size_t(1));
}

// "Upload Picture To FTP" is the device capability's word where it sends one, and the type's
// only where it sends none; an offered check is written into its bit.
void CStreamConfigTest::PictureToFtpFollowsTheCapabilityBeforeTheType()
{
    const DizidTest::CTestDatabase templates; // the schedule editor's template store
    tagFixture& f = *s_pFixture;
    const struct
    {
        uint16_t type; // 194 is on the type list, 200 is not
        std::optional<bool> capability;
        bool shown;
    } cases[] = {
        {194, false, false}, {200, true, true}, {194, std::nullopt, true}, {200, std::nullopt, false}};
    for (const auto& c : cases)
    {
        const QString name =
            QStringLiteral("type %1, capability %2").arg(c.type).arg(c.capability ? int(*c.capability) : -1);
        f.site.uploadFtp = c.capability;
        SeedDetectionDevice(f, Picture(), c.type);
        f.Open(f.Ui().btnMotion);
        auto* ftp = f.page->findChild<QCheckBox*>(QStringLiteral("m_pPicToFtpMotionCheck"));
        QVERIFY2(ftp != nullptr, qPrintable(name));
        QVERIFY2(ftp->isVisibleTo(f.Ui().pageMotion) == c.shown, qPrintable(name));
        if (!c.shown)
            continue;
        const size_t before = f.fake.Writes().size();
        f.Ui().m_pcheckBox_Motion->setChecked(true);
        ftp->setChecked(true);
        f.Ui().m_pbtnMotionSave->click();
        QVERIFY2(f.fake.Writes().size() == before + 1, qPrintable(name));
        const DEZ_PICCFG_V30 written = WrittenPicture(f, before);
        QVERIFY2(reinterpret_cast<const DEZ_MOTION_V30*>(written.motion)->linkageFlags & DEZ_LINK_PICTURE_FTP,
                 qPrintable(name));
    }
}

void CStreamConfigTest::TamperingAndVideoLossFollowTheirRules()
{
    const DizidTest::CTestDatabase templates; // the schedule editor's template store
    tagFixture& f = *s_pFixture;
    DEZ_PICCFG_V30 picture = Picture();
    auto& cover = *reinterpret_cast<DEZ_HIDEALARM_V30*>(picture.tampering);
    cover.sensitivity = 2;
    cover.areaX = 101; // odd: kept while the area is not redrawn
    cover.areaWidth = 200;
    cover.alarmOutFlags[20] = 1; // no row stands for it
    auto& loss = *reinterpret_cast<DEZ_VILOST_V30*>(picture.videoLoss);
    loss.enabled = 1;
    loss.linkageFlags = DEZ_LINK_MONITOR;
    loss.alarmOutFlags[1] = 1;
    SeedDetectionDevice(f, picture);
    DizidUiForMac::Ui_CStreamConfigClass& ui = f.Ui();

    f.Open(ui.btnCover);
    QVERIFY(ui.m_pcheckBox_Cover->isChecked());
    QCOMPARE(ui.m_pSlider_Sensitivity->value(), 2);
    QCOMPARE(ui.m_pSlider_Sensitivity->maximum(), 3);
    QVERIFY(!ui.m_pbtnDelete->isHidden());
    QVERIFY(ui.m_pbtnDeleteAll->isHidden());
    QCOMPARE(ui.m_plabel_Sensitivity->text(), QStringLiteral("Sensitivity(2) "));
    ui.m_pcheckBox_Cover->setChecked(false);
    ui.m_pbtnCoverSave->click();
    QCOMPARE(f.fake.Writes().size(), size_t(1));
    DEZ_PICCFG_V30 expected = picture;
    reinterpret_cast<DEZ_HIDEALARM_V30*>(expected.tampering)->sensitivity = 0;
    DEZ_PICCFG_V30 written = WrittenPicture(f, 0);
    QVERIFY(std::memcmp(&written, &expected, sizeof(expected)) == 0);

    // Video Loss: by row position, its own log; the tampering change above stays on the device.
    f.Open(ui.btnVideoLoss);
    QVERIFY(ui.m_pcheckBox_VideoLoss->isChecked());
    QVERIFY(ui.m_pcheckBox_VideoLoss_Monitor->isChecked());
    QVERIFY(RowChecked(ui.m_ptableWidget_VideoLoss_Alarmout, 1));
    QVERIFY(ui.m_pSlider_Sensitivity->isHidden());
    ui.m_pcheckBox_VideoLoss_Email->setChecked(true);
    ui.m_pbtnVideoLossSave->click();
    QCOMPARE(f.fake.Writes().size(), size_t(2));
    auto& savedLoss = *reinterpret_cast<DEZ_VILOST_V30*>(expected.videoLoss);
    savedLoss.linkageFlags = DEZ_LINK_MONITOR | DEZ_LINK_EMAIL;
    written = WrittenPicture(f, 1);
    QVERIFY(std::memcmp(&written, &expected, sizeof(expected)) == 0);
    QCOMPARE(f.site.logs, (std::vector<std::pair<int, int>>{{s_nCamera, 606}, {s_nCamera, 607}}));
}

// The 2301 hides the monitor check: Motion and Tampering clear its bit, Video Loss keeps it, so
// only their pages count as changed as soon as they are shown.
void CStreamConfigTest::HiddenMonitorCheckClearsItsBitWhereThePageSaysSo()
{
    const DizidTest::CTestDatabase templates;
    tagFixture& f = *s_pFixture;
    DEZ_PICCFG_V30 picture = Picture();
    reinterpret_cast<DEZ_MOTION_V30*>(picture.motion)->linkageFlags = DEZ_LINK_MONITOR;
    reinterpret_cast<DEZ_HIDEALARM_V30*>(picture.tampering)->linkageFlags = DEZ_LINK_MONITOR;
    reinterpret_cast<DEZ_VILOST_V30*>(picture.videoLoss)->linkageFlags = DEZ_LINK_MONITOR;
    using Ui = DizidUiForMac::Ui_CStreamConfigClass;
    const std::tuple<QToolButton * Ui::*, CConfigPage * Ui::*, QCheckBox * Ui::*, bool> pages[] = {
        {&Ui::btnMotion, &Ui::pageMotion, &Ui::m_pcheckBox_Motion_Monitor, true},
        {&Ui::btnCover, &Ui::pageCover, &Ui::m_pcheckBox_Cover_Monitor, true},
        {&Ui::btnVideoLoss, &Ui::pageVideoLoss, &Ui::m_pcheckBox_VideoLoss_Monitor, false}};
    for (const auto& [button, page, monitor, cleared] : pages)
    {
        SeedDetectionDevice(f, picture, 2301); // a page of its own: leaving a changed page asks
        QVERIFY((f.Ui().*button)->isEnabled());
        f.Open(f.Ui().*button);
        QVERIFY((f.Ui().*monitor)->isHidden());
        QCOMPARE((f.Ui().*page)->IsDirty(), cleared);
    }
}

void CStreamConfigTest::ScheduleCopyLowersTheExpiryAndNamesRefusals()
{
    const DizidTest::CTestDatabase templates;
    tagFixture& f = *s_pFixture;
    DEZ_RECORD_V30 record;
    std::memset(&record, 0, sizeof(record));
    record.size = sizeof(record);
    record.expiryDays = 90;
    f.fake.Seed(DEZ_GET_RECORDCFG_V30, s_nChannel, record);
    f.fake.Link(DEZ_GET_RECORDCFG_V30, DEZ_SET_RECORDCFG_V30);
    const std::pair<int, const char*> others[] = {{31, "Yard"}, {33, "Dock"}, {35, "Hall"}};
    f.site.AddCamera(31, ChannelAnalog, 6);
    f.site.AddCamera(33, ChannelAnalog, s_nRefusingUser);
    f.site.AddCamera(35, ChannelAnalog, 6);
    for (const auto& other : others)
    {
        f.site.cameras[other.first].name = QString::fromLatin1(other.second);
        f.site.cameras[other.first].channelNo = 1;
    }
    f.site.group = {s_nCamera, 31, 33, 35};
    tagCameraEnv env = f.site.Env();
    env.clientRight = [](int right) { return right == Dizid::Right::RecordSchedule; };
    f.page = std::make_unique<CStreamConfig>(nullptr, env, Bind(f.fake), 0);
    f.page->ShowInTab();
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnShedule);
    {
        const DizidTest::CDialogAnswer answer = DizidTest::OnDialog<CStreamCfgCopy>(
            [](CStreamCfgCopy* dialog)
            {
                for (int row = 0; row < dialog->RowCount(); ++row)
                    dialog->SetRowChecked(row, true);
                dialog->accept();
            });
        f.Ui().m_pbtnScheduleCopy->click();
        QVERIFY(answer.Answered());
    }
    f.site.permitted.erase(35); // the right withdrawn after the choice

    f.Ui().m_pcheckBox_DVR->setChecked(true);
    f.Ui().m_pbtnScheduleSave->click();
    const std::vector<CFakeConfigSdk::tagCall> writes = f.fake.Writes();
    QCOMPARE(writes.size(), size_t(2)); // this camera, then the one target that took it
    QCOMPARE(writes[0].channel, s_nChannel);
    QCOMPARE(Written<DEZ_RECORD_V30>(writes[0]).expiryDays, 90u);
    QCOMPARE(writes[1].command, unsigned(DEZ_SET_RECORDCFG_V30));
    QCOMPARE(writes[1].channel, 1);
    const DEZ_RECORD_V30 copied = Written<DEZ_RECORD_V30>(writes[1]);
    QCOMPARE(copied.expiryDays, 60u);
    QCOMPARE(copied.recordEnabled, 1u);
    QCOMPARE(f.site.logs, (std::vector<std::pair<int, int>>{{s_nCamera, 601}, {31, 601}}));
    QCOMPARE(
        f.site.notices.back(),
        std::make_pair(
            QStringLiteral(
                "Record configuration Save failed! Failed Camera:Dock (No privilege. The registered user has "
                "no permission to perform the current operation of the device.) Hall (No privilege.) Copied "
                "to: Yard."),
            true));
}

// A 240-line camera: Whole Area covers the preview's own height (704 x 480 on the device); the
// motion grid's cells reach the record only from a playing preview.
void CStreamConfigTest::DrawingToolsWorkOnThePlayingPreview()
{
    const DizidTest::CTestDatabase templates;
    tagFixture& f = *s_pFixture;
    DEZ_VIDEOOUT_V30 videoOut;
    std::memset(&videoOut, 0, sizeof(videoOut));
    videoOut.standard = 1;
    f.fake.Seed(DEZ_GET_VIDEOOUTCFG_V30, 0, videoOut);
    DEZ_PICCFG_V30 picture = Picture();
    auto& cover = *reinterpret_cast<DEZ_HIDEALARM_V30*>(picture.tampering);
    cover.sensitivity = 3;
    auto& motion = *reinterpret_cast<DEZ_MOTION_V30*>(picture.motion);
    motion.enabled = 1;
    motion.cellFlags[1] = 2;  // not 1: an inactive cell
    motion.cellFlags[60] = 9; // beyond the 22 columns
    SeedDetectionDevice(f, picture);
    DizidUiForMac::Ui_CStreamConfigClass& ui = f.Ui();

    f.Open(ui.btnCover);
    ui.m_pbtnWhole->click(); // no preview yet: nothing happens
    ui.m_pbtnCoverSave->click();
    QVERIFY(f.fake.Writes().empty());
    f.page->OnPreviewStarted();
    QCOMPARE(f.page->PreviewWindow()->DrawMode(), CStreamPreviewWnd::DrawTamper);
    ui.m_pbtnWhole->click();
    ui.m_pbtnCoverSave->click();
    QCOMPARE(f.fake.Writes().size(), size_t(1));
    const DEZ_PICCFG_V30 savedPicture = WrittenPicture(f, 0);
    const auto& saved = *reinterpret_cast<const DEZ_HIDEALARM_V30*>(savedPicture.tampering);
    QCOMPARE(int(saved.areaX), 0);
    QCOMPARE(int(saved.areaY), 0);
    QCOMPARE(int(saved.areaWidth), 704);
    QCOMPARE(int(saved.areaHeight), 480);
    QCOMPARE(saved.sensitivity, 3u);

    f.Open(ui.btnMotion);
    ui.m_pbtnDeleteAll->click();
    ui.m_pbtnMotionSave->click();
    QCOMPARE(f.fake.Writes().size(), size_t(2));
    const DEZ_PICCFG_V30 clearedPicture = WrittenPicture(f, 1);
    const auto& cleared = *reinterpret_cast<const DEZ_MOTION_V30*>(clearedPicture.motion);
    QCOMPARE(int(cleared.cellFlags[1]), 0);
    QCOMPARE(int(cleared.cellFlags[100]), 0); // a 7 in the grid counts as inactive
    QCOMPARE(int(cleared.cellFlags[60]), 9);  // beyond the 22 columns: as read
    ui.m_pbtnWhole->click();
    ui.m_pbtnMotionSave->click();
    const DEZ_PICCFG_V30 wholePicture = WrittenPicture(f, 2);
    const auto& whole = *reinterpret_cast<const DEZ_MOTION_V30*>(wholePicture.motion);
    QCOMPARE(int(whole.cellFlags[14 * DEZ_MOTION_COLUMNS + 21]), 1); // the last of 15 rows
    QCOMPARE(int(whole.cellFlags[15 * DEZ_MOTION_COLUMNS]), 0);
}

// The Display page's tool bar: with privacy zones on, the draw-mode list, and Delete and Delete
// All while zones are drawn, which delete them.  Privacy switched off puts the list on the labels,
// hides all three and clears the four zones; Save writes them cleared.
void CStreamConfigTest::DisplayToolBarFollowsThePrivacySwitch()
{
    tagFixture& f = *s_pFixture;
    DEZ_PICCFG_V30 picture = Picture();
    picture.privacyMaskEnabled = 1;
    const uint16_t zones[8] = {100, 100, 200, 200, 400, 300, 100, 100};
    std::memcpy(picture.privacyMasks, zones, sizeof(zones));
    SeedDetectionDevice(f, picture);
    DizidUiForMac::Ui_CStreamConfigClass& ui = f.Ui();
    f.Open(ui.btnOSD);
    QComboBox* mode = ui.m_pcomboBox_DrawMode;
    QVERIFY(ui.m_pcheckBox_Tampering->isChecked());
    QVERIFY(!mode->isHidden());
    QCOMPARE(mode->currentData().toInt(), 0); // privacy zones
    QVERIFY(!ui.m_pbtnDelete->isHidden() && !ui.m_pbtnDeleteAll->isHidden());
    QVERIFY(ui.m_pbtnWhole->isHidden() && ui.m_pSlider_Sensitivity->isHidden());

    // The second zone selected and deleted on the playing preview.
    f.page->OnPreviewStarted();
    f.page->PreviewWindow()->Rects().SetSelected(1);
    ui.m_pbtnDelete->click();
    ui.m_pbtnDisplaySave->click();
    QCOMPARE(f.fake.Writes().size(), size_t(1));
    DEZ_PICCFG_V30 written = WrittenPicture(f, 0);
    QCOMPARE(std::vector<uint16_t>(written.privacyMasks, written.privacyMasks + 8),
             (std::vector<uint16_t>{100, 100, 200, 200, 0, 0, 0, 0}));

    mode->setCurrentIndex(mode->findData(1)); // the labels: nothing to delete
    QVERIFY(ui.m_pbtnDelete->isHidden() && ui.m_pbtnDeleteAll->isHidden());
    mode->setCurrentIndex(mode->findData(0));
    QVERIFY(!ui.m_pbtnDelete->isHidden());

    ui.m_pcheckBox_Tampering->click();
    QVERIFY(!ui.m_pcheckBox_Tampering->isChecked());
    QVERIFY(mode->isHidden());
    QCOMPARE(mode->currentData().toInt(), 1);
    QVERIFY(ui.m_pbtnDelete->isHidden() && ui.m_pbtnDeleteAll->isHidden());
    QCOMPARE(f.page->PreviewWindow()->DrawMode(), CStreamPreviewWnd::DrawOsd);
    ui.m_pbtnDisplaySave->click();
    QCOMPARE(f.fake.Writes().size(), size_t(2));
    written = WrittenPicture(f, 1);
    QCOMPARE(written.privacyMaskEnabled, 0u);
    QCOMPARE(std::vector<uint16_t>(written.privacyMasks, written.privacyMasks + 16),
             std::vector<uint16_t>(16, 0));

    // Shown again with privacy off, the list stays hidden.
    f.Open(ui.btnPicture);
    f.Open(ui.btnOSD);
    QVERIFY(mode->isHidden());
    QVERIFY(ui.m_pbtnDelete->isHidden());
}

namespace
{
// A live view that starts at once and says in running whether it runs (the flag outlives the page).
qDizid::CameraConfig::tagPreviewEngine RunningEngine(const std::shared_ptr<std::atomic<bool>>& running)
{
    qDizid::CameraConfig::tagPreviewEngine engine;
    engine.start = [running](int, void*) { return *running = true; };
    engine.stop = [running] { *running = false; };
    engine.previewing = [running] { return running->load(); };
    engine.registerDraw = [](qDizid::CameraConfig::tagPreviewEngine::DrawFun, int) { return true; };
    engine.cameraName = [](unsigned int) { return std::optional<QString>(QStringLiteral("Gate")); };
    engine.notice = [](const QString&, const QString&, bool, QWidget*) {};
    return engine;
}
} // namespace

// The PTZ panel goes with the page when the page is left; after a switch to a user without the
// camera's rights the page is off, its preview stopped and the panel closed.
void CStreamConfigTest::AUserWithoutTheCamerasRightsNeitherWatchesNorSteers()
{
    tagFixture& f = *s_pFixture;
    const auto running = std::make_shared<std::atomic<bool>>(false);
    tagCameraEnv env = f.site.Env();
    env.permitted = [permitted = env.permitted](int right, int camera, QWidget* parent, bool notify)
    { return right == Dizid::Right::Preview || permitted(right, camera, parent, notify); };
    env.previewEngine = [running] { return RunningEngine(running); };
    f.page = std::make_unique<CStreamConfig>(nullptr, env, Bind(f.fake), 0);
    f.page->show();
    f.page->ShowInTab();
    f.page->SelectCamera(s_nCamera);
    QTRY_VERIFY(running->load());
    f.site.ptzRight = true;
    f.Open(f.Ui().btnPTZ);
    CPTZControlWnd* panel = f.page->PtzPanel();
    f.Ui().m_pbtnPTZTest->click();
    QVERIFY(panel->isVisible());
    f.page->hide(); // another tab shown
    QVERIFY(!panel->isVisible());
    f.page->show();
    QTRY_VERIFY(running->load());
    f.Ui().m_pbtnPTZTest->click();
    QVERIFY(panel->isVisible());
    f.Open(f.Ui().btnQuality); // another page: the panel goes with the PTZ page
    QVERIFY(!panel->isVisible());
    f.Open(f.Ui().btnPTZ);
    f.Ui().m_pbtnPTZTest->click();
    QVERIFY(panel->isVisible());

    f.site.permitted.erase(s_nCamera);
    // The user changed while the page is among the main window's pages.
    ClientRestoreMgr& restore = *CUiSingleton<ClientRestoreMgr>::Instance();
    const int window = 4711;
    restore.RecordWnd(window, f.page.get(), nullptr);
    restore.InsertValue(window, 0, qDizid::struFrameTypeData::CameraConfiguration);
    f.page->OnUpdate();
    QVERIFY(!f.page->IsConfigurable());
    QTRY_VERIFY(!running->load());
    QVERIFY(!panel->isVisible());

    // Back to a user with the right: what the last one was refused no longer stands.
    f.site.permitted.insert(s_nCamera);
    f.site.withdrawn.clear();
    f.page->OnUpdate();
    restore.RemoveWnd(window);
    QVERIFY(f.page->IsConfigurable());
    QVERIFY2(f.site.withdrawn.contains(
                 QStringLiteral("refused %1 on %2").arg(Dizid::Right::CameraConfig).arg(s_nCamera)),
             qPrintable(f.site.withdrawn.join('|')));
    f.page->hide();
}

// A user switch with an unsaved PTZ address asks about it: Cancel, Escape and the close keep the
// user and the edit, Discard lets the switch go on without it, and Save writes it first.
void CStreamConfigTest::AUserSwitchAsksAboutTheEdits()
{
    tagFixture& f = *s_pFixture;
    f.page->SelectCamera(s_nCamera);
    f.Open(f.Ui().btnPTZ);
    QLineEdit* address = f.Ui().m_plineEdit_PTZ_Address;
    address->setText(QStringLiteral("44"));
    for (const DizidTest::KeepingAnswer kept :
         {DizidTest::KeepingAnswer::CancelKey, DizidTest::KeepingAnswer::Escape,
          DizidTest::KeepingAnswer::WindowClose})
    {
        const DizidTest::CDialogAnswer answer = DizidTest::AnswerKeeping(kept);
        QVERIFY2(!f.page->MaySwitchUser(), DizidTest::KeepingAnswerName(kept));
        QVERIFY(answer.Answered());
        QCOMPARE(address->text(), QStringLiteral("44"));
    }
    {
        const DizidTest::CDialogAnswer answer =
            DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Discard);
        QVERIFY(f.page->MaySwitchUser());
        QVERIFY(answer.Answered());
    }
    QCOMPARE(address->text(), QStringLiteral("7"));
    QVERIFY(f.fake.Writes().empty());
    address->setText(QStringLiteral("45"));
    {
        const DizidTest::CDialogAnswer answer =
            DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Save);
        QVERIFY(f.page->MaySwitchUser());
        QVERIFY(answer.Answered());
    }
    QCOMPARE(f.fake.Stored<DEZ_DECODERCFG_V30>(DEZ_GET_DECODERCFG_V30, s_nChannel).decoderAddress,
             uint16_t(45));
}
