// The alarm panel against the simulator's sample site under the application style: alarms raised
// through the control port of an armed device become rows with their kinds and group filters;
// the centre ends them and their stop rows keep the operator's comment; the alarm preview opens
// by itself on the alarm's camera; the event search page plays, records, downloads and switches
// the sound of its windows.  Screenshots of the docked and raised panel, of the preview and of
// the event search page (screenshots/alarms/ in the build folder).
#include "ui/ptz/PtzSite.h"

#include "ProfileLoader.h"
#include "RecordingPlan.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/Alarm/Core/Neighbours/InfoModelAlarmSources.h"
#include "module/Audio/SoundControler.h"
#include "module/ExceptionMgr/ExceptionMgr/ExceptionMgr.h"
#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"
#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/EmailCfg.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Playback/StreamDownloader.h"
#include "module/PreviewEx/WorkStateMgr.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/MailOut/MailOut.h"
#include "platform/MailOut/SmtpTestServer.h"
#include "support/DevSimProcess.h"
#include "support/NextStartStall.h"
#include "support/PageShot.h"
#include "support/PinLoadedLibraries.h"
#include "support/ResidentWatch.h"
#include "support/StallProbe.h"
#include "support/UiThreadWatch.h"
#include "ui/BusinessRelated/DiskSpace.h"
#include "ui/alarms/panel/AlarmEvent.h"
#include "ui/alarms/panel/AlarmModel.h"
#include "ui/alarms/panel/AlarmPreview.h"
#include "ui/alarms/panel/AlarmRoles.h"
#include "ui/alarms/playwnd/EventPlaybackPlayWnd.h"
#include "ui/alarms/playwnd/EventSearchDownLoad.h"
#include "ui/alarms/search/AlarmInputModel.h"
#include "ui/alarms/search/EventSearch.h"
#include "ui/models/GroupModel.h"
#include "ui/models/ModelManager.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/timewidgets/DateTimeEdit.h"
#include "ui/timewidgets/chart/TimeSlider.h"
#include "ui/video/VideoSurface.h"
#include "ui/videowindows/BasePlayFrame.h"
#include "ui/videowindows/PlayWndGroup.h"
#include "ui/widgets/controls/VolumeButton.h"
#include "ui/widgets/dialogs/busy/BackgroundCall.h"
#include "ui/widgets/dialogs/busy/HandOver.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"
#include "ui/widgets/views/view/TableView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>

#include "ui/widgets/base/ProgramFont.h"

namespace Role = qDizid::AlarmRole;

namespace
{
Dizid::CAlarmMgr& Alarms()
{
    return *Dizid::CSingleton<Dizid::CAlarmMgr>::Instance();
}

std::string ChannelArg(const Dizid::CHandle<Dizid::CStream>& camera)
{
    return "channel=" + std::to_string(camera->GetChannel()->GetChannelNo());
}

// The source row whose kind tag and detail name the alarm; -1 when none.
// The latest day before today on which the sample site's plan gives the camera at least count
// motion recordings (the plan is fixed per date: not every day has as many); an invalid date when
// none of the last weeks has.
QDate DayWithMotionRecordings(const Dizid::CHandle<Dizid::CStream>& camera, size_t count)
{
    DevSim::tagSiteProfile site;
    std::string error;
    if (!DevSim::CProfileLoader::LoadFile(Dizid::Test::CDevSimProcess::SampleProfile(), site, error))
        return QDate();
    const auto device = std::find_if(site.devices.begin(), site.devices.end(),
                                     [](const DevSim::tagDeviceProfile& d) { return d.name == "dvr1"; });
    if (device == site.devices.end())
        return QDate();
    const DevSim::CRecordingPlan plan = DevSim::CRecordingPlan::ForDevice(*device);
    const auto channel = static_cast<uint32_t>(camera->GetChannel()->GetChannelNo());
    const int64_t now = std::time(nullptr);
    for (QDate day = QDate::currentDate().addDays(-1); day > QDate::currentDate().addDays(-29);
         day = day.addDays(-1))
    {
        const std::vector<DevSim::tagPlanSegment> segments =
            plan.Segments(channel, QDateTime(day, QTime(0, 0)).toSecsSinceEpoch(),
                          QDateTime(day, QTime(23, 59, 59)).toSecsSinceEpoch(), now);
        const auto motion = std::count_if(segments.begin(), segments.end(),
                                          [](const DevSim::tagPlanSegment& s)
                                          { return s.kind == DevSim::RecordKind::Motion; });
        if (static_cast<size_t>(motion) >= count)
            return day;
    }
    return QDate();
}

// Names a channel of dvr1 on the device itself, as its owner would; false when the device refused.
bool NameChannelOnDevice(const Dizid::Test::tagSimEndpoint& dvr, unsigned int channel,
                         const std::string& name)
{
    return DizidTest::OffUiThread(
        [&]
        {
            const int login = DEZ_Login_V30(dvr.address.c_str(), dvr.port, "admin", "dvr1-admin", nullptr);
            if (login < 0)
                return false;
            auto picture = std::make_unique<DEZ_PICCFG_V30>();
            bool named = DEZ_GetDVRConfig(login, DEZ_GET_PICCFG_V30, int(channel), picture.get(),
                                          sizeof *picture, nullptr);
            std::memset(picture->channelName, 0, sizeof picture->channelName);
            std::memcpy(picture->channelName, name.data(),
                        std::min(name.size(), sizeof picture->channelName));
            named = named &&
                    DEZ_SetDVRConfig(login, DEZ_SET_PICCFG_V30, int(channel), picture.get(), sizeof *picture);
            DEZ_Logout_V30(login);
            return named;
        });
}

// The camera takes its channel's name from the device ("Update Camera Name").
bool TakeNameFromDevice(const Dizid::CHandle<Dizid::CStream>& camera)
{
    const Dizid::CHandle<Dizid::CChannel> channel = camera->GetChannel();
    // Read off the UI thread, as the program's "Update Camera Name" does.
    return DizidTest::OffUiThread([&] { return channel->RefreshChannelName(); }) &&
           camera->SetName(std::string(channel->GetHostDeviceData().Name) + "_" + channel->GetName());
}

int FindRow(CAlarmModel& model, int kind, bool start)
{
    for (int row = 0; row < model.rowCount(); ++row)
    {
        const QStandardItem* keys = model.item(row, qDizid::ColPreview);
        if (keys->data(Role::Kind).toInt() == kind && keys->data(Role::StartRow).toBool() == start)
            return row;
    }
    return -1;
}
} // namespace

class AlarmSiteTest : public QObject
{
    Q_OBJECT
public:
    explicit AlarmSiteTest(DizidTest::CPtzSite& site) : m_site(site) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void alarmsOfTheDeviceBecomeRowsAndEnd();
    void alarmSourceNamesTheDeviceKind();
    void previewOpensOverThePanel();
    void eventSearchOverADay();
    void eventSearchKeepsItsResultsThroughAReconnect();
    void hostileCameraNameShowsAsText();
    void alarmInputSearchOnAnOfflineDeviceSaysWhy();
    // The page shown with the site's camera and a day with at least that many motion recordings.
    void ShowSearchOfADay(CEventSearch& page, size_t motionRecordings);
    void DownloadEvents(CEventSearch& page);
    void SwitchChannelWhilePlaying(CEventSearch& page);
    void SwitchBackOnAStalledDevice(CEventSearch& page, size_t window, unsigned int channel);
    void StopForAUserSwitch(CEventSearch& page, CEventSearchDownLoad& dialog,
                            Dizid::CStreamDownloader& downloader);
    void ResetWhileTheNextStartWaits(CEventPlaybackPlayWnd& window, Dizid::CStreamDownloader& downloader);
    void previewStopsNeverWaitForAStalledDevice();
    // Restarts dvr1: kept last.
    void frozenPreviewIsMarkedInTheWindow();

private:
    void SoundOfTheFocusedWindow(CEventSearch& page);
    void ClipRowCarriesItsKey();
    void Save(QWidget& widget, const QString& name);
    void Raise(const std::string& what);
    DizidTest::CPtzSite& m_site;
};

void AlarmSiteTest::initTestCase()
{
    QApplication::setStyle(new CDizidStyle);
    qApp->setStyleSheet(DizidStyleSheet());
    QVERIFY(QDir().mkpath(DIZID_SCREENSHOT_DIR));
    Alarms().InitAlarmMgr(Dizid::InfoModelAlarmSources(), Dizid::InfoModelAlarmSources());
    QVERIFY(!Alarms().OnGuardDevice(Dizid::DeviceGuardTarget(m_site.m_dvr1)).Empty());
    QTRY_COMPARE(QString::fromStdString(m_site.Sim().Command("armed dvr1")), QString("ok 1"));
}

void AlarmSiteTest::cleanupTestCase()
{
    DizidTest::PinLoadedLibraries();
    Alarms().UninitAlarmMgr();
}

void AlarmSiteTest::Save(QWidget& widget, const QString& name)
{
    DizidTest::SavePageShot(widget, name);
}

void AlarmSiteTest::Raise(const std::string& what)
{
    QCOMPARE(QString::fromStdString(m_site.Sim().Command("alarm dvr1 " + what)).left(2), QString("ok"));
}

// An IP camera's alarm is not labelled as a recorder's.
void AlarmSiteTest::alarmSourceNamesTheDeviceKind()
{
    QVERIFY(!Alarms().OnGuardDevice(Dizid::DeviceGuardTarget(m_site.m_ipc1)).Empty());
    QTRY_COMPARE(QString::fromStdString(m_site.Sim().Command("armed ipc1")), QString("ok 1"));
    CAlarmModel model;
    const auto sourceOf = [&](const Dizid::CHandle<Dizid::CDevice>& device)
    {
        for (int row = 0; row < model.rowCount(); ++row)
        {
            if (model.item(row, qDizid::ColPreview)->data(Role::DeviceLSH).toUInt() == device->GetLSH())
                return model.item(row, qDizid::ColSource)->text();
        }
        return QString("no row");
    };
    QCOMPARE(QString::fromStdString(m_site.Sim().Command("alarm ipc1 alarmin input=0")).left(2),
             QString("ok"));
    Raise("alarmin input=0");
    QTRY_COMPARE_WITH_TIMEOUT(sourceOf(m_site.m_ipc1), QString("IPC"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(sourceOf(m_site.m_dvr1), QString("DVR"), 10000);
}

// The preview a camera alarm opens lies over the alarm panel, not over the middle (or the top) of
// the window the panel sits in.
void AlarmSiteTest::previewOpensOverThePanel()
{
    QWidget window;
    window.setGeometry(0, 0, 1200, 900);
    auto* panel = new CAlarmEvent(&window);
    panel->setGeometry(700, 600, 400, 250);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    panel->OnAutoPreviewBtnClicked();
    Raise("tampering " + ChannelArg(m_site.m_camera));
    QTRY_VERIFY_WITH_TIMEOUT(panel->Preview() != nullptr, 10000);
    const QRect under(panel->mapToGlobal(QPoint(0, 0)), panel->size());
    QTRY_VERIFY2(panel->Preview()->frameGeometry().contains(under),
                 qPrintable(QString("preview at %1,%2 %3x%4")
                                .arg(panel->Preview()->frameGeometry().x())
                                .arg(panel->Preview()->frameGeometry().y())
                                .arg(panel->Preview()->frameGeometry().width())
                                .arg(panel->Preview()->frameGeometry().height())));
    panel->Preview()->close();
}

void AlarmSiteTest::alarmsOfTheDeviceBecomeRowsAndEnd()
{
    CAlarmEvent panel;
    panel.resize(1000, 30);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    CAlarmModel& model = *panel.GetAlarmModel();
    panel.OnAutoPreviewBtnClicked();
    panel.OnVoiceBtnClicked(); // no sound device here: silent, and nothing fails

    Raise("motion " + ChannelArg(m_site.m_camera));
    Raise("videoloss " + ChannelArg(m_site.m_other));
    Raise("alarmin input=1");
    Raise("hddfull disk=1");
    QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), 4, 10000);
    for (int kind : {3, 2, 0, 1})
        QVERIFY2(FindRow(model, kind, true) >= 0, qPrintable(QString::number(kind)));
    const int motion = FindRow(model, 3, true);
    QCOMPARE(model.item(motion, qDizid::ColPreview)->data(Role::ChannelLSH).toUInt(),
             m_site.m_camera->GetChannelLSH());
    QCOMPARE(model.item(motion, qDizid::ColSource)->text(), QString("DVR"));

    // The motion alarm opened the preview by itself, on its camera.
    QTRY_VERIFY(panel.Preview() != nullptr);
    CAlarmPreview* preview = panel.Preview();
    QVERIFY(preview->GetStream() == m_site.m_camera);
    QTRY_VERIFY_WITH_TIMEOUT(preview->Surface()->PaintedPictures() > 2, 10000);

    // Filters by group.
    panel.OnAlarmbtnClicked();
    QCOMPARE(panel.Table()->model()->rowCount(), 4);
    panel.findChild<QCheckBox*>("pMotionChBox")->setChecked(false);
    QCOMPARE(panel.Table()->model()->rowCount(), 3);
    panel.findChild<QCheckBox*>("pMotionChBox")->setChecked(true);

    // The operator's comment on the live motion alarm.
    model.item(motion, qDizid::ColNotation)->setText("Delivery van at the gate");
    emit panel.Table()->SignalEditingFinished(static_cast<QSortFilterProxyModel*>(panel.Table()->model())
                                                  ->mapFromSource(model.index(motion, qDizid::ColNotation)));
    Save(panel, "alarm-panel-raised");

    // The row by e-mail to a server on loopback.
    DizidTest::CSmtpTestServer server("starttls");
    QVERIFY2(server.Port() != 0, server.Failure().c_str());
    Dizid::CEmailCfg* account = Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetEmailCfg();
    account->SetSMTPAddr("127.0.0.1");
    account->SetSMTPPort(server.Port());
    account->SetSMTPUserName("sender-account");
    account->SetSMTPPwd("s3cret-pass");
    account->SetEmailFrom("desk@example.test");
    account->SetEmailTo("guard@example.test");
    MailOut_SetCAFile(server.CaFile().c_str());
    const QModelIndex email = static_cast<QSortFilterProxyModel*>(panel.Table()->model())
                                  ->mapFromSource(model.index(motion, qDizid::ColEmail));
    panel.Table()->setCurrentIndex(email);
    emit panel.Table()->ClickedBtn(email);
    QTRY_VERIFY2_WITH_TIMEOUT(
        server.HasMessage(0),
        qPrintable(m_site.m_toasts.join("; ") + " / " + QString::fromStdString(server.Events())), 15000);
    QCOMPARE(QString::fromStdString(server.Received(0, "subject")), QString("Alarm"));
    const QString body = QString::fromStdString(server.Received(0, "body"));
    QVERIFY2(body.contains("Motion detection alarm Start") && body.contains("Delivery van at the gate"),
             qPrintable(body));
    QThreadPool::globalInstance()->waitForDone();
    MailOut_SetCAFile(nullptr);
    Save(*preview, "alarm-preview");

    // No repeat comes: the centre ends each alarm after about ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), 8, 20000);
    const int motionStop = FindRow(model, 3, false);
    QVERIFY(motionStop >= 0);
    QCOMPARE(model.item(motionStop, qDizid::ColId)->text(),
             model.item(FindRow(model, 3, true), qDizid::ColId)->text());
    QCOMPARE(model.item(motionStop, qDizid::ColNotation)->text(), QString("Delivery van at the gate"));

    preview->close();
    QTRY_VERIFY(panel.Preview() == nullptr);
    panel.on_btnShowHideContent_clicked();
    panel.setFixedHeight(30);
    Save(panel, "alarm-panel-docked");
}

void AlarmSiteTest::ShowSearchOfADay(CEventSearch& page, size_t motionRecordings)
{
    page.resize(1200, 760);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    std::vector<Dizid::CHandle<Dizid::CStream>> cameras;
    m_site.m_site->GetAllStreams(cameras);
    const int cameraRow = int(std::find(cameras.begin(), cameras.end(), m_site.m_camera) - cameras.begin());
    auto* group = page.findChild<QComboBox*>("m_pCmbGroup");
    group->setCurrentIndex(group->findText("Site"));
    page.findChild<QComboBox*>("m_pCmbStream")->setCurrentIndex(cameraRow);
    const QDate day = DayWithMotionRecordings(m_site.m_camera, motionRecordings);
    QVERIFY(day.isValid());
    QVERIFY(qobject_cast<CDateTimeEdit*>(page.findChild<QDateTimeEdit*>("m_pTimeStart")));
    page.findChild<QDateTimeEdit*>("m_pTimeStart")->setDateTime(QDateTime(day, QTime(0, 0)));
    page.findChild<QDateTimeEdit*>("m_pTimeStop")->setDateTime(QDateTime(day, QTime(23, 59, 59)));
}

void AlarmSiteTest::eventSearchOverADay()
{
    CEventSearch page;
    // A day with enough motion recordings for the downloads below (four, one more for a recording
    // that a day's edge may cut off).
    ShowSearchOfADay(page, 5);
    if (QTest::currentTestFailed())
        return;

    // Without the remote playback right nothing is searched.
    QVERIFY(m_site.LoginAs("op"));
    m_site.ClearNotices();
    page.OnSearchEvent();
    QCOMPARE(page.ResultsKind(), 0);
    QTRY_VERIFY(!m_site.m_toasts.isEmpty());
    QVERIFY(m_site.LoginAs("root"));

    page.OnSearchEvent();
    QCOMPARE(page.ResultsKind(), int(CEventSearch::MotionDetection));
    const size_t found = page.Engine().m_vecEventFiles.size();
    QVERIFY(found > 0);
    QTRY_COMPARE(size_t(page.ResultTable()->GetRowCount()), found);
    QCOMPARE(page.ResultTable()->GetText(0, 1), QString("Motion Detection"));
    const unsigned int channel = m_site.m_camera->GetChannel()->GetChannelNo();
    QCOMPARE(page.PlayChannels(), std::vector<unsigned int>{channel});
    QVERIFY(page.WindowCameras().front() == m_site.m_camera);
    QVERIFY(page.ChannelsFound());

    // Plays from the first event's second; pause, resume, stop.  While a window plays the camera,
    // the camera (and so its device and group) counts as in use.
    const auto inUse = [this]
    { return Dizid::CSingleton<Dizid::CWorkStateMgr>::Instance()->IsStreamWork(m_site.m_camera->GetLSH()); };
    QVERIFY(!inUse());
    auto* play = page.findChild<QToolButton*>("m_pBtnPlay");
    auto* pause = page.findChild<QToolButton*>("m_pBtnPause");
    QVERIFY(play->isEnabled());
    play->click();
    QTRY_VERIFY_WITH_TIMEOUT(page.Engine().IsPlaying(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(inUse(), 10000);
    QVERIFY(!play->isEnabled() && pause->isEnabled());
    // Play and Pause share one place, as on a playback window: the key shown is the one that
    // changes what the windows do now.
    const auto offers = [&page](QToolButton* shown, QToolButton* gone)
    { return shown->isVisibleTo(&page) && !gone->isVisibleTo(&page); };
    QVERIFY(offers(pause, play));
    // While it plays back, the camera counts as in use (removing it asks first elsewhere).
    Dizid::CWorkStateMgr& work = *Dizid::CSingleton<Dizid::CWorkStateMgr>::Instance();
    const unsigned int cameraLSH = m_site.m_camera->GetLSH();
    QTRY_VERIFY(work.IsStreamWork(cameraLSH));
    const long first =
        QDateTime::fromString(page.ResultTable()->GetText(0, 0), "yyyy-MM-dd hh:mm:ss").toSecsSinceEpoch();
    QTRY_VERIFY_WITH_TIMEOUT(page.Engine().GetOSDTime() >= first, 10000);
    QVERIFY(page.Engine().GetOSDTime() < first + 60);
    QTRY_VERIFY(!page.Window(0)->TimeText().isEmpty());
    const QString firstClock = page.Window(0)->TimeText();
    QTRY_VERIFY(page.Window(0)->TimeText() != firstClock); // pictures keep coming
    SoundOfTheFocusedWindow(page);
    Save(page, "event-search");

    // One window alone while playing, then all four again.
    page.OnDoubleClicked(0);
    QVERIFY(page.Window(0)->isVisible() && page.Window(1)->isHidden());
    page.OnDoubleClicked(0);
    QVERIFY(page.Window(1)->isVisible());

    // A clip whose video folder cannot be confirmed is stopped by the tick, with the reason.
    QTemporaryDir clips;
    auto* config = Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg();
    QVERIFY(config->SetVideoFile(clips.path().toStdString() + "/"));
    page.Window(0)->OnRecord();
    QTRY_VERIFY_WITH_TIMEOUT(page.Engine().IsClips(0), 5000);
    m_site.ClearNotices();
    QVERIFY(config->SetVideoFile("relative-video/"));
    QTRY_VERIFY_WITH_TIMEOUT(!page.Engine().IsClips(0), 5000);
    QTRY_VERIFY(m_site.m_toasts.contains(
        Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(qDizid::SpaceUnknown)));
    ClipRowCarriesItsKey();
    QVERIFY(config->SetVideoFile(clips.path().toStdString() + "/"));
    pause->click();
    QVERIFY(play->isEnabled() && !pause->isEnabled());
    QVERIFY(offers(play, pause)); // paused: the key that resumes
    // Paused, the frame key steps one picture.
    auto* step = page.findChild<QToolButton*>("m_pBtnStepPlay");
    QVERIFY(step->isEnabled());
    QVERIFY(page.Engine().GetStreamPlayer(0)->IsPaused());
    step->click();
    QVERIFY(!page.Engine().GetStreamPlayer(0)->IsPaused()); // stepping now
    QVERIFY(page.Engine().IsPlaying());
    QVERIFY(offers(play, pause));
    play->click();
    QVERIFY(!play->isEnabled());
    QVERIFY(offers(pause, play));
    page.findChild<QToolButton*>("m_pBtnStop")->click();
    QVERIFY(!page.Engine().IsPlaying());
    QTRY_VERIFY(!work.IsStreamWork(cameraLSH));
    QVERIFY(play->isEnabled() && !pause->isEnabled());
    QVERIFY(offers(play, pause));
    QTRY_VERIFY_WITH_TIMEOUT(!inUse(), 10000);
    // The stop closed the sound: the window's Sound button and the volume button are off.
    auto* volume = page.findChild<CVolumeButton*>("m_pVolumeBtn");
    QToolButton* sound = page.Window(0)->Button("m_pBtnSound");
    QTRY_VERIFY(!volume->isEnabled() && !volume->VoiceIsOpened());
    QVERIFY(!sound->isEnabled());
    QCOMPARE(sound->toolTip(), QString("Open Sound"));

    DownloadEvents(page);

    // Alarm inputs of the group's device, searched by input.
    page.findChild<QRadioButton*>("m_pRBtnInput")->setChecked(true);
    QTRY_VERIFY(page.AlarmInputModel()->rowCount() > 0);
    QCOMPARE(page.ResultTable()->GetRowCount(), int(found)); // switching keeps the results
    page.OnSearchEvent();
    QCOMPARE(page.ResultsKind(), int(CEventSearch::AlarmInput));
    for (int row = 0; row < page.ResultTable()->GetRowCount(); ++row)
        QCOMPARE(page.ResultTable()->GetText(row, 1), QString("Alarm Input"));
    SwitchChannelWhilePlaying(page);
    if (QTest::currentTestFailed())
        return;

    // Full screen needs the page's recorded main window (none here); Escape is swallowed.
    page.OnFullScreenCtrl();
    QVERIFY(!page.IsFullScreen());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QVERIFY(QCoreApplication::sendEvent(page.findChild<QFrame*>("framePlayArea"), &escape));
    // The page goes with a window's download dialog open: the dialog leaves the engine first.
    page.findChild<QRadioButton*>("m_pRBtnMotion")->setChecked(true);
    page.OnSearchEvent();
    QTRY_COMPARE(size_t(page.ResultTable()->GetRowCount()), found);
    page.Window(0)->OnDownLoad();
    QVERIFY(page.Window(0)->DownloadDialog() != nullptr);
}

// A reconnect of the searched device (its link dropped, logged out and in again) leaves the
// results and the windows' cameras as they were, for a motion search and for an alarm input
// search: the device comes back with the same camera and inputs.
void AlarmSiteTest::eventSearchKeepsItsResultsThroughAReconnect()
{
    CEventSearch page;
    ShowSearchOfADay(page, 1);
    if (QTest::currentTestFailed())
        return;
    const Dizid::CHandle<Dizid::CDevice> dvr = m_site.m_dvr1;
    // Every notice of the log-out, then of the log-in, reaches the page and its input list while
    // the device is away and once it is back.
    const auto deliver = []
    {
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::sendPostedEvents();
    };
    const auto reconnect = [&]
    {
        DizidTest::OffUiThread([&] { dvr->Logout(); });
        deliver();
        QVERIFY(DizidTest::OffUiThread([&] { return dvr->Login(); }));
        deliver();
    };

    page.OnSearchEvent();
    QCOMPARE(page.ResultsKind(), int(CEventSearch::MotionDetection));
    const int motions = page.ResultTable()->GetRowCount();
    QVERIFY(motions > 0);
    QVERIFY(page.WindowCameras().front() == m_site.m_camera);
    reconnect();
    QCOMPARE(page.ResultsKind(), int(CEventSearch::MotionDetection));
    QCOMPARE(page.ResultTable()->GetRowCount(), motions);
    QVERIFY(page.WindowCameras().front() == m_site.m_camera);

    page.findChild<QRadioButton*>("m_pRBtnInput")->setChecked(true);
    QTRY_VERIFY(page.AlarmInputModel()->rowCount() > 0);
    page.findChild<QComboBox*>("m_pCmbIO")->setCurrentIndex(0);
    page.OnSearchEvent();
    QCOMPARE(page.ResultsKind(), int(CEventSearch::AlarmInput));
    const int inputs = page.ResultTable()->GetRowCount();
    reconnect();
    QTRY_VERIFY(page.AlarmInputModel()->rowCount() > 0);
    QCOMPARE(page.ResultsKind(), int(CEventSearch::AlarmInput));
    QCOMPARE(page.ResultTable()->GetRowCount(), inputs);
    // A later notice of the device back finds the input it holds now under the same number.
    dvr->NotifyObservers(Dizid::CDevice::DeviceRefreshed);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(page.ResultsKind(), int(CEventSearch::AlarmInput));
}

// A group whose device is offline lists no alarm input (a device's inputs are known once it is
// logged in): Search says so, naming the device, in place of the last notice, and searches nothing;
// logged in, the device's inputs are listed as said.
void AlarmSiteTest::alarmInputSearchOnAnOfflineDeviceSaysWhy()
{
    const Dizid::CHandle<Dizid::CDevice> dvr = m_site.m_dvr2;
    std::vector<Dizid::CHandle<Dizid::CChannel>> channels;
    dvr->GetAllChannels(channels);
    QVERIFY(!channels.empty());
    CGroupModel* shared = Dizid::CSingleton<CModelManager>::Instance()->GetGroupModel();
    const Dizid::CHandle<Dizid::CGroup> away =
        Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->CreateGroup("Away");
    QVERIFY(!away.Empty());
    QVERIFY(!away->CreateStream(channels.front(), 1000).Empty());
    QVERIFY(shared->addGroup(away));
    const auto removeGroup = qScopeGuard([&] { shared->DeleteGroup(away); });
    DizidTest::OffUiThread([&] { dvr->Logout(); });
    QVERIFY(!dvr->IsOnline());
    // Its log-in, tried when the list loads, waits for the stalled device meanwhile.
    QVERIFY(m_site.Sim().Stall("dvr2", 60000));
    const auto back = qScopeGuard(
        [&]
        {
            m_site.Sim().Stall("dvr2", 0);
            QTRY_VERIFY_WITH_TIMEOUT(!DizidTest::HoldsStalledAnswer(m_site.Sim(), "dvr2"), 20000);
            QVERIFY(DizidTest::OffUiThread([&] { return dvr->IsOnline() || dvr->Login(); }));
        });

    CEventSearch page;
    page.resize(1200, 760);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.findChild<QRadioButton*>("m_pRBtnInput")->setChecked(true);
    auto* group = page.findChild<QComboBox*>("m_pCmbGroup");
    group->setCurrentIndex(group->findText("Away"));
    QCOMPARE(group->currentText(), QString("Away"));
    auto* inputs = page.findChild<QComboBox*>("m_pCmbIO");
    QCOMPARE(inputs->count(), 0);
    m_site.ClearNotices();
    page.OnSearchEvent();
    QCOMPARE(m_site.m_toasts.size(), 1);
    const QString& said = m_site.m_toasts.front();
    QVERIFY2(said.contains("dvr2") && said.contains("offline"), qPrintable(said));
    QVERIFY2(said.contains("listed once it is logged in"), qPrintable(said));
    QCOMPARE(page.ResultsKind(), int(CEventSearch::NoResults));

    QVERIFY(m_site.Sim().Stall("dvr2", 0));
    QTRY_VERIFY_WITH_TIMEOUT(!DizidTest::HoldsStalledAnswer(m_site.Sim(), "dvr2"), 20000);
    QVERIFY(DizidTest::OffUiThread([&] { return dvr->IsOnline() || dvr->Login(); }));
    QTRY_VERIFY_WITH_TIMEOUT(inputs->count() > 0, 20000);
    // Listed, none chosen: Search asks for one.
    inputs->setCurrentIndex(-1);
    m_site.ClearNotices();
    page.OnSearchEvent();
    QCOMPARE(m_site.m_toasts, QStringList{"Choose an alarm input."});
    QCOMPARE(page.ResultsKind(), int(CEventSearch::NoResults));
}

// The volume button serves the window last selected in the window group (window 0 at first): its
// sound on and off, its volume; a window that plays nothing leaves it disabled.
// A camera whose device calls it "<img src=/dev/zero>" is searched like any other: its window's
// title shows the name as it is, and neither the search nor painting the page reads the file
// (read as markup, each paint read /dev/zero until memory ran out).
void AlarmSiteTest::hostileCameraNameShowsAsText()
{
    const std::string hostile = "<img src=/dev/zero>";
    const Dizid::Test::tagSimEndpoint& dvr = m_site.Sim().Device("dvr1");
    const unsigned int channel = m_site.m_camera->GetChannel()->GetChannelNo();
    const std::string before = m_site.m_camera->GetChannel()->GetName();
    QVERIFY(NameChannelOnDevice(dvr, channel, hostile));
    QVERIFY(TakeNameFromDevice(m_site.m_camera));
    const QString shownName = QString::fromStdString("dvr1_" + hostile);
    QCOMPARE(QString::fromStdString(m_site.m_camera->GetName()), shownName);

    CEventSearch page;
    page.resize(1200, 760);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    std::vector<Dizid::CHandle<Dizid::CStream>> cameras;
    m_site.m_site->GetAllStreams(cameras);
    auto* group = page.findChild<QComboBox*>("m_pCmbGroup");
    group->setCurrentIndex(group->findText("Site"));
    auto* camera = page.findChild<QComboBox*>("m_pCmbStream");
    camera->setCurrentIndex(camera->findText(shownName));
    QVERIFY(camera->currentIndex() >= 0);
    const QDate day = DayWithMotionRecordings(m_site.m_camera, 1);
    QVERIFY(day.isValid());
    page.findChild<QDateTimeEdit*>("m_pTimeStart")->setDateTime(QDateTime(day, QTime(0, 0)));
    page.findChild<QDateTimeEdit*>("m_pTimeStop")->setDateTime(QDateTime(day, QTime(23, 59, 59)));
    {
        // The same search on another camera ends within a second and costs a few megabytes.
        DizidTest::CResidentWatch watch("search on a camera named with markup", 512ll << 20,
                                        std::chrono::seconds(60));
        QElapsedTimer searching;
        searching.start();
        page.OnSearchEvent();
        QVERIFY(page.Engine().m_vecEventFiles.size() > 0);
        QVERIFY2(page.Window(0)->Title().endsWith("Site " + shownName), qPrintable(page.Window(0)->Title()));
        page.grab(); // paints every window with its title
        // Ten times the second it takes on another camera, for the sanitizer build.
        QVERIFY2(searching.elapsed() < 10000, qPrintable(QString::number(searching.elapsed()) + " ms"));
        QVERIFY2(watch.Peak() < (256ll << 20), qPrintable(QString::number(watch.Peak() >> 20) + " MB"));
    }
    QVERIFY(NameChannelOnDevice(dvr, channel, before));
    QVERIFY(TakeNameFromDevice(m_site.m_camera));
}

void AlarmSiteTest::SoundOfTheFocusedWindow(CEventSearch& page)
{
    auto* volume = page.findChild<CVolumeButton*>("m_pVolumeBtn");
    QToolButton* sound = page.Window(0)->Button("m_pBtnSound");
    QCOMPARE(page.WindowGroup()->GetFocusId(), 0);
    QVERIFY(page.Window(0)->IsSelected());
    QTRY_VERIFY(volume->isEnabled() && sound->isEnabled());
    sound->click();
    QTRY_VERIFY(volume->VoiceIsOpened());
    QCOMPARE(sound->toolTip(), QString("Close Sound"));
    emit volume->SignalVolumeValueChanged(0x2000);
    QCOMPARE(Dizid::CSoundControler::Instance()->GetVolume(), 0x2000);
    emit volume->SignalVoiceOpened(false); // the pop-up's sound button
    QTRY_VERIFY(!volume->VoiceIsOpened());
    QCOMPARE(sound->toolTip(), QString("Open Sound"));
    emit volume->SignalVoiceOpened(true);
    QTRY_VERIFY(volume->VoiceIsOpened());
    QCOMPARE(volume->GetVolumeValue(), 0x2000);

    QTest::mouseClick(page.Window(1), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QCOMPARE(page.WindowGroup()->GetFocusId(), 1);
    QVERIFY(page.Window(1)->IsSelected() && !page.Window(0)->IsSelected());
    QVERIFY(!volume->isEnabled() && !volume->VoiceIsOpened());
    QTest::mouseClick(page.Window(0), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QVERIFY(volume->isEnabled() && volume->VoiceIsOpened());
}

// An input whose alarms recorded on two channels or more plays them side by side.  A channel
// picked in a window's channel menu (its handler given the channel of the window showing the
// earliest event) joins that event: the switch opens the channel's stream and waits for its
// header, under the busy box (a wait on the UI thread fails the test).
void AlarmSiteTest::SwitchChannelWhilePlaying(CEventSearch& page)
{
    auto* inputs = page.findChild<QComboBox*>("m_pCmbIO");
    for (int row = 0; row < inputs->count() && page.PlayChannels().size() < 2; ++row)
    {
        inputs->setCurrentIndex(row);
        page.OnSearchEvent();
    }
    QVERIFY2(page.PlayChannels().size() >= 2, "no alarm input of the day recorded on two channels");
    page.ResultTable()->setCurrentIndex(page.ResultTable()->model()->index(0, 0));
    page.findChild<QToolButton*>("m_pBtnPlay")->click();
    QTRY_VERIFY_WITH_TIMEOUT(page.Engine().IsPlaying(), 10000);
    const size_t windows = page.PlayChannels().size();
    // The window showing the event that began first, and that event.
    size_t shown = windows;
    long event = -1;
    const auto earliest = [&]
    {
        for (size_t i = 0; i < windows; ++i)
            if (const auto file = page.Engine().GetStreamPlayer(i)->GetCurPlayFile();
                file != nullptr && page.Engine().GetStreamPlayer(i)->GetOSDTime() != -1 &&
                (event == -1 || file->m_tBeginTime < event))
            {
                shown = i;
                event = file->m_tBeginTime;
            }
        return event != -1;
    };
    QTRY_VERIFY_WITH_TIMEOUT(earliest(), 10000);
    const size_t moved = shown == 0 ? 1 : 0;
    const unsigned int channel = page.PlayChannels()[shown];
    QAction pick(QString("Channel_%1").arg(channel));
    pick.setData(channel);
    m_site.ClearNotices();
    page.Window(moved)->OnSelectAct(&pick);
    QVERIFY2(m_site.m_toasts.isEmpty(), qPrintable(m_site.m_toasts.join('|')));
    QCOMPARE(page.Engine().m_vecChannels[moved], channel);
    const auto joined = page.Engine().GetStreamPlayer(moved)->GetCurPlayFile();
    QVERIFY(joined != nullptr);
    QCOMPARE(joined->m_tBeginTime, event);
    SwitchBackOnAStalledDevice(page, moved, page.PlayChannels()[moved]);
    page.findChild<QToolButton*>("m_pBtnStop")->click();
    QVERIFY(!page.Engine().IsPlaying());
}

// The page's update for a new user stops its downloads with the window answering, also while
// the next file's start waits for the device.  The device holds that start until the page's event
// loop lets it go after the update began.  An update that waits for the download's worker on the
// UI thread lets it go only after the stop ended (the start given up at the link's time-out).
void AlarmSiteTest::StopForAUserSwitch(CEventSearch& page, CEventSearchDownLoad& dialog,
                                       Dizid::CStreamDownloader& downloader)
{
    downloader.SetDownloadSpeed(0);
    for (int row : {0, 1})
        dialog.Model()->item(row, CEventSearchDownLoad::ColumnId)->setCheckState(Qt::Checked);
    DizidTest::CNextStartStall next(m_site.Sim(), "dvr1", downloader);
    bool updating = false;
    bool letGo = false;
    bool letGoWhileStopping = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout,
                     [&]
                     {
                         if (updating && !letGo)
                         {
                             letGoWhileStopping = downloader.IsDownloading();
                             next.LetGo();
                             letGo = true;
                         }
                     });
    poll.start(10);
    qobject_cast<QPushButton*>(dialog.Button("m_pDownloadBtn"))->click();
    QTRY_VERIFY2_WITH_TIMEOUT(next.Held(), "the next file's start never reached the device", 20000);
    updating = true;
    page.OnUpdate();
    QTRY_VERIFY_WITH_TIMEOUT(letGo && !downloader.IsDownloading(), 30000);
    poll.stop();
    QVERIFY2(letGoWhileStopping, "the window waited for the next file's start");
    QCOMPARE(dialog.Model()->item(0, CEventSearchDownLoad::ColumnStatus)->text(),
             QString("Download Completed"));
    QTRY_COMPARE(dialog.Model()->item(1, CEventSearchDownLoad::ColumnStatus)->text(), QString("Manual Stop"));
}

// While a switch waits for the device, the page's clock keeps running: the event lock the switch
// holds is not what the clock's reading waits for, nor its stop of another window's clip when the
// video folder can no longer be read.  The device holds the switch's request for two of the
// clock's ticks after it reached it, then answers.
void AlarmSiteTest::SwitchBackOnAStalledDevice(CEventSearch& page, size_t window, unsigned int channel)
{
    const size_t clipping = window == 0 ? 1 : 0;
    QTemporaryDir clips;
    auto* config = Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg();
    QVERIFY(config->SetVideoFile(clips.path().toStdString() + "/"));
    page.Window(clipping)->OnRecord();
    QTRY_VERIFY_WITH_TIMEOUT(page.Engine().IsClips(clipping), 5000);
    QVERIFY(m_site.Sim().Stall("dvr1", 8000));
    QElapsedTimer sinceTick;
    QElapsedTimer held;
    qint64 longestGapMs = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout,
                     [&]
                     {
                         longestGapMs = std::max(longestGapMs, sinceTick.restart());
                         if (!held.isValid() && DizidTest::HoldsStalledAnswer(m_site.Sim(), "dvr1"))
                         {
                             held.start();
                             config->SetVideoFile("relative-video/");
                         }
                         if (held.isValid() && held.elapsed() > 1200)
                             m_site.Sim().Stall("dvr1", 0);
                     });
    sinceTick.start();
    tick.start();
    QAction pick(QString("Channel_%1").arg(channel));
    pick.setData(channel);
    page.Window(window)->OnSelectAct(&pick);
    tick.stop();
    QVERIFY(config->SetVideoFile(clips.path().toStdString() + "/"));
    QVERIFY(m_site.Sim().Stall("dvr1", 0));
    QVERIFY2(held.isValid(), "the switch never reached the device");
    QVERIFY2(longestGapMs < 500, qPrintable(QString("the UI thread waited %1 ms").arg(longestGapMs)));
    QCOMPARE(page.Engine().m_vecChannels[window], channel);
    QVERIFY(!page.Engine().IsClips(clipping));
}

// The stop log row of a saved clip names the clip's catalogue row.
void AlarmSiteTest::ClipRowCarriesItsKey()
{
    QTRY_VERIFY_WITH_TIMEOUT(m_site.CountOperationRows(803) > 0, 10000);
    std::vector<Dizid::tagOperationLog> rows;
    QVERIFY(Dizid::COperationLogDataProcess::Select(rows, Dizid::tagOperationLog::AllCategories,
                                                    {m_site.UserKey("root")}, ~0u, ~0u, 0,
                                                    time(nullptr) + 3600, 1000));
    size_t stops = 0;
    for (const Dizid::tagOperationLog& row : rows)
    {
        if (row.LogType != 803)
            continue;
        ++stops;
        QVERIFY(row.IsClip);
        Dizid::tagClipFileData clip;
        QVERIFY2(Dizid::CClipFileDataProcess::SelectByLSH(clip, row.ClipFileLSH),
                 qPrintable(QString::number(row.ClipFileLSH)));
        QVERIFY2(QFileInfo::exists(QString::fromLocal8Bit(clip.FilePath)), clip.FilePath);
    }
    QVERIFY(stops > 0);
}

// The download dialog of window 0: ticked events are saved one after another and unticked; a
// video folder whose space cannot be confirmed stops the next download with "Disk Full".
void AlarmSiteTest::DownloadEvents(CEventSearch& page)
{
    QTemporaryDir media;
    auto* config = Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg();
    QVERIFY(config->SetVideoFile(media.path().toStdString() + "/"));
    const unsigned int channel = m_site.m_camera->GetChannel()->GetChannelNo();
    const std::vector<Dizid::CPlaybackFile*> files = page.Engine().m_mapChannelFiles.at(channel);
    QVERIFY(files.size() >= 4);
    Dizid::CStreamDownloader* downloader = page.Engine().GetStreamDownloader(0);
    QVERIFY(downloader != nullptr);
    CEventPlaybackPlayWnd* window = page.Window(0);
    QVERIFY(window->Title().startsWith(" Window01:Site "));
    window->OnDownLoad();
    QVERIFY(window->DownloadDialog() != nullptr);
    window->OnDownLoad(); // the same dialog again
    CEventSearchDownLoad& dialog = *window->DownloadDialog();
    QCOMPARE(window->findChildren<CEventSearchDownLoad*>().size(), 1);
    QSignalSpy switching(&dialog, &CEventSearchDownLoad::SignalSwitchChannelEnabled);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStandardItemModel* model = dialog.Model();
    QCOMPARE(model->rowCount(), int(files.size()));
    QCOMPARE(model->item(0, CEventSearchDownLoad::ColumnStatus)->text(), QString("Wait"));
    auto* download = qobject_cast<QPushButton*>(dialog.Button("m_pDownloadBtn"));
    auto* stop = qobject_cast<QPushButton*>(dialog.Button("m_pStopBtn"));
    QVERIFY(!download->isEnabled() && !stop->isEnabled());

    m_site.ClearNotices();
    dialog.OnDownLoad();
    QCOMPARE(m_site.m_toasts, QStringList{"Please select download file."});

    // Rows 1 and 3 (of the first three) download, in order, and end unticked.
    for (int row : {0, 2})
        model->item(row, CEventSearchDownLoad::ColumnId)->setCheckState(Qt::Checked);
    QTRY_VERIFY(download->isEnabled());
    m_site.ClearNotices();
    download->click();
    const QString completed = window->Title() + QString(" Download Completed.");
    QTRY_VERIFY_WITH_TIMEOUT(!m_site.m_toasts.filter(completed).isEmpty(), 30000);
    // The end notice names the folder of the files it saved (each told by its path before).
    const QStringList saved = m_site.m_toasts.filter(".mp4");
    QVERIFY2(!saved.isEmpty(), qPrintable(m_site.m_toasts.join('|')));
    QCOMPARE(m_site.m_toasts.filter(completed),
             QStringList{completed + " Saved in " + QFileInfo(saved.last()).absolutePath()});
    for (int row : {0, 2})
    {
        QCOMPARE(model->item(row, CEventSearchDownLoad::ColumnStatus)->text(), QString("Download Completed"));
        QCOMPARE(model->item(row, CEventSearchDownLoad::ColumnId)->checkState(), Qt::Unchecked);
    }
    QCOMPARE(model->item(1, CEventSearchDownLoad::ColumnStatus)->text(), QString("Wait"));
    QVERIFY(window->Button("m_pBtnSwitch")->isEnabled());
    QVERIFY(switching.count() >= 2);
    QCOMPARE(switching.first().first().toBool(), false);
    QCOMPARE(switching.last().first().toBool(), true);
    QVERIFY(dialog.View()->isEnabled() && !stop->isEnabled());
    QVERIFY(!QDir(media.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    Save(dialog, "event-download");

    // A slow download whose video folder becomes unreadable is stopped by the check: the file
    // shows "Disk Full", and the reason goes to the notices.
    downloader->SetDownloadSpeed(8);
    model->item(1, CEventSearchDownLoad::ColumnId)->setCheckState(Qt::Checked);
    m_site.ClearNotices();
    download->click();
    QTRY_VERIFY_WITH_TIMEOUT(stop->isEnabled(), 10000);
    QVERIFY(dialog.CheckTimer()->isActive());
    QVERIFY(config->SetVideoFile("relative-video/"));
    QTRY_VERIFY_WITH_TIMEOUT(!stop->isEnabled(), 5000);
    QCOMPARE(model->item(1, CEventSearchDownLoad::ColumnStatus)->text(), QString("Disk Full"));
    const QString reason = Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(qDizid::SpaceUnknown);
    QTRY_VERIFY(m_site.m_toasts.contains(reason));
    QVERIFY(m_site.m_toasts.size() >= 2); // the partial file's path too
    QVERIFY(!dialog.CheckTimer()->isActive());
    QVERIFY(config->SetVideoFile(media.path().toStdString() + "/"));

    // The downloader's own free-space limit ends the job the same way.
    downloader->SetFreeSpaceLimit(~0ull >> 1);
    model->item(1, CEventSearchDownLoad::ColumnId)->setCheckState(Qt::Unchecked); // still ticked
    model->item(3, CEventSearchDownLoad::ColumnId)->setCheckState(Qt::Checked);
    m_site.ClearNotices();
    download->click();
    QTRY_VERIFY_WITH_TIMEOUT(
        m_site.m_toasts.contains(
            Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(qDizid::SpaceNotEnough)),
        10000);
    QCOMPARE(model->item(3, CEventSearchDownLoad::ColumnStatus)->text(), QString("Disk Full"));
    QVERIFY(!stop->isEnabled() && dialog.View()->isEnabled());
    downloader->SetFreeSpaceLimit(Dizid::CStreamDownloader::s_nDefaultFreeSpaceLimit);
    StopForAUserSwitch(page, dialog, *downloader);
    downloader->SetDownloadSpeed(8);

    // Resetting the window (as a new search does) during a download stops it with the dialog.
    m_site.ClearNotices();
    download->click();
    QTRY_VERIFY2_WITH_TIMEOUT(stop->isEnabled(), qPrintable(m_site.m_toasts.join('|')), 10000);
    QVERIFY(!window->Button("m_pBtnSwitch")->isEnabled());
    window->Reset();
    QVERIFY(window->DownloadDialog() == nullptr);
    QVERIFY(!downloader->IsDownloading());
    QVERIFY(window->Button("m_pBtnSwitch")->isEnabled());
    downloader->SetDownloadSpeed(0);
    ResetWhileTheNextStartWaits(*window, *downloader);
}

// A window's reset that ends its download (a new search, a device gone) leaves the page answering,
// also while the next file's start waits for the device.  The device holds that start until the
// page's event loop lets it go during the reset.  A reset that waits for the download's worker on
// the UI thread lets it go only after the stop ended (the start given up at the link's time-out).
void AlarmSiteTest::ResetWhileTheNextStartWaits(CEventPlaybackPlayWnd& window,
                                                Dizid::CStreamDownloader& downloader)
{
    window.SetStream(m_site.m_camera); // bound again after the reset before
    window.OnDownLoad();
    QVERIFY(window.DownloadDialog() != nullptr);
    CEventSearchDownLoad& dialog = *window.DownloadDialog();
    for (int row : {0, 1})
        dialog.Model()->item(row, CEventSearchDownLoad::ColumnId)->setCheckState(Qt::Checked);
    DizidTest::CNextStartStall next(m_site.Sim(), "dvr1", downloader);
    bool resetting = false;
    bool letGoWhileStopping = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout,
                     [&]
                     {
                         if (resetting && !letGoWhileStopping && downloader.IsDownloading())
                         {
                             letGoWhileStopping = true;
                             next.LetGo();
                         }
                     });
    poll.start(10);
    qobject_cast<QPushButton*>(dialog.Button("m_pDownloadBtn"))->click();
    QTRY_VERIFY2_WITH_TIMEOUT(next.Held(), "the next file's start never reached the device", 20000);
    QElapsedTimer took;
    took.start();
    resetting = true;
    window.Reset(); // the dialog goes
    resetting = false;
    poll.stop();
    QVERIFY2(letGoWhileStopping,
             qPrintable(QString("the window waited %1 ms for the next file's start").arg(took.elapsed())));
    QVERIFY(window.DownloadDialog() == nullptr);
    QVERIFY(!downloader.IsDownloading());
    QVERIFY(window.Button("m_pBtnSwitch")->isEnabled());
}

// The preview's stops leave the window answering while the stream's link waits for a stalled
// recorder to open the stream (the link's connect time-out longer than the hold): closing returns
// at once; the next camera, whose start waits for the stop, keeps the window painting.  The
// device holds until the preview's event loop lets it go during the step; a stop that waits on the
// UI thread lets it go only after the link gave up (30 s).
void AlarmSiteTest::previewStopsNeverWaitForAStalledDevice()
{
    QVERIFY(DEZ_SetConnectTime(30000, 0));
    const std::shared_ptr<void> restore(nullptr,
                                        [this](void*)
                                        {
                                            m_site.Sim().Stall("dvr1", 0);
                                            DEZ_SetConnectTime(3000, 0);
                                        });
    for (const bool closing : {false, true})
    {
        const QPointer<CAlarmPreview> preview = new CAlarmPreview(0, nullptr, nullptr);
        preview->show();
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QVERIFY(m_site.Sim().Stall("dvr1", 20000));
        preview->SetStream(m_site.m_camera);
        QVERIFY(preview->IsPreviewing());
        QTRY_VERIFY_WITH_TIMEOUT(DizidTest::HoldsStalledAnswer(m_site.Sim(), "dvr1"), 10000);
        bool stepping = false;
        bool letGoDuringTheStep = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout,
                         [&]
                         {
                             if (stepping && !letGoDuringTheStep)
                             {
                                 letGoDuringTheStep = true;
                                 m_site.Sim().Stall("dvr1", 0);
                             }
                         });
        poll.start(10);
        QElapsedTimer took;
        took.start();
        stepping = true;
        if (closing)
            preview->close();
        else
            preview->SetStream(m_site.m_other);
        stepping = false;
        const qint64 ms = took.elapsed();
        const bool returnedWhileHeld = DizidTest::HoldsStalledAnswer(m_site.Sim(), "dvr1");
        poll.stop();
        const QString what = QString(closing ? "close" : "next camera") + QString(": %1 ms").arg(ms);
        qInfo("%s", qPrintable(what));
        QVERIFY2(closing ? returnedWhileHeld : letGoDuringTheStep, qPrintable(what));
        QVERIFY2(ms < 20000, qPrintable(what));
        QVERIFY(m_site.Sim().Stall("dvr1", 0));
        if (closing)
        {
            QTRY_VERIFY_WITH_TIMEOUT(preview.isNull(), 10000);
            continue;
        }
        QVERIFY(preview->GetStream() == m_site.m_other);
        QTRY_VERIFY_WITH_TIMEOUT(preview->Surface()->PaintedPictures() > 2, 10000);
        preview->close();
        QTRY_VERIFY_WITH_TIMEOUT(preview.isNull(), 10000);
    }
    // The stops on the workers ended.
    QThreadPool::globalInstance()->waitForDone();
}

// A device that restarts under the alarm preview: the preview marks its frozen picture over the
// picture itself within 2 s (the status line alone names no window), and the mark goes once the
// picture comes back by itself.
void AlarmSiteTest::frozenPreviewIsMarkedInTheWindow()
{
    // The program's watch that logs a restarted device in again.
    Dizid::CExceptionMgr& exceptions = *Dizid::CSingleton<Dizid::CExceptionMgr>::Instance();
    QVERIFY(exceptions.InitExceptionMgr());
    const std::shared_ptr<void> stopExceptions(nullptr,
                                               [&exceptions](void*) { exceptions.UninitExceptionMgr(); });
    // The preview deletes itself when closed; its stop ends on a worker, which then hands the
    // engine back to be freed here, before the program ends.
    const QPointer<CAlarmPreview> preview = new CAlarmPreview(0, nullptr, nullptr);
    const std::shared_ptr<void> closing(nullptr,
                                        [&preview](void*)
                                        {
                                            if (preview)
                                                preview->close();
                                            QCoreApplication::sendPostedEvents(nullptr,
                                                                               QEvent::DeferredDelete);
                                            CHandOver::WaitForDone(CBackgroundCall::Pool());
                                            QCoreApplication::sendPostedEvents();
                                        });
    preview->show();
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    preview->SetStream(m_site.m_camera);
    QVERIFY(preview->IsPreviewing());
    QTRY_VERIFY_WITH_TIMEOUT(preview->Surface()->PreparedPictures() > 10, 10000);
    QCOMPARE(preview->StateMarkText(), QString());
    const auto* mark = preview->findChild<QLabel*>("m_pStateMark");
    QVERIFY(mark != nullptr && !mark->isVisible());

    QElapsedTimer clock;
    clock.start();
    QVERIFY(m_site.Sim().RestartDevice("dvr1", 4000));
    QTRY_VERIFY_WITH_TIMEOUT(!preview->StateMarkText().isEmpty(), 20000);
    const qint64 markedMs = clock.elapsed();
    QCOMPARE(preview->StateMarkText(), QString("Get stream failed, begin reconnect."));
    QVERIFY(mark->isVisible());
    QCOMPARE(mark->text(), preview->StateMarkText());
    QVERIFY2(markedMs < 2000, qPrintable(QString("marked after %1 ms").arg(markedMs)));
    Save(*preview, "alarm-preview-frozen");

    QTRY_VERIFY_WITH_TIMEOUT(preview->StateMarkText().isEmpty(), 60000);
    QVERIFY(!mark->isVisible());
    QVERIFY(preview->IsPreviewing());
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    return DizidTest::CPtzSite::Run(
        [&](DizidTest::CPtzSite& site)
        {
            AlarmSiteTest test(site);
            return QTest::qExec(&test, argc, argv);
        });
}

#include "AlarmSiteTest.moc"
