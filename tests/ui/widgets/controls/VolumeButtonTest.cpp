// The volume button: its pop-up's slider follows the sound state the owner
// reports, programmatic values are silent, user changes are reported, and the
// pop-up opens centred above the button, kept inside the screen's area.
#include "ControlsTests.h"

#include "module/Audio/SoundControler.h"
#include "ui/widgets/controls/VolumeButton.h"
#include "ui/widgets/controls/VolumeWidget.h"

#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

class VolumeButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void soundButtonAsksForTheOtherState();
    void programmaticValuesAreSilent();
    void pressShowsTheControllersVolume();
    void popupStaysInsideTheScreen_data();
    void popupStaysInsideTheScreen();
    void hidingTheButtonHidesThePopup();
};

void VolumeButtonTest::soundButtonAsksForTheOtherState()
{
    CVolumeButton button;
    QSignalSpy asks(&button, &CVolumeButton::SignalVoiceOpened);
    QVERIFY(!button.Popup()->VolumeSlider()->isEnabled());
    button.Popup()->SoundButton()->click();
    button.SetVoiceOpened(true);
    QVERIFY(button.Popup()->VolumeSlider()->isEnabled());
    button.Popup()->SoundButton()->click();
    button.SetVoiceOpened(false);
    QVERIFY(!button.Popup()->VolumeSlider()->isEnabled());
    QCOMPARE(asks.count(), 2);
    QCOMPARE(asks.at(0).at(0).toBool(), true);
    QCOMPARE(asks.at(1).at(0).toBool(), false);
}

void VolumeButtonTest::programmaticValuesAreSilent()
{
    CVolumeButton button;
    button.SetVoiceOpened(true);
    QSignalSpy changes(&button, &CVolumeButton::SignalVolumeValueChanged);
    button.SetVolumeValue(1000);
    QCOMPARE(button.GetVolumeValue(), 1000);
    QCOMPARE(changes.count(), 0);
    QSlider* slider = button.Popup()->VolumeSlider();
    slider->triggerAction(QAbstractSlider::SliderPageStepAdd); // as a user's page step
    slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(1).at(0).toInt(), button.GetVolumeValue());
    QCOMPARE(button.GetVolumeValue(), 1000 + slider->pageStep() + slider->singleStep());
}

void VolumeButtonTest::pressShowsTheControllersVolume()
{
    Dizid::CSoundControler& sound = *Dizid::CSoundControler::Instance();
    QCOMPARE(int(sound.GetVolume()), 32767); // nothing set it yet in this program
    QWidget window;
    auto* button = new CVolumeButton(&window);
    button->setGeometry(300, 300, 24, 24);
    window.resize(600, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    button->SetVolumeValue(5);
    QSignalSpy changes(button, &CVolumeButton::SignalVolumeValueChanged);
    QTest::mousePress(button, Qt::LeftButton);
    QTRY_VERIFY(button->Popup()->isVisible());
    QCOMPARE(button->GetVolumeValue(), 32767);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(button->Popup()->size(), QSize(27, 128));
}

void VolumeButtonTest::popupStaysInsideTheScreen_data()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::addColumn<QPoint>("buttonAt"); // global top left of a 24 x 24 button
    QTest::addColumn<QPoint>("popupAt");
    const QPoint middle = area.center();
    QTest::newRow("centred above") << middle << QPoint(middle.x() + (24 - 27) / 2, middle.y() - 128);
    const QPoint rightEdge(area.right() - 10, area.center().y());
    QTest::newRow("right edge: one pixel inside")
        << rightEdge << QPoint(area.left() + area.width() - 1 - 27, rightEdge.y() - 128);
    const QPoint top(area.center().x(), area.top());
    QTest::newRow("top: at the top of the area") << top << QPoint(top.x() + (24 - 27) / 2, area.top());
}

void VolumeButtonTest::popupStaysInsideTheScreen()
{
    QFETCH(QPoint, buttonAt);
    QFETCH(QPoint, popupAt);
    CVolumeButton button;
    button.setWindowFlags(Qt::FramelessWindowHint);
    button.setGeometry(QRect(buttonAt, QSize(24, 24)));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QCOMPARE(button.mapToGlobal(QPoint(0, 0)), buttonAt);
    button.ShowVolumeWidget();
    QCOMPARE(button.Popup()->pos(), popupAt);
}

void VolumeButtonTest::hidingTheButtonHidesThePopup()
{
    CVolumeButton button;
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    button.ShowVolumeWidget();
    QVERIFY(button.Popup()->isVisible());
    button.hide();
    QVERIFY(!button.Popup()->isVisible());
}

DIZID_REGISTER_CONTROLS_TEST(VolumeButtonTest);
#include "VolumeButtonTest.moc"
