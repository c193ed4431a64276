// The PTZ panel (presets and a patrol), the broadcast and arming windows and the picture viewer
// with the application style on the simulator's sample site, one screenshot each
// (screenshots/ptz/ in the build folder); each must show something (not a single colour) and the
// data it was given.
#include "PtzSite.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/Alarm/Core/Neighbours/InfoModelAlarmSources.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "support/PageShot.h"
#include "support/ScreenshotCheck.h"
#include "support/TempDir.h"
#include "support/VoiceTestDevices.h"
#include "ui/devicetools/BroadCastWidget.h"
#include "ui/devicetools/DeviceBroadCastModel.h"
#include "ui/devicetools/DeviceSetalarm.h"
#include "ui/devicetools/SnapShotDialog.h"
#include "ui/ptz/PTZControlWnd.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"
#include "ui/widgets/views/view/TableView.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTabWidget>
#include <QtTest>

#include <memory>

#include "ui/widgets/base/ProgramFont.h"

namespace
{
// A picture like a snapshot of a car park at dusk.
QString MakeSnapshot(const QString& folder)
{
    QImage image(704, 576, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 300);
    sky.setColorAt(0, QColor(52, 74, 110));
    sky.setColorAt(1, QColor(196, 150, 120));
    painter.fillRect(0, 0, 704, 300, sky);
    painter.fillRect(0, 300, 704, 276, QColor(70, 72, 76));
    painter.fillRect(60, 150, 220, 150, QColor(120, 110, 100));
    painter.fillRect(420, 120, 200, 180, QColor(96, 98, 110));
    for (int i = 0; i < 6; ++i)
        painter.fillRect(90 + i * 100, 420, 70, 36, QColor::fromHsv(i * 50, 120, 200));
    painter.setPen(QPen(Qt::white, 3));
    for (int i = 0; i < 7; ++i)
        painter.drawLine(75 + i * 100, 400, 75 + i * 100, 480);
    painter.setFont(QFont("Sans", 16));
    painter.drawText(16, 32, "2026-12-14 18:30:05  Camera 01");
    painter.end();
    const QString path = folder + "/Camera01_20261214183005.jpg";
    image.save(path);
    return path;
}
} // namespace

class PtzScreensTest : public QObject
{
    Q_OBJECT
public:
    explicit PtzScreensTest(DizidTest::CPtzSite& site) : m_site(site) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void ptzPanelPresets();
    void ptzPanelPatrol();
    void broadcastWindow();
    void armingDialog();
    void pictureViewer();

private:
    void Save(QWidget& widget, const QString& name, QImage* saved = nullptr);
    DizidTest::CPtzSite& m_site;
    DizidTest::CTempDir m_pictures;
};

void PtzScreensTest::initTestCase()
{
    QApplication::setStyle(new CDizidStyle);
    qApp->setStyleSheet(DizidStyleSheet());
    QVERIFY(QDir().mkpath(DIZID_SCREENSHOT_DIR));
    Dizid::CSingleton<Dizid::CAlarmMgr>::Instance()->InitAlarmMgr(Dizid::InfoModelAlarmSources(),
                                                                  Dizid::InfoModelAlarmSources());
}

void PtzScreensTest::cleanupTestCase()
{
    DeviceBroadCastModel::ReleaseShared();
    Dizid::CSingleton<Dizid::CAlarmMgr>::Instance()->UninitAlarmMgr();
}

void PtzScreensTest::Save(QWidget& widget, const QString& name, QImage* saved)
{
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const QImage shot = DizidTest::SavePageShot(widget, name);
    if (saved != nullptr)
        *saved = shot;
}

void PtzScreensTest::ptzPanelPresets()
{
    const auto channel = m_site.m_camera->GetChannel();
    const char* names[] = {"Main gate", "Parking lot", "Loading dock", "Entrance hall"};
    for (unsigned int i = 0; i < 4; ++i)
        QVERIFY(channel->SetPresetName(names[i], i + 1));
    channel->m_light.store(true);
    CPTZControlWnd panel(nullptr);
    panel.resize(CPTZControlWnd::PanelSize());
    panel.SetControlStream(m_site.m_camera);
    Save(panel, "ptz-panel");
    auto* presets = panel.findChild<CTableView*>("m_pTreeViewPreset");
    QVERIFY(presets != nullptr && presets->isVisible());
    QCOMPARE(presets->GetText(0, 1), QString("Main gate"));
    channel->m_light.store(false);
}

void PtzScreensTest::ptzPanelPatrol()
{
    CPTZControlWnd panel(nullptr);
    panel.resize(CPTZControlWnd::PanelSize());
    panel.SetControlStream(m_site.m_camera);
    CPTZControl& layer = panel.CommandLayer();
    for (unsigned short preset = 1; preset <= 3; ++preset)
    {
        QVERIFY(layer.PTZPreset(8, preset));
        QCOMPARE(layer.PTZCruiseSteps(1, static_cast<unsigned char>(preset),
                                      {{41, preset},
                                       {30, preset},
                                       {31, static_cast<unsigned short>(5 * preset)},
                                       {32, static_cast<unsigned short>(10 + preset)},
                                       {42, preset}}),
                 size_t(5));
    }
    panel.findChild<QTabWidget*>("m_pTabWidget")->setCurrentIndex(2);
    Save(panel, "ptz-panel-patrol");
    auto* patrol = panel.findChild<CTableView*>("m_pTreeViewPatrol");
    QVERIFY(patrol != nullptr && patrol->isVisible());
    QCOMPARE(patrol->GetRowCount(), 4); // three points and the add row
}

void PtzScreensTest::broadcastWindow()
{
    Dizid::Test::CVoiceTestDevices voice;
    CBroadCastWidget window(nullptr);
    window.resize(320, 260);
    DeviceBroadCastModel* model = DeviceBroadCastModel::Shared();
    model->item(model->RowOfDevice(m_site.m_dvr1->GetLSH()))->setCheckState(Qt::Checked);
    model->item(model->RowOfDevice(m_site.m_ipc1->GetLSH()))->setCheckState(Qt::Checked);
    QCOMPARE(model->Participants().size(), 2);
    Save(window, "broadcast");
    QVERIFY(
        DizidTest::ModelShows(*window.Table()->model(), QString::fromStdString(m_site.m_ipc1->GetName())));
    model->Clear();
}

void PtzScreensTest::armingDialog()
{
    auto& alarms = *Dizid::CSingleton<Dizid::CAlarmMgr>::Instance();
    alarms.OnGuardDevice(Dizid::DeviceGuardTarget(m_site.m_dvr1));
    CDeviceSetalarm dialog(nullptr);
    Save(dialog, "arming");
    QVERIFY(DizidTest::ModelShows(*dialog.DeviceModel(), QString::fromStdString(m_site.m_dvr1->GetName())));
    alarms.DelGuardDevice(m_site.m_dvr1->GetLSH());
}

void PtzScreensTest::pictureViewer()
{
    SnapShotDialog viewer(nullptr);
    viewer.setAttribute(Qt::WA_DeleteOnClose, false);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    viewer.SetSnapFile(MakeSnapshot(QString::fromStdString(m_pictures.Path())));
    QImage shot;
    Save(viewer, "picture-viewer", &shot);
    QVERIFY2(DizidTest::PixelsOfColour(shot, QColor(70, 72, 76)) > 1000, "the car park's ground is shown");
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    return DizidTest::CPtzSite::Run(
        [&](DizidTest::CPtzSite& site)
        {
            PtzScreensTest test(site);
            return QTest::qExec(&test, argc, argv);
        });
}

#include "PtzScreensTest.moc"
