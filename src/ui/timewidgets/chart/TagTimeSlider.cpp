#include "ui/timewidgets/chart/TagTimeSlider.h"

#include "ui/timewidgets/chart/ChartView.h"
#include "ui/timewidgets/chart/LineEditDialog.h"
#include "ui/timewidgets/chart/TimelineSpan.h"
#include "ui/timewidgets/chart/series/TagSeries.h"
#include "ui/widgets/controls/DateTimePair.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>

namespace
{
constexpr int TagTop = 29;
constexpr int TagBottom = 36;
constexpr int TagSeriesIndex = 3;
} // namespace

CTagTimeSlider::CTagTimeSlider(QWidget* parent)
    : CTimeSlider(parent), m_pEditAction(new QAction(tr("Edit tag"), this)),
      m_pDeleteAction(new QAction(tr("Delete tag"), this))
{
    LoadTagSeries();
    ChartView()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ChartView(), &QWidget::customContextMenuRequested, this, &CTagTimeSlider::RightMouseResponse);
    connect(m_pEditAction, &QAction::triggered, this, &CTagTimeSlider::OnSlotEdit);
    connect(m_pDeleteAction, &QAction::triggered, this, &CTagTimeSlider::OnSlotDel);
}

CTagTimeSlider::~CTagTimeSlider() = default;

void CTagTimeSlider::LoadTagSeries()
{
    m_pTagSeries = new CTagSeries(QPixmap(QStringLiteral(":/images/public/Timeslider/Tag.png")));
    ChartView()->InsertSeries(TagSeriesIndex, m_pTagSeries);
}

void CTagTimeSlider::AddTagTime(QList<CDateTimePair>& tags)
{
    if (tags.isEmpty())
        return;
    for (const CDateTimePair& pair : tags)
    {
        const tagTimelineSpan tag = ReadTimelineSpan(pair, QBrush());
        int x1 = 0;
        int x2 = 0;
        if (!tag.begin.isValid() || !tag.end.isValid() || !Window().SpanToAxis(tag.begin, tag.end, x1, x2))
            continue;
        // Keyed by the real start, so that a tag reaching in from before the range is still found.
        const int key = static_cast<int>(Window().AxisSeconds(tag.begin));
        m_pTagSeries->AddPoint(QPoint(x1, TagTop), QPoint(x2, TagBottom), tag.name, key);
    }
    RepaintTimeSlider();
}

void CTagTimeSlider::Reset()
{
    m_pTagSeries->Clear();
    CTimeSlider::Reset();
}

void CTagTimeSlider::mousePressEvent(QMouseEvent* event)
{
    int key = 0;
    if (m_pTagSeries->IsClickTag(event->position().toPoint(), key))
        return;
    CTimeSlider::mousePressEvent(event);
}

void CTagTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    EndDrag();
    if (!ChartView()->PlotRect().contains(pos))
        return;
    int key = 0;
    if (!m_pTagSeries->IsClickTag(pos, key))
    {
        CTimeSlider::mouseReleaseEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton)
        emit MouseClick(static_cast<time_t>(BaseSeconds() + key));
}

void CTagTimeSlider::RightMouseResponse(const QPoint& ptMouse)
{
    int key = 0;
    if (!m_pTagSeries->IsClickTag(ptMouse, key))
        return;
    m_nCurrentTag = key;
    SetMenuOpen(true);
    QMenu menu(this);
    menu.addAction(m_pEditAction);
    menu.addAction(m_pDeleteAction);
    menu.exec(QCursor::pos());
    m_nCurrentTag = -1;
    SetMenuOpen(false);
    ChartView()->setAttribute(Qt::WA_UnderMouse);
    RepaintTimeSlider();
}

void CTagTimeSlider::OnSlotEdit()
{
    emit SignalBeginEditTag();
    {
        CLineEditDialog dialog(this);
        dialog.SetTagTime(CTimeWindow::FormatSeconds(CurrentTagTime()));
        dialog.SetInputText(m_pTagSeries->GetTagName(m_nCurrentTag));
        connect(&dialog, &CLineEditDialog::SignalSaveInput, this, &CTagTimeSlider::OnSlotSaveTag);
        dialog.exec();
    }
    emit SignalEndEditTag();
}

void CTagTimeSlider::OnSlotSaveTag(const QString& strTagText)
{
    emit SignalSetTagLable(strTagText, CurrentTagTime());
}

void CTagTimeSlider::OnSlotDel()
{
    if (CWarningDlg::AskDestructive(tr("Information"), tr("Are you sure you want to delete the tag?"),
                                    this) == 0)
        return;
    m_pTagSeries->DelTag(m_nCurrentTag);
    emit SignalDelTag(CurrentTagTime());
    RepaintTimeSlider();
}
