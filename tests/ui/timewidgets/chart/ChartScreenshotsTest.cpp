// Shows the single-camera, tag and multi-camera timelines filled with a realistic day under the
// application style and saves their screenshots (screenshots/timewidgets/ in the build folder);
// each shot must show the day's spans in their colours.
#include "ChartTestSupport.h"

#include "support/PageShot.h"
#include "support/ScreenshotCheck.h"
#include "ui/timewidgets/chart/ChartView.h"
#include "ui/timewidgets/chart/MultiChartView.h"
#include "ui/timewidgets/chart/MultiTimeSlider.h"
#include "ui/timewidgets/chart/TagTimeSlider.h"
#include "ui/timewidgets/chart/TimeSliderFilterPopup.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"

#include <QDir>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include <memory>

#include "support/QtTestMain.h"

using namespace ChartTest;

namespace
{
const QDate Day(2026, 4, 14);
const QColor Continuous(113, 160, 250);
const QColor Motion(240, 150, 40);
const QColor Alarm(220, 60, 50);

// A working day of a camera: continuous recording with gaps, motion in the day, one alarm.
QList<CDateTimePair> CameraDay(int camera)
{
    QList<CDateTimePair> spans;
    const int shift = (camera * 37) % 90;
    spans << Span(At(Day.addDays(-1), 22), At(Day, 5, shift % 50), 1, QBrush(Continuous))
          << Span(At(Day, 6, shift % 30), At(Day, 19, 10 + shift % 40), 1, QBrush(Continuous))
          << Span(At(Day, 20), At(Day, 23, 45), 1, QBrush(Continuous));
    for (int hour = 7 + camera % 3; hour < 19; hour += 2 + camera % 2)
        spans << Span(At(Day, hour, (shift + hour * 7) % 45), At(Day, hour, (shift + hour * 7) % 45 + 9), 4,
                      QBrush(Motion));
    if (camera % 4 == 1)
        spans << Span(At(Day, 14, 20), At(Day, 14, 41), 7, QBrush(Alarm));
    return spans;
}

QWidget* Sheet(const QString& title, QWidget* content, QWidget* parent = nullptr)
{
    auto* sheet = new QWidget(parent);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(new QLabel(title, sheet));
    content->setParent(sheet);
    layout->addWidget(content);
    return sheet;
}
} // namespace

class ChartScreenshotsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void singleCameraTimeline();
    void tagTimeline();
    void multiCameraTimeline();

private:
    void Save(QWidget* widget, const QString& name, const QList<QColor>& shown);
};

void ChartScreenshotsTest::initTestCase()
{
    qRegisterMetaType<time_t>("time_t");
    QApplication::setStyle(new CDizidStyle);
    qApp->setStyleSheet(DizidStyleSheet());
    QVERIFY(QDir().mkpath(DIZID_SCREENSHOT_DIR));
}

// Saves the shot and checks that each of the colours shows in it.
void ChartScreenshotsTest::Save(QWidget* widget, const QString& name, const QList<QColor>& shown)
{
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    Pump();
    const QImage shot = DizidTest::SavePageShot(*widget, name);
    for (const QColor& colour : shown)
        QVERIFY2(DizidTest::PixelsOfColour(shot, colour) > 0, qPrintable(name + " lacks " + colour.name()));
}

void ChartScreenshotsTest::singleCameraTimeline()
{
    auto* normal = new CTimeSlider;
    normal->setFixedSize(900, 54);
    normal->SetTimeRange(Day, Day);
    QList<CDateTimePair> spans = CameraDay(1);
    normal->AddTime(spans);
    normal->ShowNormalSize();
    normal->OnPlayTime(QDateTime(Day, QTime(14, 32, 10)));

    auto* large = new CTimeSlider;
    large->setFixedSize(900, 78);
    large->SetCameraName("Lobby entrance");
    large->SetTimeRange(Day, Day);
    large->AddTime(spans);
    large->OnSlotZoomOut();
    large->OnSlotZoomOut();
    large->OnSlotZoomOut(); // level 10: 12 hours
    large->ShowMaxsize();
    large->OnPlayTime(QDateTime(Day, QTime(14, 32, 10)));

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(new QLabel("Normal strip (24 h, 12 h ticks)"));
    layout->addWidget(normal);
    layout->addWidget(new QLabel("Enlarged strip, 12 h at 1 h ticks, pointer near 16:05"));
    layout->addWidget(large);
    std::unique_ptr<QWidget> sheet(Sheet("Single-camera timeline", content));
    sheet->show();
    QVERIFY(QTest::qWaitForWindowExposed(sheet.get()));
    Pump();
    // The hover read-out where the pointer rests.
    const CChartAxis& axis = large->ChartView()->HorizontalAxis();
    const int x = axis.CalcPosValue(16 * 3600 + 300);
    Move(large->ChartView(), QPoint(x, 40));
    Save(sheet.get(), "timeline-single", {Continuous, Motion, Alarm});
}

void ChartScreenshotsTest::tagTimeline()
{
    auto* slider = new CTagTimeSlider;
    slider->setFixedSize(900, 78);
    slider->SetTimeRange(Day, Day);
    QList<CDateTimePair> spans = CameraDay(2);
    slider->AddTime(spans);
    QList<CDateTimePair> tags{
        Span(At(Day, 8, 5), At(Day, 8, 6), -1, QBrush(), "Delivery van"),
        Span(At(Day, 9, 40), At(Day, 9, 52), -1, QBrush(), "Gate left open"),
        Span(At(Day, 9, 44), At(Day, 9, 45), -1, QBrush(), "Crowded: no marker"),
        Span(At(Day, 13, 15), At(Day, 13, 30), -1, QBrush(), "Visitor"),
        Span(At(Day, 17, 2), At(Day, 17, 3), -1, QBrush(), "Shift change"),
    };
    slider->AddTagTime(tags);
    slider->OnSlotZoomOut();
    slider->OnSlotZoomOut();
    slider->OnSlotZoomOut();
    slider->ShowMaxsize();
    slider->OnPlayTime(QDateTime(Day, QTime(12, 47, 0)));
    std::unique_ptr<QWidget> sheet(Sheet("Tag timeline: grey tag spans with their markers", slider));
    Save(sheet.get(), "timeline-tags", {Continuous, Motion});
}

void ChartScreenshotsTest::multiCameraTimeline()
{
    const QStringList names{"Lobby",     "Reception",   "Corridor 1",  "Corridor 2", "Stairs A",   "Stairs B",
                            "Lift hall", "Server room", "Loading bay", "Car park E", "Car park W", "Roof",
                            "Canteen",   "Store",       "Back door",   "Front gate"};
    const auto makeSlider = [&](int height)
    {
        auto* slider = new CMultiTimeSlider;
        slider->setFixedSize(1100, height);
        slider->SetTimeSliderCount(CMultiTimeSlider::MaxRows);
        slider->SetChartNames(names);
        slider->SetTimeRange(Day, Day);
        QMap<unsigned int, QList<CDateTimePair>> byRow;
        for (int row = 0; row < CMultiTimeSlider::MaxRows; ++row)
        {
            slider->AddTimeLevel(row, QIcon(), "Continuous", 1);
            slider->AddTimeLevel(row, QIcon(), "Motion", 4);
            slider->AddTimeLevel(row, QIcon(), "Alarm & Input", 7);
            byRow.insert(row, CameraDay(row));
        }
        slider->AddTime(byRow);
        slider->OnPlayTime(QDateTime(Day, QTime(14, 32, 10)));
        return slider;
    };
    CMultiTimeSlider* top = makeSlider(CMultiChartView::VisibleUnits);
    CMultiTimeSlider* scrolled = makeSlider(CMultiChartView::VisibleUnits);

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(new QLabel("Playback height: rows 1-4, scroll bar at the right"));
    layout->addWidget(top);
    layout->addWidget(new QLabel("Scrolled to the last rows; \"Back door\" filtered to Motion only"));
    layout->addWidget(scrolled);
    std::unique_ptr<QWidget> sheet(Sheet("Multi-camera timeline (level 9: 24 h, 2 h ticks)", content));
    sheet->show();
    QVERIFY(QTest::qWaitForWindowExposed(sheet.get()));
    scrolled->ChartView()->ScrollBar()->setValue(scrolled->ChartView()->ScrollBar()->maximum());
    CTimeSliderFilterPopup* filter = scrolled->FilterPopup(14);
    for (QCheckBox* box : filter->LevelBoxes())
        box->setChecked(box->text() == "Motion");
    filter->OnClickOkBtn();
    Save(sheet.get(), "timeline-multi", {Continuous, Motion, Alarm});

    // The filter pop-up of a row, opened from its menu icon.
    CTimeSliderFilterPopup* popup = top->FilterPopup(1);
    for (QCheckBox* box : popup->LevelBoxes())
        box->setChecked(box->text() != "Motion");
    Press(top->ChartView(), QPoint(82, 37 + 24));
    QVERIFY(popup->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    Save(popup, "timeline-multi-filter", {});
    QStringList ticked;
    for (QCheckBox* box : popup->LevelBoxes())
    {
        QVERIFY(box->isVisible());
        if (box->isChecked())
            ticked << box->text().replace(QStringLiteral("&&"), QStringLiteral("&")); // "&&" shows one "&"
    }
    ticked.sort();
    QCOMPARE(ticked, QStringList({"Alarm & Input", "Continuous"}));
    popup->OnClickCancelBtn();
}

DIZID_QTEST_MAIN(ChartScreenshotsTest)
#include "ChartScreenshotsTest.moc"
