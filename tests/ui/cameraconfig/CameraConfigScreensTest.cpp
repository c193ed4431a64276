// Screenshots of the camera configuration page in the application style, on fake record calls
// (screenshots/cameraconfig/ in the build folder): the Picture page of a camera with effect
// modes, the Display page with two privacy zones drawn on the preview, the PTZ and Connection
// pages; the image parameter dialog on three of its groups, the "Copy to" dialog, the stream
// media server dialog and the PTZ panel "Test" opens.  Each must show something (not a single
// colour).
#include "CcdCapability.h"
#include "PictureFixture.h"

#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "support/PageShot.h"
#include "support/ScreenshotCheck.h"
#include "support/TestDatabase.h"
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

using namespace DizidTest;

class CCameraConfigScreensTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void Pages();
    void ImageParameterDialog();
    void CopyDialog();
    void MediaServerDialogAndPtzPanel();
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

QTEST_MAIN(CCameraConfigScreensTest)
#include "CameraConfigScreensTest.moc"
