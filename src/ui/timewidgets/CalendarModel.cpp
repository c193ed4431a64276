#include "ui/timewidgets/CalendarModel.h"

#include "ui/timewidgets/CalendarView.h"

#include <QLocale>
#include <QPalette>

namespace
{
const int kRows = 6;
const int kColumns = 7;
} // namespace

CCalendarModel::CCalendarModel(QObject* parent)
    : QAbstractTableModel(parent), m_date(QDate::currentDate()), m_minimumDate(QDate::fromJulianDay(1)),
      m_maximumDate(7999, 12, 31), m_shownYear(m_date.year()), m_shownMonth(m_date.month()),
      m_selectBegin(m_date), m_selectEnd(m_date)
{
}

int CCalendarModel::rowCount(const QModelIndex&) const
{
    return m_firstRow + kRows;
}

int CCalendarModel::columnCount(const QModelIndex&) const
{
    return m_firstColumn + kColumns;
}

Qt::DayOfWeek CCalendarModel::DayOfWeekForColumn(int column) const
{
    const int col = column - m_firstColumn;
    if (col < 0 || col > 6)
        return Qt::Sunday;
    int day = m_firstDay + col;
    if (day > 7)
        day -= 7;
    return Qt::DayOfWeek(day);
}

int CCalendarModel::ColumnForDayOfWeek(Qt::DayOfWeek day) const
{
    if (day < 1 || day > 7)
        return -1;
    int column = day - m_firstDay;
    if (column < 0)
        column += 7;
    return column + m_firstColumn;
}

QDate CCalendarModel::ReferenceDate() const
{
    for (int day = 1; day <= 31; ++day)
    {
        const QDate date(m_shownYear, m_shownMonth, day);
        if (date.isValid())
            return date;
    }
    return QDate();
}

int CCalendarModel::ColumnForFirstOfMonth(const QDate& date) const
{
    return (ColumnForDayOfWeek(Qt::DayOfWeek(date.dayOfWeek())) - (date.day() % 7) + 8) % 7;
}

int CCalendarModel::MonthShift() const
{
    const QDate reference = ReferenceDate();
    return ColumnForFirstOfMonth(reference) - m_firstColumn < 1 ? 1 : 0;
}

QDate CCalendarModel::DateForCell(int row, int column) const
{
    if (row < m_firstRow || row > m_firstRow + kRows - 1 || column < m_firstColumn ||
        column > m_firstColumn + kColumns - 1)
        return QDate();
    const QDate reference = ReferenceDate();
    if (!reference.isValid())
        return QDate();
    const int firstColumn = ColumnForFirstOfMonth(reference);
    const int shift = firstColumn - m_firstColumn < 1 ? 1 : 0;
    const QDate date = reference.addDays(7 * (row - m_firstRow - shift) + (column - firstColumn));
    if (!m_bOtherDayShown && (date.month() != m_shownMonth || date.year() != m_shownYear))
        return QDate();
    return date;
}

void CCalendarModel::CellForDate(const QDate& date, int* row, int* column) const
{
    if (!row && !column)
        return;
    if (row)
        *row = -1;
    if (column)
        *column = -1;
    const QDate reference = ReferenceDate();
    if (!reference.isValid() || !date.isValid())
        return;
    const int firstColumn = ColumnForFirstOfMonth(reference);
    const qint64 position = reference.daysTo(date) - m_firstColumn + firstColumn + reference.day() - 1;
    int c = int(position % 7);
    qint64 r = position / 7;
    if (c < 0)
    {
        c += 7;
        r -= 1;
    }
    r += MonthShift();
    if (r < 0 || r > kRows - 1 || c < 0 || c > kColumns - 1)
        return;
    if (row)
        *row = int(r) + m_firstRow;
    if (column)
        *column = c + m_firstColumn;
}

QString CCalendarModel::DayName(Qt::DayOfWeek day) const
{
    const QLocale locale = m_pView ? m_pView->locale() : QLocale();
    switch (m_horHeaderFormat)
    {
    case CCalendarWidget::SingleLetterDayNames:
    {
        const QString standalone = locale.standaloneDayName(day, QLocale::NarrowFormat);
        if (standalone == locale.dayName(day, QLocale::NarrowFormat))
            return standalone.left(1);
        return standalone;
    }
    case CCalendarWidget::ShortDayNames:
        return locale.dayName(day, QLocale::ShortFormat);
    case CCalendarWidget::LongDayNames:
        return locale.dayName(day, QLocale::LongFormat);
    default:
        return QString();
    }
}

bool CCalendarModel::IsHeaderCell(int row, int column) const
{
    return (m_bWeekNumbersShown && column == 0) ||
           (m_horHeaderFormat != CCalendarWidget::NoHorizontalHeader && row == 0);
}

QTextCharFormat CCalendarModel::FormatForCell(int row, int column) const
{
    QPalette palette;
    QPalette::ColorGroup group = QPalette::Active;
    QFont font;
    if (m_pView)
    {
        palette = m_pView->palette();
        if (!m_pView->isEnabled())
            group = QPalette::Disabled;
        else if (!m_pView->isActiveWindow())
            group = QPalette::Inactive;
        font = m_pView->font();
    }
    QTextCharFormat format;
    format.setFont(font);
    const bool header = IsHeaderCell(row, column);
    format.setBackground(palette.brush(group, header ? QPalette::AlternateBase : QPalette::Base));
    format.setForeground(palette.brush(group, QPalette::Text));
    if (header)
        format.merge(m_headerFormat);
    if (column >= m_firstColumn && column < m_firstColumn + kColumns)
    {
        const auto it = m_dayFormats.constFind(DayOfWeekForColumn(column));
        if (it != m_dayFormats.constEnd())
            format.merge(*it);
    }
    if (!header)
    {
        const QDate date = DateForCell(row, column);
        format.merge(m_dateFormats.value(date));
        if (!date.isValid() || date < m_minimumDate || date > m_maximumDate)
            format.setBackground(palette.brush(group, QPalette::Window));
        if (date.month() != m_shownMonth)
            format.setForeground(palette.brush(QPalette::Disabled, QPalette::Text));
    }
    return format;
}

QVariant CCalendarModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    const int column = index.column();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role == Qt::DisplayRole)
    {
        if (m_bWeekNumbersShown && column == 0 && row >= m_firstRow && row < m_firstRow + kRows)
        {
            const QDate date = DateForCell(row, ColumnForDayOfWeek(Qt::Monday));
            return date.isValid() ? QVariant(date.weekNumber()) : QVariant(QString());
        }
        if (m_horHeaderFormat != CCalendarWidget::NoHorizontalHeader && row == 0 && column >= m_firstColumn &&
            column < m_firstColumn + kColumns)
            return DayName(DayOfWeekForColumn(column));
        const QDate date = DateForCell(row, column);
        return date.isValid() ? QVariant(date.day()) : QVariant(QString());
    }
    if (role == Qt::ToolTipRole || role == Qt::FontRole || role == Qt::BackgroundRole ||
        role == Qt::ForegroundRole)
    {
        const QTextCharFormat format = FormatForCell(row, column);
        switch (role)
        {
        case Qt::ToolTipRole:
            return format.toolTip();
        case Qt::FontRole:
            return format.font();
        case Qt::BackgroundRole:
            return format.background().color();
        default:
            return format.foreground().color();
        }
    }
    return QVariant();
}

Qt::ItemFlags CCalendarModel::flags(const QModelIndex& index) const
{
    const QDate date = DateForCell(index.row(), index.column());
    if (date.isValid() && (date < m_minimumDate || date > m_maximumDate))
        return Qt::NoItemFlags;
    return QAbstractTableModel::flags(index);
}

bool CCalendarModel::insertRows(int row, int count, const QModelIndex& parent)
{
    beginInsertRows(parent, row, row + count - 1);
    endInsertRows();
    return true;
}

bool CCalendarModel::insertColumns(int column, int count, const QModelIndex& parent)
{
    beginInsertColumns(parent, column, column + count - 1);
    endInsertColumns();
    return true;
}

bool CCalendarModel::removeRows(int row, int count, const QModelIndex& parent)
{
    beginRemoveRows(parent, row, row + count - 1);
    endRemoveRows();
    return true;
}

bool CCalendarModel::removeColumns(int column, int count, const QModelIndex& parent)
{
    beginRemoveColumns(parent, column, column + count - 1);
    endRemoveColumns();
    return true;
}

void CCalendarModel::SetDate(const QDate& date)
{
    if (date == m_date)
        return;
    m_date = date;
    if (m_date < m_minimumDate)
        m_date = m_minimumDate;
    else if (m_date > m_maximumDate)
        m_date = m_maximumDate;
    emit SignalDateChanged(m_date);
}

void CCalendarModel::SetSelectDate(const QDate& begin, const QDate& end)
{
    m_selectBegin = begin;
    m_selectEnd = end;
}

void CCalendarModel::ShowMonth(int year, int month)
{
    if (m_shownYear == year && m_shownMonth == month)
        return;
    m_shownYear = year;
    m_shownMonth = month;
    InternalUpdate();
}

void CCalendarModel::InternalUpdate()
{
    const QModelIndex begin = index(0, 0);
    const QModelIndex end = index(m_firstRow + kRows - 1, m_firstColumn + kColumns - 1);
    emit dataChanged(begin, end);
    emit headerDataChanged(Qt::Vertical, 0, m_firstRow + kRows - 1);
    emit headerDataChanged(Qt::Horizontal, 0, m_firstColumn + kColumns - 1);
}

void CCalendarModel::SetMinimumDate(const QDate& date)
{
    if (!date.isValid() || date == m_minimumDate)
        return;
    m_minimumDate = date;
    if (m_maximumDate < m_minimumDate)
        m_maximumDate = m_minimumDate;
    if (m_date < m_minimumDate)
        m_date = m_minimumDate;
    InternalUpdate();
}

void CCalendarModel::SetMaximumDate(const QDate& date)
{
    if (!date.isValid() || date == m_maximumDate)
        return;
    m_maximumDate = date;
    if (m_minimumDate > m_maximumDate)
        m_minimumDate = m_maximumDate;
    if (m_date > m_maximumDate)
        m_date = m_maximumDate;
    InternalUpdate();
}

void CCalendarModel::SetRange(const QDate& min, const QDate& max)
{
    m_minimumDate = min;
    m_maximumDate = max;
    if (m_minimumDate > m_maximumDate)
        std::swap(m_minimumDate, m_maximumDate);
    if (m_date < m_minimumDate)
        m_date = m_minimumDate;
    if (m_date > m_maximumDate)
        m_date = m_maximumDate;
    InternalUpdate();
}

void CCalendarModel::SetHorHeaderFormat(CCalendarWidget::HorizontalHeaderFormat format)
{
    if (m_horHeaderFormat == format)
        return;
    const CCalendarWidget::HorizontalHeaderFormat old = m_horHeaderFormat;
    m_horHeaderFormat = format;
    if (old == CCalendarWidget::NoHorizontalHeader)
    {
        m_firstRow = 1;
        insertRow(0);
    }
    else if (format == CCalendarWidget::NoHorizontalHeader)
    {
        m_firstRow = 0;
        removeRow(0);
    }
    InternalUpdate();
}

void CCalendarModel::SetFirstColumnDay(Qt::DayOfWeek day)
{
    if (m_firstDay == day)
        return;
    m_firstDay = day;
    InternalUpdate();
}

void CCalendarModel::SetWeekNumbersShown(bool shown)
{
    if (m_bWeekNumbersShown == shown)
        return;
    m_bWeekNumbersShown = shown;
    if (shown)
    {
        m_firstColumn = 1;
        insertColumn(0);
    }
    else
    {
        m_firstColumn = 0;
        removeColumn(0);
    }
    InternalUpdate();
}
