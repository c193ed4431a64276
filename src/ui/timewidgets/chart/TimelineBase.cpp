#include "ui/timewidgets/chart/TimelineBase.h"

#include "ui/timewidgets/chart/BufferedChart.h"
#include "ui/timewidgets/chart/UpdateEvent.h"
#include "ui/timewidgets/chart/series/AxisSeries.h"
#include "ui/timewidgets/chart/series/MouseTextSeries.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

CTimelineBase::CTimelineBase(int zoomLevel, QWidget* parent)
    : QFrame(parent), m_nZoomLevel(zoomLevel), m_pHoverTimer(new QTimer(this))
{
    setAttribute(Qt::WA_MouseTracking);
    m_pHoverTimer->setInterval(HoverRefreshMs);
    connect(m_pHoverTimer, &QTimer::timeout, this, &CTimelineBase::OnUpdateTimeSlider);
}

CTimelineBase::~CTimelineBase() = default;

void CTimelineBase::AttachChartView(CBufferedChart* view)
{
    m_pView = view;
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view, 0, 0);
    connect(view, &CBufferedChart::SignalMoveLeft, this, &CTimelineBase::MoveLeft);
    connect(view, &CBufferedChart::SignalMoveRight, this, &CTimelineBase::MoveRight);
    connect(view, &CBufferedChart::SignalDelayRelease, this, &CTimelineBase::OnSlotReleaseMove);
    connect(view, &CBufferedChart::SignalZoomOut, this, &CTimelineBase::OnSlotZoomOut);
    connect(view, &CBufferedChart::SignalZoomIn, this, &CTimelineBase::OnSlotZoomIn);
    view->HorizontalAxis().SetMinMax(0, CTimeWindow::DaySeconds);
}

CMouseTextSeries* CTimelineBase::MouseTextSeries() const
{
    return static_cast<CMouseTextSeries*>(m_pView->GetSeries(CChartSeries::MouseText));
}

CAxisSeries* CTimelineBase::AxisSeries() const
{
    return static_cast<CAxisSeries*>(m_pView->GetSeries(CChartSeries::Axis));
}

void CTimelineBase::RepaintTimeSlider()
{
    qDizid::CUpdateEvent::Post(m_pView);
}

void CTimelineBase::ShowZoomByType(int level)
{
    SetMinMaxBySpan(CTimeWindow::ZoomSpan(level));
    AxisSeries()->SetInterval(CTimeWindow::ZoomTick(level));
    RepaintTimeSlider();
}

void CTimelineBase::SetMinMaxBySpan(double span)
{
    m_window.SetMinMaxBySpan(m_pView->HorizontalAxis(), span);
}

void CTimelineBase::ChangeZoom(int level)
{
    if (level == m_nZoomLevel)
        return;
    m_nZoomLevel = level;
    ShowZoomByType(level);
}

void CTimelineBase::OnSlotZoomIn()
{
    ChangeZoom(CTimeWindow::ZoomedIn(m_nZoomLevel));
}

void CTimelineBase::OnSlotZoomOut()
{
    ChangeZoom(CTimeWindow::ZoomedOut(m_nZoomLevel));
}

void CTimelineBase::Step(int step)
{
    m_bDrag = true;
    m_window.Step(m_pView->HorizontalAxis(), step);
    m_pView->SetMidText(m_window.CentreText(m_pView->HorizontalAxis()));
    RepaintTimeSlider();
}

void CTimelineBase::MoveRight()
{
    Step(GetOneStepSpan(m_nZoomLevel));
}

void CTimelineBase::MoveLeft()
{
    Step(-GetOneStepSpan(m_nZoomLevel));
}

void CTimelineBase::OnSlotReleaseMove()
{
    m_bDrag = false;
}

void CTimelineBase::OnUpdateTimeSlider()
{
    MouseTextSeries()->ShowClockAt(m_lastMousePos);
    qDizid::CUpdateEvent::Post(m_pView, qDizid::CUpdateEvent::HoverText);
}

void CTimelineBase::CentreOn(qint64 seconds)
{
    m_window.CentreOn(m_pView->HorizontalAxis(), seconds);
}

bool CTimelineBase::IsOpenHand() const
{
    return m_pView->testAttribute(Qt::WA_SetCursor) && m_pView->cursor().shape() == Qt::OpenHandCursor;
}

void CTimelineBase::ReleaseOpenHand()
{
    if (m_pView->testAttribute(Qt::WA_UnderMouse) && IsOpenHand())
        m_pView->unsetCursor();
}

bool CTimelineBase::BeginDrag(const QPoint& pos)
{
    if (!m_pView->PlotRect().contains(pos))
        return false;
    m_bDrag = true;
    if (m_pView->testAttribute(Qt::WA_UnderMouse))
        m_pView->setCursor(Qt::OpenHandCursor);
    m_window.Press(m_pView->HorizontalAxis(), pos.x(), m_pView->PlotRect(), m_pView->PlotWidth());
    return true;
}

void CTimelineBase::mouseMoveEvent(QMouseEvent* event)
{
    m_lastMousePos = event->position().toPoint();
    if (!m_bDrag)
    {
        OnUpdateTimeSlider();
        return;
    }
    if (IsOpenHand())
    {
        CChartAxis& axis = m_pView->HorizontalAxis();
        m_window.DragTo(axis, m_lastMousePos.x(), m_pView->PlotRect(), m_pView->PlotWidth());
        m_pView->SetMidText(m_window.CentreText(axis));
    }
    RepaintTimeSlider();
}

void CTimelineBase::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() > 0)
        OnSlotZoomIn();
    else
        OnSlotZoomOut();
}
