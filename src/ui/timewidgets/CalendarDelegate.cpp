#include "ui/timewidgets/CalendarDelegate.h"

#include "ui/timewidgets/CalendarModel.h"
#include "ui/timewidgets/CalendarWidget.h"

#include <QPainter>

namespace
{
const char kNormal[] = ":/images/public/Calendar/CalendarNormal.png";
const char kHover[] = ":/images/public/Calendar/CalendarHover.png";
const char kFocus[] = ":/images/public/Calendar/CalendarFocus.png";
const char kWeekLeft[] = ":/images/public/Calendar/WeekLeft.png";
const char kWeekMiddle[] = ":/images/public/Calendar/WeekMiddle.png";
const char kWeekRight[] = ":/images/public/Calendar/WeekRight.png";
} // namespace

CCalendarDelegate::CCalendarDelegate(CCalendarWidget* widget) : QItemDelegate(widget), m_pWidget(widget) {}

void CCalendarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    const auto* model = qobject_cast<const CCalendarModel*>(index.model());
    const QDate date = model ? model->DateForCell(index.row(), index.column()) : QDate();
    if (date.isValid())
    {
        m_storedOption = option;
        m_pModel = model;
        m_pWidget->paintCell(painter, option.rect, date);
        return;
    }
    if (index.row() != 0)
    {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    const char* picture = index.column() == 0 ? kWeekLeft : index.column() == 6 ? kWeekRight : kWeekMiddle;
    painter->drawPixmap(option.rect, QPixmap(picture));
    painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
}

void CCalendarDelegate::paintCell(QPainter* painter, const QRect& rect, const QDate& date) const
{
    m_storedOption.rect = rect;
    const CCalendarModel* model = m_pModel;
    if (!model)
        return;
    int row = -1;
    int column = -1;
    model->CellForDate(date, &row, &column);
    if (row == -1)
        return;
    QItemDelegate::paint(painter, m_storedOption, model->index(row, column));
}

void CCalendarDelegate::drawDecoration(QPainter* painter, const QStyleOptionViewItem& option, const QRect&,
                                       const QPixmap&) const
{
    painter->fillRect(option.rect, QColor(155, 155, 155));
    painter->drawPixmap(option.rect, QPixmap(kNormal));
    if (option.state & QStyle::State_MouseOver)
        painter->drawPixmap(option.rect, QPixmap(kHover));
}

void CCalendarDelegate::drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                    const QString& text) const
{
    if (!(option.state & QStyle::State_Selected))
    {
        QItemDelegate::drawDisplay(painter, option, rect, text);
        return;
    }
    painter->drawPixmap(rect, QPixmap(kFocus));
    painter->drawText(rect, Qt::AlignCenter, text);
}
