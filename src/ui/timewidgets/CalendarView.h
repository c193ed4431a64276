// The calendar's grid view: keys, wheel, clicks and drags become date signals; a drag over days
// of the shown month selects a range (SignalSelectDate on release).  Interaction is on while the
// selection mode is not NoSelection.  UI thread only.
#pragma once

#include <QDate>
#include <QTableView>

class CCalendarModel;

class CCalendarView : public QTableView
{
    Q_OBJECT
public:
    explicit CCalendarView(QWidget* parent = nullptr);

    QDate handleMouseEvent(QMouseEvent* event);
    void keyboardSearch(const QString&) override {}
    void UpdateGeometries() { updateGeometries(); }
    // The date keys and the wheel step from: the current cell's, or without one the first day of
    // the month shown.
    QDate NavigationDate() const;

signals:
    void showDate(QDate date);
    void changeDate(QDate date, bool changeMonth, bool bChangeDate = false);
    void clicked(QDate date);
    void editingFinished();
    void focusout();
    void SignalSelectDate(QDate dtBegin, QDate dtEnd);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    CCalendarModel* CalendarModel() const;
    bool Interactive() const { return selectionMode() != QAbstractItemView::NoSelection; }
    QDate DateOf(const QModelIndex& index) const;
    void SelectDrag(const QModelIndex& from, const QModelIndex& to);

    bool m_bValidPress = false;
    QModelIndex m_pressedIndex;
    QModelIndex m_lastDragIndex;
    bool m_bPressInShownMonth = false;
};
