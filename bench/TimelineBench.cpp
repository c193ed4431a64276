// Painting the 16-row multi-camera timeline of the playback page with 30 days of recordings per
// camera (1260 spans per camera, 20160 in all) at every zoom level: one paint is the
// rebuild of the chart view's back buffer that a posted redraw request runs.  Target: under 8 ms
// per paint.  Runs on Qt's offscreen platform, at the page's height (124 pixels: four rows and the
// scroll bar) and at the height that shows all 16 rows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBrush>
#include <memory>

#include "ui/timewidgets/chart/MultiChartView.h"
#include "ui/timewidgets/chart/MultiTimeSlider.h"
#include "ui/timewidgets/chart/TimeLevel.h"
#include "ui/timewidgets/chart/series/TimeRectSeries.h"
#include "ui/widgets/base/ProgramFont.h"
#include "ui/widgets/controls/DateTimePair.h"

namespace
{
constexpr int kDays = 30;
const QDate kFirstDay(2026, 3, 1);

CDateTimePair MakeSpan(const QDateTime& begin, int seconds, int level, const QColor& colour)
{
    CDateTimePair pair(begin, begin.addSecs(seconds));
    pair.SetData(level, qDizid::SpanLevelRole);
    pair.SetData(QVariant::fromValue(QBrush(colour)), qDizid::SpanBrushRole);
    return pair;
}

// A camera's month: 30 half-hour recording files a day with gaps between, plus a dozen motion events.
QList<CDateTimePair> CameraMonth(int camera)
{
    QList<CDateTimePair> spans;
    for (int day = 0; day < kDays; ++day)
    {
        const QDateTime midnight(kFirstDay.addDays(day), QTime(0, 0));
        for (int half = 0; half < 48; ++half)
            if ((half * 7 + day + camera) % 8 < 5) // 30 of the 48 half hours
                spans << MakeSpan(midnight.addSecs(half * 1800), 1790, 1, QColor(113, 160, 250));
        for (int event = 0; event < 12; ++event)
            spans << MakeSpan(midnight.addSecs(6 * 3600 + event * 4500 + camera * 60), 300, 4,
                              QColor(240, 150, 40));
    }
    return spans;
}

std::unique_ptr<CMultiTimeSlider> LoadedTimeline(int height)
{
    auto slider = std::make_unique<CMultiTimeSlider>();
    slider->SetTimeSliderCount(CMultiTimeSlider::MaxRows);
    slider->resize(1280, height);
    slider->show();
    slider->SetTimeRange(kFirstDay, kFirstDay.addDays(kDays - 1));
    QMap<unsigned int, QList<CDateTimePair>> byRow;
    for (int row = 0; row < CMultiTimeSlider::MaxRows; ++row)
        byRow.insert(row, CameraMonth(row));
    slider->AddTime(byRow);
    slider->OnPlayTime(QDateTime(kFirstDay.addDays(14), QTime(14, 30)));
    QCoreApplication::processEvents();
    return slider;
}

void BM_PaintMultiTimeline(benchmark::State& state)
{
    const int level = static_cast<int>(state.range(0));
    auto slider = LoadedTimeline(static_cast<int>(state.range(1)));
    while (slider->ZoomLevel() < level)
        slider->OnSlotZoomOut();
    slider->ShowZoomByType(level); // also the levels 7 and 8 that the buttons never reach
    QCoreApplication::processEvents();
    int spans = 0;
    for (int row = 0; row < CMultiTimeSlider::MaxRows; ++row)
        spans += slider->RowSeries(row)->SpanCount();
    CMultiChartView* view = slider->ChartView();
    for (auto _ : state)
        view->RepaintPixmap();
    state.counters["spans"] = spans;
}
BENCHMARK(BM_PaintMultiTimeline)
    ->ArgNames({"level", "height"})
    ->ArgsProduct({{7, 8, 9, 10, 11, 12, 13},
                   {CMultiChartView::VisibleUnits, 16 * CMultiChartView::RowPitch + 30}})
    ->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
