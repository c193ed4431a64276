#include "ui/timewidgets/chart/TimeSlider.h"

#include "ui/timewidgets/chart/ChartView.h"
#include "ui/timewidgets/chart/TimelineSpan.h"
#include "ui/timewidgets/chart/UpdateEvent.h"
#include "ui/timewidgets/chart/series/AxisSeries.h"
#include "ui/timewidgets/chart/series/GrooveSeries.h"
#include "ui/timewidgets/chart/series/MouseTextSeries.h"
#include "ui/timewidgets/chart/series/TimeRectSeries.h"
#include "ui/widgets/controls/DateTimePair.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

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
    : QFrame(parent), m_pChartView(new CChartView(this)), m_pHoverTimer(new QTimer(this))
{
    setAttribute(Qt::WA_MouseTracking);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pChartView, 0, 0);
    m_pChartView->installEventFilter(this);
    m_pHoverTimer->setInterval(HoverRefreshMs);
    connect(m_pChartView, &CChartView::SignalMoveLeft, this, &CTimeSlider::MoveLeft);
    connect(m_pChartView, &CChartView::SignalMoveRight, this, &CTimeSlider::MoveRight);
    connect(m_pChartView, &CChartView::SignalDelayRelease, this, &CTimeSlider::OnSlotReleaseMove);
    connect(m_pChartView, &CChartView::SignalZoomOut, this, &CTimeSlider::OnSlotZoomOut);
    connect(m_pChartView, &CChartView::SignalZoomIn, this, &CTimeSlider::OnSlotZoomIn);
    connect(m_pHoverTimer, &QTimer::timeout, this, &CTimeSlider::OnUpdateTimeSlider);
    m_pChartView->HorizontalAxis().SetMinMax(0, CTimeWindow::DaySeconds);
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

CMouseTextSeries* CTimeSlider::MouseTextSeries() const
{
    return static_cast<CMouseTextSeries*>(m_pChartView->GetSeries(CChartSeries::MouseText));
}

CAxisSeries* CTimeSlider::AxisSeries() const
{
    return static_cast<CAxisSeries*>(m_pChartView->GetSeries(CChartSeries::Axis));
}

void CTimeSlider::SetTimeRange(const QDate& from, const QDate& to)
{
    if (!m_window.SetRange(from, to))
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
        if (m_window.SpanToAxis(span.begin, span.end, x1, x2))
            RectSeries()->AddPoint(QPoint(x1, SpanTop), QPoint(x2, SpanBottom), span.brush, span.level);
    }
    RepaintTimeSlider();
}

void CTimeSlider::AddTime(const QDateTime& begin, const QDateTime& end, const QBrush& brush, int level)
{
    int x1 = 0;
    int x2 = 0;
    if (m_window.SpanToAxis(begin, end, x1, x2))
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

void CTimeSlider::RepaintTimeSlider()
{
    qDizid::CUpdateEvent::Post(m_pChartView);
}

void CTimeSlider::OnPlayTime(const QDateTime& time)
{
    if (m_bDrag || m_bMenu || !time.isValid())
        return;
    m_pChartView->SetMidText(time.toLocalTime().toString(QLatin1String(CTimeWindow::TimeFormat)));
    m_window.CentreOn(m_pChartView->HorizontalAxis(), time.toSecsSinceEpoch());
    RepaintTimeSlider();
}

void CTimeSlider::OnPlayTime(unsigned int time)
{
    if (m_bDrag || m_bMenu)
        return;
    const qint64 seconds = m_window.ClampToRange(time);
    m_window.CentreOn(m_pChartView->HorizontalAxis(), seconds);
    m_pChartView->SetMidText(CTimeWindow::FormatSeconds(seconds));
    RepaintTimeSlider();
}

void CTimeSlider::SetCameraName(const QString& name)
{
    m_pChartView->SetCameraName(name);
}

void CTimeSlider::ShowZoomByType(int level)
{
    SetMinMaxBySpan(CTimeWindow::ZoomSpan(level));
    AxisSeries()->SetInterval(CTimeWindow::ZoomTick(level));
    RepaintTimeSlider();
}

void CTimeSlider::SetMinMaxBySpan(double span)
{
    m_window.SetMinMaxBySpan(m_pChartView->HorizontalAxis(), span);
}

void CTimeSlider::ChangeZoom(int level)
{
    if (level == m_nZoomLevel)
        return;
    m_nZoomLevel = level;
    ShowZoomByType(level);
}

void CTimeSlider::OnSlotZoomIn()
{
    ChangeZoom(CTimeWindow::ZoomedIn(m_nZoomLevel));
}

void CTimeSlider::OnSlotZoomOut()
{
    ChangeZoom(CTimeWindow::ZoomedOut(m_nZoomLevel));
}

void CTimeSlider::AfterStep()
{
    m_pChartView->SetMidText(m_window.CentreText(m_pChartView->HorizontalAxis()));
    RepaintTimeSlider();
}

void CTimeSlider::MoveRight()
{
    m_bDrag = true;
    m_window.Step(m_pChartView->HorizontalAxis(), GetOneStepSpan(m_nZoomLevel));
    AfterStep();
}

void CTimeSlider::MoveLeft()
{
    m_bDrag = true;
    m_window.Step(m_pChartView->HorizontalAxis(), -GetOneStepSpan(m_nZoomLevel));
    AfterStep();
}

void CTimeSlider::OnSlotReleaseMove()
{
    m_bDrag = false;
}

void CTimeSlider::ShowMaxsize()
{
    m_pChartView->ShowMaxsize();
    AxisSeries()->SetStairs(false);
    if (m_nZoomLevel < CTimeWindow::WidestZoomStep)
        m_nZoomLevel = CTimeWindow::WidestZoomStep;
    ShowZoomByType(m_nZoomLevel);
}

void CTimeSlider::ShowNormalSize()
{
    m_pChartView->ShowNormalSize();
    AxisSeries()->SetStairs(true);
    ShowZoomByType(CTimeWindow::MinLevel);
}

void CTimeSlider::OnUpdateTimeSlider()
{
    MouseTextSeries()->ShowClockAt(m_lastMousePos);
    qDizid::CUpdateEvent::Post(m_pChartView, qDizid::CUpdateEvent::HoverText);
}

bool CTimeSlider::IsOpenHand() const
{
    return m_pChartView->testAttribute(Qt::WA_SetCursor) &&
           m_pChartView->cursor().shape() == Qt::OpenHandCursor;
}

void CTimeSlider::EndDrag()
{
    m_bDrag = false;
    if (m_pChartView->testAttribute(Qt::WA_UnderMouse) && IsOpenHand())
        m_pChartView->unsetCursor();
}

void CTimeSlider::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !m_pChartView->PlotRect().contains(pos))
        return;
    m_bDrag = true;
    if (m_pChartView->testAttribute(Qt::WA_UnderMouse))
        m_pChartView->setCursor(Qt::OpenHandCursor);
    m_window.Press(m_pChartView->HorizontalAxis(), pos.x(), m_pChartView->PlotRect(),
                   m_pChartView->PlotWidth());
}

void CTimeSlider::mouseMoveEvent(QMouseEvent* event)
{
    m_lastMousePos = event->position().toPoint();
    if (!m_bDrag)
    {
        OnUpdateTimeSlider();
        return;
    }
    if (IsOpenHand())
    {
        CChartAxis& axis = m_pChartView->HorizontalAxis();
        m_window.DragTo(axis, m_lastMousePos.x(), m_pChartView->PlotRect(), m_pChartView->PlotWidth());
        m_pChartView->SetMidText(m_window.CentreText(axis));
    }
    RepaintTimeSlider();
}

bool CTimeSlider::IsInRecordBand(int y) const
{
    return y >= ClickBandTop && y <= ClickBandBottom;
}

void CTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDrag = false;
    if (event->button() != Qt::LeftButton)
        return;
    EndDrag();
    MouseTextSeries()->Clear();
    const CChartAxis& axis = m_pChartView->HorizontalAxis();
    if (axis.Minimum() != m_window.PressMinimum())
    {
        emit MouseClick(static_cast<time_t>(m_window.CentreSeconds(axis)));
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (!IsInRecordBand(pos.y()))
        return;
    const int plotWidth = m_pChartView->PlotWidth();
    const double pressSpan = m_window.PressMaximum() - m_window.PressMinimum();
    const qint64 click =
        BaseSeconds() +
        static_cast<qint64>(CTimeWindow::AxisValueAt(pos.x(), m_pChartView->PlotRect(), plotWidth,
                                                     m_window.PressMinimum(), m_window.PressMaximum()));
    const qint64 clickEnd = plotWidth > 0 ? static_cast<qint64>(pressSpan / plotWidth + click) : click;
    emit MouseClick(static_cast<time_t>(click));
    emit MouseClick(static_cast<time_t>(click), static_cast<time_t>(clickEnd));
}

void CTimeSlider::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() > 0)
        OnSlotZoomIn();
    else
        OnSlotZoomOut();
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
    m_pHoverTimer->stop();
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
    m_pHoverTimer->start(HoverRefreshMs);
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
