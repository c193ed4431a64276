// The alarm panel against the simulator's sample site under the application style: alarms raised
// through the control port of an armed device become rows with their kinds and group filters;
// the centre ends them and their stop rows keep the operator's comment; the alarm preview opens
// by itself on the alarm's camera.  Screenshots of the docked and raised panel and of the preview
// (screenshots/alarms/ in the build folder).
#include "ui/ptz/PtzSite.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/Alarm/Core/Neighbours/InfoModelAlarmSources.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "support/DevSimProcess.h"
#include "support/PinLoadedLibraries.h"
#include "support/ScreenshotCheck.h"
#include "ui/alarms/panel/AlarmEvent.h"
#include "ui/alarms/panel/AlarmModel.h"
#include "ui/alarms/panel/AlarmPreview.h"
#include "ui/alarms/panel/AlarmRoles.h"
#include "ui/video/VideoSurface.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"
#include "ui/widgets/views/view/TableView.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QtTest>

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

private:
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
    const QImage shot = widget.grab().toImage();
    const QString file = QDir(DIZID_SCREENSHOT_DIR).filePath(name + ".png");
    QVERIFY2(shot.save(file), qPrintable(file));
    QVERIFY2(!DizidTest::IsSingleColour(shot), qPrintable(name + " is blank"));
}

void AlarmSiteTest::Raise(const std::string& what)
{
    QCOMPARE(QString::fromStdString(m_site.Sim().Command("alarm dvr1 " + what)).left(2), QString("ok"));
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

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return DizidTest::CPtzSite::Run(
        [&](DizidTest::CPtzSite& site)
        {
            AlarmSiteTest test(site);
            return QTest::qExec(&test, argc, argv);
        });
}

#include "AlarmSiteTest.moc"
