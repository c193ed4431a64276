#include "ui/timewidgets/chart/MultiTimeSlider.h"

#include "ui/timewidgets/chart/MultiChartView.h"
#include "ui/timewidgets/chart/TimeSliderFilterPopup.h"
#include "ui/timewidgets/chart/TimelineSpan.h"
#include "ui/timewidgets/chart/series/AxisSeries.h"
#include "ui/timewidgets/chart/series/BackGroundSeries.h"
#include "ui/timewidgets/chart/series/ImageSeries.h"
#include "ui/timewidgets/chart/series/MouseTextSeries.h"
#include "ui/timewidgets/chart/series/TimeRectSeries.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/controls/DateTimePair.h"

#include <QMouseEvent>
#include <QTimer>

namespace
{
constexpr int RowTop = 34;
constexpr int RowBottom = 46;
constexpr int FirstSeparator = 28;
constexpr int MenuColumn = 80;
constexpr int MenuRow = 35;
const QColor DefaultSpanColour(113, 160, 250);
} // namespace

CMultiTimeSlider::CMultiTimeSlider(QWidget* parent)
    : CTimelineBase(CTimeWindow::WidestZoomStep, parent), m_pChartView(new CMultiChartView(this))
{
    AttachChartView(m_pChartView);
    m_pChartView->VerticalAxis().SetInverted(false);
    m_pChartView->VerticalAxis().SetMinMax(0, CMultiChartView::VisibleUnits);
    LoadChartView();
    // The window starts on today already; centre the play cursor on its noon.
    PlayAt(BaseSeconds() + CTimeWindow::Margin);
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

QStringList CMultiTimeSlider::ShownChartNames() const
{
    return BackGroundSeries()->ShownNames();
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
    if (MutableWindow().SetRange(from, to))
        PlayAt(BaseSeconds() + CTimeWindow::Margin);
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
        if (Window().SpanToAxis(span.begin, span.end, x1, x2))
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
    const qint64 noon = BaseSeconds() + CTimeWindow::Margin;
    CentreOn(noon);
    m_pChartView->SetMidText(CTimeWindow::FormatSeconds(noon));
    SetZoomLevel(CTimeWindow::WidestZoomStep);
    ShowZoomByType(ZoomLevel());
    RepaintTimeSlider();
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
    if (IsDragging())
        return;
    const qint64 clamped = Window().ClampToRange(seconds);
    m_pChartView->SetMidText(CTimeWindow::FormatSeconds(clamped));
    CentreOn(clamped);
    RepaintTimeSlider();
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
    BeginDrag(pos);
}

void CMultiTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    SetDragging(false);
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !m_pChartView->PlotRect().contains(pos))
        return;
    ReleaseOpenHand();
    MouseTextSeries()->Clear();
    const CChartAxis& axis = m_pChartView->HorizontalAxis();
    const qint64 t = BaseSeconds() + static_cast<qint64>(CTimeWindow::AxisValueAt(
                                         pos.x(), m_pChartView->PlotRect(), m_pChartView->PlotWidth(),
                                         axis.Minimum(), axis.Maximum()));
    for (int row = 0; row < MaxRows; ++row)
        if (RowSeries(row)->IsClickSeries(QPoint(pos.x(), pos.y() - 3)))
            emit MouseClick(row, static_cast<time_t>(t));
}

void CMultiTimeSlider::enterEvent(QEnterEvent*)
{
    emit MouseEnter();
    HoverTimer()->start(HoverRefreshMs);
}

void CMultiTimeSlider::leaveEvent(QEvent*)
{
    MouseTextSeries()->Clear();
    HoverTimer()->stop();
    emit MouseLeave();
    if (IsOpenHand())
        m_pChartView->unsetCursor();
    RepaintTimeSlider();
}
