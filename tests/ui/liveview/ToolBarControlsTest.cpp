// The live-view tool bar's own controls: the division picker, the cycle settings pop-up and the
// start/stop-all button.
#include "ui/MainView/CyclePreviewParams.h"
#include "ui/MainView/MainviewStartButton.h"
#include "ui/MainView/SelectCutNum.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolButton>

class ToolBarControlsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setStyle(new CDizidStyle);
        qApp->setStyleSheet(DizidStyleSheet());
    }
    void DivisionButtonsFitTheWindowCount_data();
    void DivisionButtonsFitTheWindowCount();
    void DivisionClickGivesItsSplitType();
    void DwellTimes_data();
    void DwellTimes();
    void CycleSettingsLockTogether();
    void StartButtonStates();
};

void ToolBarControlsTest::DivisionButtonsFitTheWindowCount_data()
{
    QTest::addColumn<int>("windows");
    QTest::addColumn<QList<int>>("shown"); // window counts of the buttons shown, in split-type order
    QTest::newRow("16") << 16 << QList<int>{1, 4, 6, 9, 8, 10, 13, 16, 10, 13, 14};
    QTest::newRow("32") << 32 << QList<int>{1, 4, 6, 9, 8, 10, 13, 16, 10, 13, 14, 17, 19, 22, 25, 32};
    QTest::newRow("64") << 64 << QList<int>{1, 4, 6, 9, 8, 10, 13, 16, 10, 13, 14, 17, 19, 22, 25, 32, 64};
}

void ToolBarControlsTest::DivisionButtonsFitTheWindowCount()
{
    QFETCH(int, windows);
    QFETCH(QList<int>, shown);
    QWidget opener;
    CSelectCutNum picker(&opener);
    picker.SetMaxWndNum(windows);
    // Closed, the picker is not laid out for a count: a page taking its windows one by one would
    // pay for it each time.
    QVERIFY(!picker.testAttribute(Qt::WA_WState_Polished));
    picker.FitToWindows(); // as it opens
    QList<int> counts;
    for (int type = 1; type <= 17; ++type)
    {
        if (!picker.Button(type)->isHidden())
            counts << picker.Button(type)->text().toInt();
    }
    QCOMPARE(counts, shown);
}

void ToolBarControlsTest::DivisionClickGivesItsSplitType()
{
    QWidget opener;
    CSelectCutNum picker(&opener);
    QSignalSpy chosen(&picker, &CSelectCutNum::SignalClickedBtn);
    picker.Button(5)->click(); // the "8" button
    picker.Button(4)->click(); // the "9" button
    QCOMPARE(chosen.size(), 2);
    QCOMPARE(chosen[0][0].toInt(), 5);
    QCOMPARE(picker.Button(5)->text(), QStringLiteral("8"));
    QCOMPARE(chosen[1][0].toInt(), 4);
    int grid = 0, count = 0;
    CSelectCutNum::GetSuitableLayout(7, grid, count);
    QCOMPARE(grid, 3); // table order: "3x3-9" comes before "4x4-8"
    QCOMPARE(count, 9);
    CSelectCutNum::GetSuitableLayout(65, grid, count);
    QCOMPARE(count, 64);
}

void ToolBarControlsTest::DwellTimes_data()
{
    QTest::addColumn<uint>("seconds");
    QTest::addColumn<uint>("shown");
    QTest::newRow("0") << 0u << 20u;
    QTest::newRow("39") << 39u << 20u;
    QTest::newRow("40") << 40u << 40u;
    QTest::newRow("59") << 59u << 40u;
    QTest::newRow("60") << 60u << 60u;
    QTest::newRow("179") << 179u << 60u;
    QTest::newRow("180") << 180u << 180u;
    QTest::newRow("299") << 299u << 180u;
    QTest::newRow("300") << 300u << 300u;
    QTest::newRow("3600") << 3600u << 300u;
}

void ToolBarControlsTest::DwellTimes()
{
    QFETCH(uint, seconds);
    QFETCH(uint, shown);
    QWidget opener;
    CCyclePreviewParams settings(&opener);
    settings.SetCycleTime(seconds);
    QCOMPARE(settings.GetCycleTime(), shown);
}

void ToolBarControlsTest::CycleSettingsLockTogether()
{
    QWidget opener;
    CCyclePreviewParams settings(&opener);
    QVERIFY(settings.IsMultiWindowCycle());
    QCOMPARE(settings.GetCycleTime(), 20u);
    settings.SetCycleType(false);
    QVERIFY(!settings.IsMultiWindowCycle());
    settings.SetEnableConfig(false);
    const auto buttons = settings.findChildren<QWidget*>();
    int disabled = 0;
    for (QWidget* child : buttons)
        disabled += child->isEnabled() ? 0 : 1;
    QCOMPARE(disabled, 3); // both choices and the slider; the note stays
    settings.SetCycleTime(180);
    settings.show();
    QVERIFY(QTest::qWaitForWindowExposed(&settings));
    // Each dwell label stands over its slider position.
    auto* slider = settings.findChild<QSlider*>(QStringLiteral("m_pSliderTime"));
    QVERIFY(slider != nullptr);
    QList<QLabel*> labels;
    for (const char* name : {"label_2", "label_3", "label_4", "label_5", "label_6"})
        labels << settings.findChild<QLabel*>(QLatin1String(name));
    QVERIFY(!labels.contains(nullptr));
    for (int position = 0; position < labels.size(); ++position)
    {
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = Qt::Horizontal;
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = option.sliderValue = position;
        const QRect handle =
            slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
        const int tick = slider->mapTo(&settings, handle.center()).x();
        const int label = labels[position]->mapTo(&settings, labels[position]->rect().center()).x();
        QVERIFY2(
            qAbs(tick - label) <= 3,
            qPrintable(
                QString("%1 at %2, its position at %3").arg(labels[position]->text()).arg(label).arg(tick)));
    }
    QDir().mkpath(QStringLiteral(DIZID_SCREENSHOT_DIR));
    QVERIFY(settings.grab().save(QStringLiteral(DIZID_SCREENSHOT_DIR "/cycle-settings-offscreen.png")));
}

void ToolBarControlsTest::StartButtonStates()
{
    CMainviewStartButton button;
    QCOMPARE(button.GetState(), CMainviewStartButton::StateStart);
    QCOMPARE(button.toolTip(), QStringLiteral("Start Playing"));
    button.SetState(1);
    QCOMPARE(button.toolTip(), QStringLiteral("Stop Playing"));
    button.SetState(7);
    QCOMPARE(button.GetState(), CMainviewStartButton::StateStopAll);
    QCOMPARE(button.toolTip(), QStringLiteral("Stop Playing"));
}

int RunToolBarControlsTest(int argc, char** argv)
{
    ToolBarControlsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ToolBarControlsTest.moc"
