#include "ui/timewidgets/CalendarView.h"

#include "ui/timewidgets/CalendarModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

CCalendarView::CCalendarView(QWidget* parent) : QTableView(parent)
{
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setShowGrid(false);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setVisible(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CCalendarModel* CCalendarView::CalendarModel() const
{
    return qobject_cast<CCalendarModel*>(model());
}

QDate CCalendarView::DateOf(const QModelIndex& index) const
{
    const CCalendarModel* calendar = CalendarModel();
    return calendar && index.isValid() ? calendar->DateForCell(index.row(), index.column()) : QDate();
}

QDate CCalendarView::NavigationDate() const
{
    const QDate current = DateOf(currentIndex());
    const CCalendarModel* calendar = CalendarModel();
    if (current.isValid() || calendar == nullptr)
        return current;
    return QDate(calendar->m_shownYear, calendar->m_shownMonth, 1);
}

QDate CCalendarView::handleMouseEvent(QMouseEvent* event)
{
    const CCalendarModel* calendar = CalendarModel();
    if (!calendar)
        return QDate();
    const QModelIndex index = indexAt(event->position().toPoint());
    const QDate date = DateOf(index);
    if (date.isValid() && date >= calendar->m_minimumDate && date <= calendar->m_maximumDate)
        return date;
    return QDate();
}

QModelIndex CCalendarView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (!CalendarModel())
        return QTableView::moveCursor(action, modifiers);
    if (!Interactive())
        return currentIndex();
    QDate date = NavigationDate();
    const bool rtl = isRightToLeft();
    switch (action)
    {
    case MoveUp:
        date = date.addDays(-7);
        break;
    case MoveDown:
        date = date.addDays(7);
        break;
    case MoveLeft:
        date = date.addDays(rtl ? 1 : -1);
        break;
    case MoveRight:
        date = date.addDays(rtl ? -1 : 1);
        break;
    case MoveHome:
        date = QDate(date.year(), date.month(), 1);
        break;
    case MoveEnd:
        date = QDate(date.year(), date.month(), date.daysInMonth());
        break;
    case MovePageUp:
        date = date.addMonths(-1);
        break;
    case MovePageDown:
        date = date.addMonths(1);
        break;
    case MoveNext:
    case MovePrevious:
        return currentIndex();
    default:
        break;
    }
    emit changeDate(date, true, false);
    return currentIndex();
}

void CCalendarView::keyPressEvent(QKeyEvent* event)
{
    if (CalendarModel() && Interactive())
    {
        const int key = event->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select)
        {
            emit editingFinished();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void CCalendarView::wheelEvent(QWheelEvent* event)
{
    if (!CalendarModel())
    {
        QTableView::wheelEvent(event);
        return;
    }
    const int steps = event->angleDelta().y() / 120;
    emit showDate(NavigationDate().addMonths(-steps));
}

bool CCalendarView::event(QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        emit focusout();
    return QTableView::event(event);
}

void CCalendarView::mousePressEvent(QMouseEvent* event)
{
    CCalendarModel* calendar = CalendarModel();
    if (!calendar)
    {
        QTableView::mousePressEvent(event);
        return;
    }
    if (!Interactive() || event->button() != Qt::LeftButton)
        return;
    m_bPressInShownMonth = false;
    const QDate date = handleMouseEvent(event);
    if (date.isValid())
    {
        m_bValidPress = true;
        int row = -1;
        int column = -1;
        calendar->CellForDate(date, &row, &column);
        if (row != -1 && column != -1)
        {
            m_pressedIndex = calendar->index(row, column);
            m_bPressInShownMonth = date.month() == calendar->m_shownMonth;
            selectionModel()->setCurrentIndex(m_pressedIndex, QItemSelectionModel::NoUpdate);
        }
    }
    else
    {
        m_pressedIndex = QModelIndex();
        m_bValidPress = false;
        event->ignore();
    }
    m_lastDragIndex = m_pressedIndex;
}

void CCalendarView::SelectDrag(const QModelIndex& from, const QModelIndex& to)
{
    CCalendarModel* calendar = CalendarModel();
    QItemSelectionModel* selection = selectionModel();
    selection->clearSelection();
    const QModelIndex top = to.row() < from.row() ? to : from;
    const QModelIndex bottom = top == from ? to : from;
    const int lastColumn = calendar->columnCount() - 1;
    for (int row = top.row(); row <= bottom.row(); ++row)
    {
        int first = 0;
        int last = lastColumn;
        if (row == top.row())
        {
            first = top.column();
            last = top.row() == bottom.row() ? bottom.column() : lastColumn;
        }
        else if (row == bottom.row())
        {
            last = bottom.column();
        }
        // Qt selects a span only from left to right; a drag to the left on one row gives first > last.
        const int left = qMin(first, last);
        const int right = qMax(first, last);
        selection->select(QItemSelection(calendar->index(row, left), calendar->index(row, right)),
                          QItemSelectionModel::Select);
        m_lastDragIndex = row == bottom.row() && row != top.row() ? bottom : calendar->index(row, last);
    }
}

void CCalendarView::mouseMoveEvent(QMouseEvent* event)
{
    CCalendarModel* calendar = CalendarModel();
    if (!calendar || !Interactive())
    {
        QTableView::mouseMoveEvent(event);
        return;
    }
    const QDate date = handleMouseEvent(event);
    if (!date.isValid() || date.month() != calendar->m_shownMonth)
        return;
    int row = -1;
    int column = -1;
    calendar->CellForDate(date, &row, &column);
    if (row != -1 && column != -1)
    {
        const QModelIndex cell = calendar->index(row, column);
        if (m_bPressInShownMonth && m_pressedIndex.isValid())
            SelectDrag(m_pressedIndex, cell);
        else
            selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    }
    QTableView::mouseMoveEvent(event);
}

void CCalendarView::mouseReleaseEvent(QMouseEvent* event)
{
    CCalendarModel* calendar = CalendarModel();
    if (!calendar)
    {
        QTableView::mouseReleaseEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton || !Interactive())
        return;
    if (!m_bValidPress)
    {
        event->ignore();
        m_pressedIndex = QModelIndex();
        return;
    }
    const QDate released = handleMouseEvent(event);
    if (released.isValid())
    {
        const QDate pressed = DateOf(m_pressedIndex);
        const QDate end = released.month() == pressed.month() ? released : DateOf(m_lastDragIndex);
        if (end != pressed && m_pressedIndex.isValid())
        {
            emit SignalSelectDate(qMin(pressed, end), qMax(pressed, end));
        }
        else
        {
            const int selected = int(selectionModel()->selectedIndexes().size());
            emit changeDate(end, true, selected > 1);
            emit SignalSelectDate(end, end);
        }
        emit clicked(end);
        if (style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, this))
            emit editingFinished();
    }
    m_bValidPress = false;
    m_pressedIndex = QModelIndex();
}

void CCalendarView::mouseDoubleClickEvent(QMouseEvent* event)
{
    CCalendarModel* calendar = CalendarModel();
    if (!calendar)
    {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    if (!Interactive())
        return;
    const QDate date = handleMouseEvent(event);
    m_bValidPress = false;
    if (date == calendar->m_date &&
        !style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, this))
        emit editingFinished();
}
