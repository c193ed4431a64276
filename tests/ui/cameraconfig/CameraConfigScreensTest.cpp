// Screenshots of the camera configuration page in the application style, on fake record calls
// (screenshots/cameraconfig/ in the build folder): the Picture page of a camera with effect
// modes, the Display page with two privacy zones drawn on the preview, the PTZ and Connection
// pages; the image parameter dialog on three of its groups, the "Copy to" dialog, the stream
// media server dialog and the PTZ panel "Test" opens.  Each must show something (not a single
// colour).
#include "AbilityLists.h"
#include "CcdCapability.h"
#include "PictureFixture.h"

#include "module/InfoMgr/CapabilitySet/Documents/AudioVideoCompressInfo.h"
#include "module/InfoMgr/CapabilitySet/Documents/JpegCaptureAbility.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "support/DialogDriver.h"
#include "support/PageShot.h"
#include "support/ScreenshotCheck.h"
#include "support/TestDatabase.h"
#include "ui/cameraconfig/AdvancedRecordCfg.h"
#include "ui/cameraconfig/AdvancedResolutionCfg.h"
#include "ui/cameraconfig/AdvancedSnapshotCfg.h"
#include "ui/cameraconfig/CCDParam.h"
#include "ui/cameraconfig/CCDParamForm.h"
#include "ui/cameraconfig/StreamCfgCopy.h"
#include "ui/cameraconfig/StreamPreviewWnd.h"
#include "ui/models/ModelManager.h"
#include "ui/ptz/PTZControlWnd.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "support/QtTestMain.h"

using namespace DizidTest;

namespace
{

// A main stream of 4CIF at 2048 kbit/s, a CIF sub-stream.
DEZ_COMPRESSIONCFG_V30 ShownCompression()
{
    DEZ_COMPRESSIONCFG_V30 compression;
    std::memset(&compression, 0, sizeof(compression));
    compression.size = sizeof(compression);
    compression.main.resolution = 3;
    compression.main.videoBitrate = 23;
    compression.main.frameRate = 0;
    compression.main.iFrameInterval = 50;
    compression.sub.resolution = 1;
    compression.sub.videoBitrate = 15;
    compression.sub.iFrameInterval = 25;
    compression.event = compression.main;
    return compression;
}

} // namespace

class CCameraConfigScreensTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void Pages();
    void ImageParameterDialog();
    void CopyDialog();
    void MediaServerDialogAndPtzPanel();
    void EncodingAndRecordingDialogs();
    void cleanupTestCase();

private:
    void Save(QWidget& widget, const QString& name);
};

void CCameraConfigScreensTest::initTestCase()
{
    QApplication::setStyle(new CDizidStyle);
    qApp->setStyleSheet(DizidStyleSheet());
    QVERIFY(QDir().mkpath(DIZID_SCREENSHOT_DIR));
}

// The page reaches the model registry; its models go before the managers they observe, as at the
// application's shut-down.
void CCameraConfigScreensTest::cleanupTestCase()
{
    Dizid::CSingleton<CModelManager>::Instance()->Clear();
}

void CCameraConfigScreensTest::Save(QWidget& widget, const QString& name)
{
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    DizidTest::SavePageShot(widget, name);
}

void CCameraConfigScreensTest::Pages()
{
    const DizidTest::CTestDatabase templates; // the schedule editor's template store
    tagPictureFixture f(194);
    DEZ_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    device.devType = 194;
    device.devCounts[DEZ_DEVCOUNT_ALARM_OUT] = 4;
    device.devCounts[DEZ_DEVCOUNT_ANALOG] = 4;
    f.fake.Seed(DEZ_GET_DEVICECFG_V40, 0, device);
    MakeNewEffectCamera(f.device);
    DEZ_PICCFG_V30 picture;
    std::memset(&picture, 0, sizeof(picture));
    picture.size = sizeof(picture);
    std::memcpy(picture.channelName, "Yard", 4);
    picture.showName = 1;
    picture.showTime = 1;
    picture.osdAttribute = 1;
    picture.privacyMaskEnabled = 1;
    const uint16_t zones[] = {40, 40, 160, 120, 400, 300, 200, 160};
    std::memcpy(picture.privacyMasks, zones, sizeof(zones));
    DEZ_MOTION_V30 motion;
    std::memset(&motion, 0, sizeof(motion));
    motion.enabled = 1;
    motion.sensitivity = 3;
    motion.linkageFlags = DEZ_LINK_AUDIO | DEZ_LINK_ALARMOUT;
    motion.alarmOutFlags[1] = 1;
    motion.recordChannelFlags[0] = 1;
    for (int row = 4; row < 12; ++row)
    {
        for (int column = 6; column < 16; ++column)
            motion.cellFlags[row * DEZ_MOTION_COLUMNS + column] = 1;
    }
    for (auto& day : motion.armSchedule)
        day[0].stopHour = 24;
    std::memcpy(picture.motion, &motion, sizeof(motion));
    DEZ_HIDEALARM_V30 cover;
    std::memset(&cover, 0, sizeof(cover));
    cover.sensitivity = 2;
    cover.areaX = 200;
    cover.areaY = 160;
    cover.areaWidth = 240;
    cover.areaHeight = 200;
    cover.linkageFlags = DEZ_LINK_CENTER;
    std::memcpy(picture.tampering, &cover, sizeof(cover));
    DEZ_VILOST_V30 loss;
    std::memset(&loss, 0, sizeof(loss));
    loss.enabled = 1;
    loss.linkageFlags = DEZ_LINK_MONITOR | DEZ_LINK_EMAIL;
    std::memcpy(picture.videoLoss, &loss, sizeof(loss));
    f.fake.Seed(DEZ_GET_PICCFG_V30, s_nPictureChannel, picture);
    DEZ_SHOWSTRING_V30 overlays;
    std::memset(&overlays, 0, sizeof(overlays));
    overlays.lines[0] = {1, 9, 40, 60, {'G', 'a', 't', 'e', ' ', 'e', 'a', 's', 't'}};
    f.fake.Seed(DEZ_GET_SHOWSTRING_V30, s_nPictureChannel, overlays);
    DEZ_DECODERCFG_V30 decoder;
    std::memset(&decoder, 0, sizeof(decoder));
    decoder.baudRate = 9;
    decoder.dataBits = 3;
    decoder.decoderAddress = 1;
    f.fake.Seed(DEZ_GET_DECODERCFG_V30, s_nPictureChannel, decoder);
    f.fake.Seed(DEZ_GET_COMPRESSCFG_V30, s_nPictureChannel, ShownCompression());
    DEZ_RECORD_V30 record;
    std::memset(&record, 0, sizeof(record));
    record.size = sizeof(record);
    record.recordEnabled = 1;
    for (DEZ_RECORD_DAY& day : record.days)
        day.allDay = 1;
    f.fake.Seed(DEZ_GET_RECORDCFG_V30, s_nPictureChannel, record);
    f.Open();
    f.page->resize(1000, 640);
    f.page->OnPreviewStarted();
    Save(*f.page, QStringLiteral("picture"));

    f.Ui().btnOSD->click();
    // The privacy zones as the preview draws them over a picture.
    CStreamPreviewWnd* preview = f.page->PreviewWindow();
    preview->SetRegisterDrawFun(CStreamPreviewWnd::DrawPrivacy);
    QImage drawn(preview->DrawWidth(), preview->DrawHeight(), QImage::Format_RGB32);
    drawn.fill(QColor(40, 70, 90));
    {
        QPainter painter(&drawn);
        preview->DrawRectWithOpenGL(&painter);
    }
    QCOMPARE(DizidTest::PixelsOfColour(drawn, QColor(130, 130, 130), 0) > 1000, true);
    QVERIFY(drawn.save(QDir(DIZID_SCREENSHOT_DIR).filePath(QStringLiteral("display-privacy-zones.png"))));
    Save(*f.page, QStringLiteral("display"));

    f.Ui().btnPTZ->click();
    Save(*f.page, QStringLiteral("ptz"));
    f.Ui().btnConnection->click();
    Save(*f.page, QStringLiteral("connection"));

    f.Ui().btnMotion->click();
    preview->SetRegisterDrawFun(CStreamPreviewWnd::DrawMotion);
    drawn.fill(QColor(40, 70, 90));
    {
        QPainter painter(&drawn);
        preview->DrawRectWithOpenGL(&painter);
    }
    QVERIFY(drawn.save(QDir(DIZID_SCREENSHOT_DIR).filePath(QStringLiteral("motion-grid.png"))));
    Save(*f.page, QStringLiteral("motion"));
    f.Ui().btnCover->click();
    Save(*f.page, QStringLiteral("tampering"));
    f.Ui().btnVideoLoss->click();
    Save(*f.page, QStringLiteral("videoloss"));
    f.Ui().btnQuality->click();
    Save(*f.page, QStringLiteral("quality"));
    f.Ui().btnShedule->click();
    Save(*f.page, QStringLiteral("schedule"));
    bool photographed = false;
    {
        const DizidTest::CDialogAnswer answer = DizidTest::OnDialog<CBaseDialog>(
            [this, &photographed](CBaseDialog* dialog)
            {
                Save(*dialog, QStringLiteral("nvr-management"));
                photographed = true;
                dialog->reject();
            });
        f.Ui().m_pBtnNVRMgt->click();
        QVERIFY(answer.Answered());
    }
    QVERIFY(photographed);
}

// The advanced encoding, record and snapshot dialogs over stored values.
void CCameraConfigScreensTest::EncodingAndRecordingDialogs()
{
    auto ability = std::make_unique<tagDEZ_COMPRESSIONCFG_ABILITY>();
    std::memset(ability.get(), 0, sizeof(*ability));
    AddAbilityList(*ability, DEZ_ABILITY_LIST_FRAME_RATES, {{"Full Frame", 0}, {"16", 12}, {"8", 9}});
    const Dizid::AudioVideoCompressInfo capability;
    AdvancedResolutionCfg encoding(nullptr, true);
    encoding.m_userId = 4;
    encoding.m_channel = 1;
    encoding.m_compression = ShownCompression();
    encoding.m_pCompressionAbility = ability.get();
    encoding.m_deviceType = 194;
    encoding.m_pAVCompressInfo = &capability;
    encoding.m_abilityQuery = [](int, const void*, unsigned, void*, unsigned) { return false; };
    encoding.SetTitle(QStringLiteral("Advanced Settings"));
    encoding.ShowCompressionInfo();
    Save(encoding, QStringLiteral("advanced-encoding"));

    AdvancedRecordCfg recording(nullptr);
    recording.SetTitle(QStringLiteral("Advanced Settings"));
    recording.m_deviceType = 194;
    recording.m_record.preRecordCode = 2;
    recording.m_record.postRecordCode = 3;
    recording.m_record.expiryDays = 30;
    recording.m_record.redundantRecord = 1;
    recording.ShowAdvancedInfo(true);
    Save(recording, QStringLiteral("advanced-record"));

    Dizid::JpegCaptureAbility snapshots;
    snapshots.supported = true;
    Dizid::SchedCapture& sched = snapshots.SchedCapture;
    sched.supported = true;
    sched.TimingCap.supported = true;
    for (const auto& size : {std::make_pair("CIF", 0), std::make_pair("4CIF", 2), std::make_pair("1080P", 9)})
    {
        Dizid::ResolutionEntry entry;
        entry.supported = true;
        entry.resolutionName = size.first;
        entry.index = size.second;
        sched.TimingCap.ResolutionEntry.push_back(entry);
        sched.EventCap.ResolutionEntry.push_back(entry);
    }
    sched.TimingCap.interval.range.SetValue({0, 1, 2, 3, 4, 5});
    sched.EventCap.interval.minMax.SetValue(1000, 60000);
    sched.EventCap.intervalUnit = "ms";
    sched.EventCap.capTimes.SetValue(1, 5);
    tagDEZ_JPEG_CAPTURE_CFG jpeg;
    std::memset(&jpeg, 0, sizeof(jpeg));
    jpeg.timingPictureSize = 2;
    jpeg.timingInterval = 2;
    jpeg.eventPictureSize = 9;
    jpeg.eventInterval = 2000;
    jpeg.eventCaptureCount = 3;
    AdvancedSnapshotCfg snapshot(nullptr);
    snapshot.SetTitle(QStringLiteral("Advanced Settings"));
    snapshot.SetSnapshotParam(4, 1, &jpeg, &snapshots, true, true);
    Save(snapshot, QStringLiteral("advanced-snapshot"));
}

void CCameraConfigScreensTest::ImageParameterDialog()
{
    tagDEZ_CAMERAPARAM_FIELDS record = StoredRecord();
    record.exposureTime = 33333; // a custom time: the edit shows beside the list
    CCDParam dialog(nullptr, tagCCDParamCalls());
    QVERIFY(dialog.SetParams(1, 2, "Recorder", CcdCapability(EveryGroup()), CameraParamRecord(record)));
    const std::pair<int, const char*> groups[] = {{CCDParam::RowVideo, "ccd-video"},
                                                  {CCDParam::RowExposure, "ccd-exposure"},
                                                  {CCDParam::RowOther, "ccd-other"}};
    for (const auto& group : groups)
    {
        dialog.Form().m_pListWidget->setCurrentRow(group.first);
        Save(dialog, QString::fromLatin1(group.second));
    }
}

void CCameraConfigScreensTest::CopyDialog()
{
    CStreamCfgCopy copy(
        nullptr,
        {{1, QStringLiteral("Yard")}, {2, QStringLiteral("Gate east")}, {3, QStringLiteral("Lobby")}}, {2});
    QCOMPARE(copy.Chosen(), std::vector<int>{2});
    Save(copy, QStringLiteral("copy"));
}

void CCameraConfigScreensTest::MediaServerDialogAndPtzPanel()
{
    // The server management right: the super user logged in.
    DizidTest::CTestDatabase database;
    Dizid::CUserMgr* users = Dizid::CSingleton<Dizid::CUserMgr>::Instance();
    users->InitUserMgr();
    QVERIFY(users->RegisterSuperAdmin("root", "rootpw") != nullptr);
    QVERIFY(users->Login("root", "rootpw"));
    tagPictureFixture f(194);
    f.Open();
    f.page->resize(1000, 640);
    f.page->show();
    f.Ui().btnConnection->click();
    // The dialog runs modally: photographed once it shows, then closed.
    bool photographed = false;
    QTimer poll;
    QElapsedTimer age;
    age.start();
    connect(&poll, &QTimer::timeout,
            [&]
            {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal == nullptr || !modal->isVisible())
                {
                    if (age.elapsed() > 10000)
                        poll.stop();
                    return;
                }
                poll.stop();
                Save(*modal, QStringLiteral("media-servers"));
                photographed = true;
                modal->close();
            });
    poll.start(20);
    f.Ui().m_pBtnSMSMgt->click();
    QVERIFY(photographed);

    f.Ui().btnPTZ->click();
    f.Ui().m_pbtnPTZTest->click();
    CPTZControlWnd* panel = f.page->PtzPanel();
    QVERIFY(panel->isVisible());
    Save(*panel, QStringLiteral("ptz-panel"));
    panel->ClosePtzWnd();
    users->UninitUserMgr();
}

DIZID_QTEST_MAIN(CCameraConfigScreensTest)
#include "CameraConfigScreensTest.moc"
