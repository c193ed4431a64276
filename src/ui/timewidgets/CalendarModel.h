// The month grid of the calendar: six week rows of seven day columns, plus a day-name row and a
// week-number column when shown.  Maps cells to dates, gives each its text, colours and font, and
// holds the current date, the allowed range, the shown month and the stored selection range.
// UI thread only; the view must be set before any cell is formatted.
#pragma once

#include "ui/timewidgets/CalendarWidget.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QMap>
#include <QTextCharFormat>

class CCalendarView;

class CCalendarModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit CCalendarModel(QObject* parent = nullptr);

    void SetView(CCalendarView* view) { m_pView = view; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    Qt::DayOfWeek DayOfWeekForColumn(int column) const;
    int ColumnForDayOfWeek(Qt::DayOfWeek day) const;
    QDate ReferenceDate() const;
    int ColumnForFirstOfMonth(const QDate& date) const;
    QDate DateForCell(int row, int column) const;
    void CellForDate(const QDate& date, int* row, int* column) const;
    QString DayName(Qt::DayOfWeek day) const;
    QTextCharFormat FormatForCell(int row, int column) const;

    void SetDate(const QDate& date);
    void SetSelectDate(const QDate& begin, const QDate& end);
    void ShowMonth(int year, int month);
    void InternalUpdate();
    void SetMinimumDate(const QDate& date);
    void SetMaximumDate(const QDate& date);
    void SetRange(const QDate& min, const QDate& max);
    void SetHorHeaderFormat(CCalendarWidget::HorizontalHeaderFormat format);
    void SetFirstColumnDay(Qt::DayOfWeek day);
    void SetWeekNumbersShown(bool shown);
    void SetOtherDayShown(bool shown) { m_bOtherDayShown = shown; }

    Qt::DayOfWeek FirstColumnDay() const { return m_firstDay; }
    bool IsWeekNumbersShown() const { return m_bWeekNumbersShown; }
    bool IsOtherDayShown() const { return m_bOtherDayShown; }

    int m_firstColumn = 1;
    int m_firstRow = 1;
    QDate m_date;
    QDate m_minimumDate;
    QDate m_maximumDate;
    int m_shownYear = 0;
    int m_shownMonth = 0;
    CCalendarWidget::HorizontalHeaderFormat m_horHeaderFormat = CCalendarWidget::ShortDayNames;
    QMap<Qt::DayOfWeek, QTextCharFormat> m_dayFormats;
    QMap<QDate, QTextCharFormat> m_dateFormats;
    QTextCharFormat m_headerFormat;
    QDate m_selectBegin;
    QDate m_selectEnd;

signals:
    void SignalDateChanged(QDate dt);

private:
    int MonthShift() const;
    bool IsHeaderCell(int row, int column) const;

    Qt::DayOfWeek m_firstDay = Qt::Sunday;
    bool m_bWeekNumbersShown = true;
    bool m_bOtherDayShown = true;
    CCalendarView* m_pView = nullptr;
};
