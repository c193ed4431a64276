#include "ui/timewidgets/chart/MultiTimeSlider.h"

#include "ui/timewidgets/chart/MultiChartView.h"
#include "ui/timewidgets/chart/TimeSliderFilterPopup.h"
#include "ui/timewidgets/chart/TimelineSpan.h"
#include "ui/timewidgets/chart/UpdateEvent.h"
#include "ui/timewidgets/chart/series/AxisSeries.h"
#include "ui/timewidgets/chart/series/BackGroundSeries.h"
#include "ui/timewidgets/chart/series/ImageSeries.h"
#include "ui/timewidgets/chart/series/MouseTextSeries.h"
#include "ui/timewidgets/chart/series/TimeRectSeries.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/controls/DateTimePair.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

namespace
{
constexpr int RowTop = 34;
constexpr int RowBottom = 46;
constexpr int FirstSeparator = 28;
constexpr int MenuColumn = 80;
constexpr int MenuRow = 35;
constexpr int HoverRefreshMs = 5000;
const QColor DefaultSpanColour(113, 160, 250);
} // namespace

CMultiTimeSlider::CMultiTimeSlider(QWidget* parent)
    : QFrame(parent), m_pChartView(new CMultiChartView(this)), m_pHoverTimer(new QTimer(this))
{
    setAttribute(Qt::WA_MouseTracking);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pChartView, 0, 0);
    m_pHoverTimer->setInterval(HoverRefreshMs);
    connect(m_pChartView, &CMultiChartView::SignalMoveLeft, this, &CMultiTimeSlider::MoveLeft);
    connect(m_pChartView, &CMultiChartView::SignalMoveRight, this, &CMultiTimeSlider::MoveRight);
    connect(m_pChartView, &CMultiChartView::SignalDelayRelease, this, &CMultiTimeSlider::OnSlotReleaseMove);
    connect(m_pChartView, &CMultiChartView::SignalZoomOut, this, &CMultiTimeSlider::OnSlotZoomOut);
    connect(m_pChartView, &CMultiChartView::SignalZoomIn, this, &CMultiTimeSlider::OnSlotZoomIn);
    connect(m_pHoverTimer, &QTimer::timeout, this, &CMultiTimeSlider::OnUpdateTimeSlider);
    m_pChartView->HorizontalAxis().SetMinMax(0, CTimeWindow::DaySeconds);
    m_pChartView->VerticalAxis().SetInverted(false);
    m_pChartView->VerticalAxis().SetMinMax(0, CMultiChartView::VisibleUnits);
    LoadChartView();
    // The window starts on today already; centre the play cursor on its noon.
    PlayAt(m_window.BaseSeconds() + CTimeWindow::Margin);
    ShowZoomByType(CTimeWindow::WidestZoomStep);
}

CMultiTimeSlider::~CMultiTimeSlider()
{
    Clear();
}

void CMultiTimeSlider::LoadChartView()
{
    for (int row = 0; row < MaxRows; ++row)
    {
        auto* series = new CTimeRectSeries;
        series->m_bAxisMapped = true;
        m_pChartView->AddSeries(series);
    }
    auto* background = new CBackGroundSeries;
    for (int k = 0; k <= MaxRows; ++k)
        background->AddXY(0, FirstSeparator + CMultiChartView::RowPitch * k);
    m_pChartView->AddSeries(background);
    auto* axis = new CAxisSeries;
    axis->m_penColor = QColor(114, 114, 114);
    axis->m_nLabelRow = 10;
    axis->m_nTickRow = 44;
    m_pChartView->AddSeries(axis);
    auto* mouseText = new CMouseTextSeries;
    mouseText->m_color = Qt::red;
    m_pChartView->AddSeries(mouseText);
    auto* images = new CImageSeries;
    const QPixmap menu(QStringLiteral(":/images/public/Timeslider/Menu.png"));
    for (int row = 0; row < MaxRows; ++row)
        images->AddPixmap(MenuColumn, MenuRow + CMultiChartView::RowPitch * row, menu);
    m_pChartView->AddSeries(images);
}

CTimeRectSeries* CMultiTimeSlider::RowSeries(int row) const
{
    QVector<CChartSeries*> rows;
    m_pChartView->GetSeries(CChartSeries::TimeRect, rows);
    return row >= 0 && row < rows.size() ? static_cast<CTimeRectSeries*>(rows.at(row)) : nullptr;
}

CTimeSliderFilterPopup* CMultiTimeSlider::FilterPopup(int row) const
{
    return row >= 0 && row < m_filterPopups.size() ? m_filterPopups.at(row) : nullptr;
}

CMouseTextSeries* CMultiTimeSlider::MouseTextSeries() const
{
    return static_cast<CMouseTextSeries*>(m_pChartView->GetSeries(CChartSeries::MouseText));
}

CAxisSeries* CMultiTimeSlider::AxisSeries() const
{
    return static_cast<CAxisSeries*>(m_pChartView->GetSeries(CChartSeries::Axis));
}

CImageSeries* CMultiTimeSlider::ImageSeries() const
{
    return static_cast<CImageSeries*>(m_pChartView->GetSeries(CChartSeries::Image));
}

CBackGroundSeries* CMultiTimeSlider::BackGroundSeries() const
{
    return static_cast<CBackGroundSeries*>(m_pChartView->GetSeries(CChartSeries::BackGround));
}

void CMultiTimeSlider::SetTimeSliderCount(int count)
{
    m_pChartView->SetChartCount(count);
    for (int i = 0; i < count; ++i)
    {
        auto* popup = new CTimeSliderFilterPopup(this);
        connect(popup, &CTimeSliderFilterPopup::SignalFilter, this, &CMultiTimeSlider::OnTriggered);
        m_filterPopups.append(popup);
    }
}

void CMultiTimeSlider::SetChartNames(const QStringList& names)
{
    BackGroundSeries()->SetChartNames(names);
}

void CMultiTimeSlider::AddTimeLevel(int row, const QIcon& icon, const QString& name, int level)
{
    if (CTimeSliderFilterPopup* popup = FilterPopup(row))
        popup->AddFilter(icon, name, level);
}

void CMultiTimeSlider::ClearTimeLevel(int row)
{
    if (CTimeSliderFilterPopup* popup = FilterPopup(row))
        popup->ClearFilter();
}

void CMultiTimeSlider::ClearAllTimeLevel()
{
    for (int row = 0; row < MaxRows; ++row)
        ClearTimeLevel(row);
}

void CMultiTimeSlider::OnTriggered(const QList<int>& levels)
{
    const int row = m_filterPopups.indexOf(qobject_cast<CTimeSliderFilterPopup*>(sender()));
    if (row < 0 || !RowSeries(row))
        return;
    RowSeries(row)->SetShowLevel(levels);
    RepaintTimeSlider();
}

void CMultiTimeSlider::SetTimeRange(const QDate& from, const QDate& to)
{
    if (m_window.SetRange(from, to))
        OnPlayTime(QDateTime::fromSecsSinceEpoch(m_window.BaseSeconds() + CTimeWindow::Margin));
}

void CMultiTimeSlider::AddRowSpans(const QList<CDateTimePair>& spans, int row)
{
    CTimeRectSeries* series = RowSeries(row);
    const int top = RowTop + CMultiChartView::RowPitch * row;
    const int bottom = RowBottom + CMultiChartView::RowPitch * row;
    for (const CDateTimePair& pair : spans)
    {
        const tagTimelineSpan span = ReadTimelineSpan(pair, QBrush(DefaultSpanColour));
        int x1 = 0;
        int x2 = 0;
        if (m_window.SpanToAxis(span.begin, span.end, x1, x2))
            series->AddPoint(QPoint(x1, top), QPoint(x2, bottom), span.brush, span.level);
    }
}

void CMultiTimeSlider::AddTime(QList<CDateTimePair>& spans, int row)
{
    if (!IsRow(row))
        return;
    AddRowSpans(spans, row);
    RepaintTimeSlider();
}

void CMultiTimeSlider::AddTime(QMap<unsigned int, QList<CDateTimePair>>& spansByRow)
{
    for (auto entry = spansByRow.cbegin(); entry != spansByRow.cend(); ++entry)
    {
        if (entry.key() >= unsigned(MaxRows))
            return;
        AddRowSpans(entry.value(), static_cast<int>(entry.key()));
    }
    RepaintTimeSlider();
}

void CMultiTimeSlider::ClearRow(int row)
{
    CTimeRectSeries* series = RowSeries(row);
    series->Clear();
    const CTimeSliderFilterPopup* popup = FilterPopup(row);
    if (popup && popup->HasConfirmedChoice())
        series->SetShowLevel(popup->ConfirmedLevels());
}

void CMultiTimeSlider::ClearAllTimeRectSeries()
{
    for (int row = 0; row < MaxRows; ++row)
        ClearRow(row);
}

void CMultiTimeSlider::ClearTime(int row)
{
    if (!IsRow(row))
        return;
    ClearRow(row);
    RepaintTimeSlider();
}

void CMultiTimeSlider::RemoveTimeByTimeLevel(qDizid::TimeLevel level, int row)
{
    if (!IsRow(row))
        return;
    RowSeries(row)->RemoveByTimeLevel(level);
    RepaintTimeSlider();
}

void CMultiTimeSlider::Clear()
{
    for (int i = 0; i < m_pChartView->SeriesCount(); ++i)
        m_pChartView->GetSeries(i)->Clear();
}

void CMultiTimeSlider::Reset()
{
    ClearAllTimeRectSeries();
    SetTimeRange(QDate::currentDate(), QDate::currentDate());
    // Back on today's noon also when today was already shown or a step is still pending.
    const qint64 noon = m_window.BaseSeconds() + CTimeWindow::Margin;
    m_window.CentreOn(m_pChartView->HorizontalAxis(), noon);
    m_pChartView->SetMidText(CTimeWindow::FormatSeconds(noon));
    m_nZoomLevel = CTimeWindow::WidestZoomStep;
    ShowZoomByType(m_nZoomLevel);
    RepaintTimeSlider();
}

void CMultiTimeSlider::RepaintTimeSlider()
{
    qDizid::CUpdateEvent::Post(m_pChartView);
}

void CMultiTimeSlider::OnPlayTime(const QDateTime& time)
{
    if (time.isValid())
        PlayAt(time.toSecsSinceEpoch());
}

void CMultiTimeSlider::OnPlayTime(unsigned int time)
{
    PlayAt(time);
}

void CMultiTimeSlider::PlayAt(qint64 seconds)
{
    if (m_bDrag)
        return;
    const qint64 clamped = m_window.ClampToRange(seconds);
    m_pChartView->SetMidText(CTimeWindow::FormatSeconds(clamped));
    m_window.CentreOn(m_pChartView->HorizontalAxis(), clamped);
    RepaintTimeSlider();
}

void CMultiTimeSlider::ShowZoomByType(int level)
{
    SetMinMaxBySpan(CTimeWindow::ZoomSpan(level));
    AxisSeries()->SetInterval(CTimeWindow::ZoomTick(level));
    RepaintTimeSlider();
}

void CMultiTimeSlider::SetMinMaxBySpan(double span)
{
    m_window.SetMinMaxBySpan(m_pChartView->HorizontalAxis(), span);
}

void CMultiTimeSlider::ChangeZoom(int level)
{
    if (level == m_nZoomLevel)
        return;
    m_nZoomLevel = level;
    ShowZoomByType(level);
}

void CMultiTimeSlider::OnSlotZoomIn()
{
    ChangeZoom(CTimeWindow::ZoomedIn(m_nZoomLevel));
}

void CMultiTimeSlider::OnSlotZoomOut()
{
    ChangeZoom(CTimeWindow::ZoomedOut(m_nZoomLevel));
}

void CMultiTimeSlider::AfterStep()
{
    m_pChartView->SetMidText(m_window.CentreText(m_pChartView->HorizontalAxis()));
    RepaintTimeSlider();
}

void CMultiTimeSlider::MoveRight()
{
    m_bDrag = true;
    m_window.Step(m_pChartView->HorizontalAxis(), GetOneStepSpan(m_nZoomLevel));
    AfterStep();
}

void CMultiTimeSlider::MoveLeft()
{
    m_bDrag = true;
    m_window.Step(m_pChartView->HorizontalAxis(), -GetOneStepSpan(m_nZoomLevel));
    AfterStep();
}

void CMultiTimeSlider::OnSlotReleaseMove()
{
    m_bDrag = false;
}

void CMultiTimeSlider::OnUpdateTimeSlider()
{
    MouseTextSeries()->ShowClockAt(m_lastMousePos);
    qDizid::CUpdateEvent::Post(m_pChartView, qDizid::CUpdateEvent::HoverText);
}

bool CMultiTimeSlider::IsOpenHand() const
{
    return m_pChartView->testAttribute(Qt::WA_SetCursor) &&
           m_pChartView->cursor().shape() == Qt::OpenHandCursor;
}

bool CMultiTimeSlider::OpenFilterAt(const QPoint& pos, const QPoint& globalPos)
{
    int index = -1;
    if (!ImageSeries()->IsPointAt(pos, index))
        return false;
    CTimeSliderFilterPopup* popup = FilterPopup(index);
    if (popup && !popup->IsEmpty())
    {
        popup->move(qDizid::GetBorderAvailableGeometry(QRect(globalPos, QSize(2, 2)), popup).topLeft());
        popup->show();
    }
    return true;
}

void CMultiTimeSlider::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton || OpenFilterAt(pos, event->globalPosition().toPoint()))
        return;
    if (!m_pChartView->PlotRect().contains(pos))
        return;
    m_bDrag = true;
    if (m_pChartView->testAttribute(Qt::WA_UnderMouse))
        m_pChartView->setCursor(Qt::OpenHandCursor);
    m_window.Press(m_pChartView->HorizontalAxis(), pos.x(), m_pChartView->PlotRect(),
                   m_pChartView->PlotWidth());
}

void CMultiTimeSlider::mouseMoveEvent(QMouseEvent* event)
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

void CMultiTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDrag = false;
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !m_pChartView->PlotRect().contains(pos))
        return;
    if (m_pChartView->testAttribute(Qt::WA_UnderMouse) && IsOpenHand())
        m_pChartView->unsetCursor();
    MouseTextSeries()->Clear();
    const CChartAxis& axis = m_pChartView->HorizontalAxis();
    const qint64 t = m_window.BaseSeconds() + static_cast<qint64>(CTimeWindow::AxisValueAt(
                                                  pos.x(), m_pChartView->PlotRect(),
                                                  m_pChartView->PlotWidth(), axis.Minimum(), axis.Maximum()));
    for (int row = 0; row < MaxRows; ++row)
        if (RowSeries(row)->IsClickSeries(QPoint(pos.x(), pos.y() - 3)))
            emit MouseClick(row, static_cast<time_t>(t));
}

void CMultiTimeSlider::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() > 0)
        OnSlotZoomIn();
    else
        OnSlotZoomOut();
}

void CMultiTimeSlider::enterEvent(QEnterEvent*)
{
    emit MouseEnter();
    m_pHoverTimer->start(HoverRefreshMs);
}

void CMultiTimeSlider::leaveEvent(QEvent*)
{
    MouseTextSeries()->Clear();
    m_pHoverTimer->stop();
    emit MouseLeave();
    if (IsOpenHand())
        m_pChartView->unsetCursor();
    RepaintTimeSlider();
}
