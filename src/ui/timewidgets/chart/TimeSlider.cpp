#include "ui/timewidgets/chart/TimeSlider.h"

#include "ui/timewidgets/chart/ChartView.h"
#include "ui/timewidgets/chart/TimelineSpan.h"
#include "ui/timewidgets/chart/series/AxisSeries.h"
#include "ui/timewidgets/chart/series/GrooveSeries.h"
#include "ui/timewidgets/chart/series/MouseTextSeries.h"
#include "ui/timewidgets/chart/series/TimeRectSeries.h"
#include "ui/widgets/controls/DateTimePair.h"

#include <QMouseEvent>
#include <QTimer>

namespace
{
constexpr int SpanTop = 29;
constexpr int SpanBottom = 36;
constexpr int GrooveRow = 26;
constexpr int ClickBandTop = 30;
constexpr int ClickBandBottom = 38;
const QColor DefaultSpanColour(131, 131, 131);
} // namespace

CTimeSlider::CTimeSlider(QWidget* parent)
    : CTimelineBase(CTimeWindow::MinLevel, parent), m_pChartView(new CChartView(this))
{
    AttachChartView(m_pChartView);
    m_pChartView->installEventFilter(this);
    LoadChartView();
    // The window starts on today already; centre the play cursor on its noon.
    OnPlayTime(QDateTime::fromSecsSinceEpoch(BaseSeconds() + CTimeWindow::Margin));
    ShowZoomByType(CTimeWindow::MinLevel);
}

CTimeSlider::~CTimeSlider()
{
    m_pChartView->ClearSeries();
    m_leaveTimer.stop();
}

void CTimeSlider::LoadChartView()
{
    auto* groove = new CGrooveSeries;
    groove->AddXY(0, GrooveRow);
    m_pChartView->AddSeries(groove);
    m_pChartView->AddSeries(new CTimeRectSeries);
    auto* axis = new CAxisSeries;
    axis->m_penColor = QColor(150, 150, 150);
    m_pChartView->AddSeries(axis);
    auto* mouseText = new CMouseTextSeries;
    mouseText->m_color = Qt::white;
    m_pChartView->AddSeries(mouseText);
}

CTimeRectSeries* CTimeSlider::RectSeries() const
{
    return static_cast<CTimeRectSeries*>(m_pChartView->GetSeries(1));
}

void CTimeSlider::SetTimeRange(const QDate& from, const QDate& to)
{
    if (!MutableWindow().SetRange(from, to))
        return;
    OnPlayTime(QDateTime::fromSecsSinceEpoch(BaseSeconds() + CTimeWindow::Margin));
}

void CTimeSlider::AddTime(QList<CDateTimePair>& spans)
{
    if (spans.isEmpty())
        return;
    for (const CDateTimePair& pair : spans)
    {
        const tagTimelineSpan span = ReadTimelineSpan(pair, QBrush(DefaultSpanColour));
        int x1 = 0;
        int x2 = 0;
        if (Window().SpanToAxis(span.begin, span.end, x1, x2))
            RectSeries()->AddPoint(QPoint(x1, SpanTop), QPoint(x2, SpanBottom), span.brush, span.level);
    }
    RepaintTimeSlider();
}

void CTimeSlider::AddTime(const QDateTime& begin, const QDateTime& end, const QBrush& brush, int level)
{
    int x1 = 0;
    int x2 = 0;
    if (Window().SpanToAxis(begin, end, x1, x2))
        RectSeries()->AddPoint(QPoint(x1, SpanTop), QPoint(x2, SpanBottom), brush, level);
    RepaintTimeSlider();
}

void CTimeSlider::Reset()
{
    RectSeries()->Clear();
    RepaintTimeSlider();
}

void CTimeSlider::Clear()
{
    for (int i = 0; i < m_pChartView->SeriesCount(); ++i)
        m_pChartView->GetSeries(i)->Clear();
}

void CTimeSlider::OnPlayTime(const QDateTime& time)
{
    if (IsDragging() || m_bMenu || !time.isValid())
        return;
    m_pChartView->SetMidText(time.toLocalTime().toString(QLatin1String(CTimeWindow::TimeFormat)));
    CentreOn(time.toSecsSinceEpoch());
    RepaintTimeSlider();
}

void CTimeSlider::OnPlayTime(unsigned int time)
{
    if (IsDragging() || m_bMenu)
        return;
    const qint64 seconds = Window().ClampToRange(time);
    CentreOn(seconds);
    m_pChartView->SetMidText(CTimeWindow::FormatSeconds(seconds));
    RepaintTimeSlider();
}

void CTimeSlider::SetCameraName(const QString& name)
{
    m_pChartView->SetCameraName(name);
}

void CTimeSlider::ShowMaxsize()
{
    m_pChartView->ShowMaxsize();
    AxisSeries()->SetStairs(false);
    if (ZoomLevel() < CTimeWindow::WidestZoomStep)
        SetZoomLevel(CTimeWindow::WidestZoomStep);
    ShowZoomByType(ZoomLevel());
}

void CTimeSlider::ShowNormalSize()
{
    m_pChartView->ShowNormalSize();
    AxisSeries()->SetStairs(true);
    ShowZoomByType(CTimeWindow::MinLevel);
}

void CTimeSlider::EndDrag()
{
    SetDragging(false);
    ReleaseOpenHand();
}

void CTimeSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginDrag(event->position().toPoint());
}

void CTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    SetDragging(false);
    if (event->button() != Qt::LeftButton)
        return;
    EndDrag();
    MouseTextSeries()->Clear();
    const CChartAxis& axis = m_pChartView->HorizontalAxis();
    if (axis.Minimum() != Window().PressMinimum())
    {
        emit MouseClick(static_cast<time_t>(Window().CentreSeconds(axis)));
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (pos.y() < ClickBandTop || pos.y() > ClickBandBottom)
        return;
    const int plotWidth = m_pChartView->PlotWidth();
    const double pressSpan = Window().PressMaximum() - Window().PressMinimum();
    const qint64 click =
        BaseSeconds() +
        static_cast<qint64>(CTimeWindow::AxisValueAt(pos.x(), m_pChartView->PlotRect(), plotWidth,
                                                     Window().PressMinimum(), Window().PressMaximum()));
    const qint64 clickEnd = plotWidth > 0 ? static_cast<qint64>(pressSpan / plotWidth + click) : click;
    emit MouseClick(static_cast<time_t>(click));
    emit MouseClick(static_cast<time_t>(click), static_cast<time_t>(clickEnd));
}

bool CTimeSlider::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pChartView)
    {
        if (event->type() == QEvent::Leave)
            OnLeave();
        else if (event->type() == QEvent::Enter)
            OnEnter();
    }
    return QFrame::eventFilter(watched, event);
}

void CTimeSlider::OnLeave()
{
    MouseTextSeries()->Clear();
    HoverTimer()->stop();
    m_leaveTimer.start(LeaveDelayMs, this);
    if (IsOpenHand())
        m_pChartView->unsetCursor();
    RepaintTimeSlider();
}

void CTimeSlider::OnEnter()
{
    if (m_leaveTimer.isActive())
        m_leaveTimer.stop();
    else
        emit MouseEnter();
    HoverTimer()->start(HoverRefreshMs);
}

void CTimeSlider::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_leaveTimer.timerId())
    {
        QFrame::timerEvent(event);
        return;
    }
    if (m_bMenu)
        return;
    m_leaveTimer.stop();
    emit MouseLeave();
}
