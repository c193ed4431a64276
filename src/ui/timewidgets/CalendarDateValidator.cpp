#include "ui/timewidgets/CalendarDateValidator.h"

#include <QKeyEvent>

using Section = CCalendarDateSectionValidator::Section;

QString CCalendarDateSectionValidator::highlightString(const QString& str, int pos) const
{
    if (pos == 0)
        return QLatin1String("<b>") + str + QLatin1String("</b>");
    const int start = int(str.size()) - pos;
    return str.left(start) + QLatin1String("<b>") + str.mid(start) + QLatin1String("</b>");
}

Section CCalendarDateSectionValidator::BackspaceTwoDigits()
{
    --m_pos;
    if (m_pos < 0)
        m_pos = 1;
    if (m_pos == 0)
    {
        m_value = m_oldValue;
        return PrevSection;
    }
    m_value /= 10;
    return ThisSection;
}

Section CCalendarDateSectionValidator::TwoDigitKey(int key, int max)
{
    switch (key)
    {
    case Qt::Key_Left:
    case Qt::Key_Right:
        m_pos = 0;
        return ThisSection;
    case Qt::Key_Up:
        m_pos = 0;
        if (++m_value > max)
            m_value = 1;
        return ThisSection;
    case Qt::Key_Down:
        m_pos = 0;
        if (--m_value < 1)
            m_value = max;
        return ThisSection;
    case Qt::Key_Backspace:
    case Qt::Key_Back:
        return BackspaceTwoDigits();
    default:
        break;
    }
    if (key < Qt::Key_0 || key > Qt::Key_9)
        return ThisSection;
    const int digit = key - Qt::Key_0;
    m_value = m_pos == 0 ? digit : (m_value % 10) * 10 + digit;
    if (m_value > max)
        m_value = max;
    if (++m_pos > 1)
    {
        m_pos = 0;
        return NextSection;
    }
    return ThisSection;
}

namespace
{
QString TwoDigits(int value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}
} // namespace

void CCalendarDateSectionValidator::Reset(int value)
{
    m_value = m_oldValue = value;
    m_pos = 0;
}

QString CCalendarDateSectionValidator::TwoDigitText() const
{
    return highlightString(TwoDigits(m_value), m_pos);
}

QString CCalendarDateSectionValidator::NumberOrName(int number, int repeat, const QString& shortName,
                                                    const QString& longName)
{
    if (repeat <= 1)
        return QString::number(number);
    if (repeat == 2)
        return TwoDigits(number);
    return repeat == 3 ? shortName : longName;
}

// ---- day ----

Section CCalendarDayValidator::handleKey(int key)
{
    return TwoDigitKey(key, 31);
}

QDate CCalendarDayValidator::applyToDate(const QDate& date) const
{
    int day = qBound(1, m_value, 31);
    day = qMin(day, QDate(date.year(), date.month(), 1).daysInMonth());
    return QDate(date.year(), date.month(), day);
}

void CCalendarDayValidator::setDate(const QDate& date)
{
    Reset(date.day());
}

QString CCalendarDayValidator::text() const
{
    return TwoDigitText();
}

QString CCalendarDayValidator::text(const QDate& date, int repeat) const
{
    return NumberOrName(date.day(), repeat, m_locale.dayName(date.dayOfWeek(), QLocale::ShortFormat),
                        m_locale.dayName(date.dayOfWeek(), QLocale::LongFormat));
}

// ---- month ----

Section CCalendarMonthValidator::handleKey(int key)
{
    return TwoDigitKey(key, 12);
}

QDate CCalendarMonthValidator::applyToDate(const QDate& date) const
{
    const int month = qBound(1, m_value, 12);
    const int day = qMin(date.day(), QDate(date.year(), month, 1).daysInMonth());
    return QDate(date.year(), month, day);
}

void CCalendarMonthValidator::setDate(const QDate& date)
{
    Reset(date.month());
}

QString CCalendarMonthValidator::text() const
{
    return TwoDigitText();
}

QString CCalendarMonthValidator::text(const QDate& date, int repeat) const
{
    return NumberOrName(date.month(), repeat,
                        m_locale.standaloneMonthName(date.month(), QLocale::ShortFormat),
                        m_locale.standaloneMonthName(date.month(), QLocale::LongFormat));
}

// ---- year ----

CCalendarYearValidator::CCalendarYearValidator()
{
    m_value = m_oldValue = 2000;
}

int CCalendarYearValidator::pow10(int n)
{
    int power = 1;
    for (int i = 0; i < n; ++i)
        power *= 10;
    return power;
}

Section CCalendarYearValidator::handleKey(int key)
{
    switch (key)
    {
    case Qt::Key_Left:
    case Qt::Key_Right:
        m_pos = 0;
        return ThisSection;
    case Qt::Key_Up:
        m_pos = 0;
        ++m_value;
        return ThisSection;
    case Qt::Key_Down:
        m_pos = 0;
        --m_value;
        return ThisSection;
    case Qt::Key_Backspace:
    case Qt::Key_Back:
    {
        --m_pos;
        if (m_pos < 0)
            m_pos = 3;
        const int p = pow10(m_pos);
        m_value = m_oldValue / p * p + m_value % (p * 10) / 10;
        return m_pos == 0 ? PrevSection : ThisSection;
    }
    default:
        break;
    }
    if (key < Qt::Key_0 || key > Qt::Key_9)
        return ThisSection;
    const int digit = key - Qt::Key_0;
    const int p = pow10(m_pos);
    m_value = m_value / (p * 10) * (p * 10) + m_value % p * 10 + digit;
    if (++m_pos > 3)
    {
        m_pos = 0;
        return NextSection;
    }
    return ThisSection;
}

QDate CCalendarYearValidator::applyToDate(const QDate& date) const
{
    const int year = qMax(1, m_value);
    const int day = qMin(date.day(), QDate(year, date.month(), 1).daysInMonth());
    return QDate(year, date.month(), day);
}

void CCalendarYearValidator::setDate(const QDate& date)
{
    Reset(date.year());
}

QString CCalendarYearValidator::text() const
{
    QString str;
    for (int power = 1000; power >= 10; power /= 10)
        if (m_value < power)
            str += QLatin1Char('0');
    return highlightString(str + QString::number(m_value), m_pos);
}

QString CCalendarYearValidator::text(const QDate& date, int repeat) const
{
    if (repeat < 4)
        return TwoDigits(date.year() % 100);
    return QString::number(date.year());
}

// ---- the whole date ----

CCalendarDateValidator::CCalendarDateValidator()
    : m_initialDate(QDate::currentDate()), m_currentDate(m_initialDate)
{
}

CCalendarDateValidator::~CCalendarDateValidator()
{
    clear();
}

void CCalendarDateValidator::setLocale(const QLocale& locale)
{
    m_dayValidator.m_locale = locale;
    m_monthValidator.m_locale = locale;
    m_yearValidator.m_locale = locale;
}

int CCalendarDateValidator::countRepeat(const QString& str, int index) const
{
    const QChar ch = str.at(index);
    int count = 1;
    while (index + count < str.size() && str.at(index + count) == ch)
        ++count;
    return count;
}

void CCalendarDateValidator::clear()
{
    m_tokens.clear();
    m_separators.clear();
    m_currentToken = -1;
}

void CCalendarDateValidator::setFormat(const QString& format)
{
    clear();
    QString separator;
    bool quoting = false;
    int pos = 0;
    while (pos < format.size())
    {
        const QChar ch = format.at(pos);
        if (ch == QLatin1Char('\''))
        {
            quoting = !quoting;
            ++pos;
            continue;
        }
        CCalendarDateSectionValidator* validator = nullptr;
        if (!quoting)
        {
            if (ch == QLatin1Char('d'))
                validator = &m_dayValidator;
            else if (ch == QLatin1Char('M'))
                validator = &m_monthValidator;
            else if (ch == QLatin1Char('y'))
                validator = &m_yearValidator;
        }
        if (!validator)
        {
            separator += ch;
            ++pos;
            continue;
        }
        const int repeat = qMin(4, countRepeat(format, pos));
        m_separators.append(separator);
        separator.clear();
        m_tokens.push_back({validator, repeat});
        pos += repeat;
    }
    m_separators.append(separator);
    m_currentToken = m_tokens.empty() ? -1 : 0;
}

void CCalendarDateValidator::setInitialDate(const QDate& date)
{
    m_dayValidator.setDate(date);
    m_monthValidator.setDate(date);
    m_yearValidator.setDate(date);
    m_initialDate = date;
    m_currentDate = date;
    m_lastSectionMove = CCalendarDateSectionValidator::ThisSection;
}

QString CCalendarDateValidator::currentText() const
{
    QString str;
    size_t token = 0;
    for (const QString& separator : m_separators)
    {
        str += separator;
        if (token < m_tokens.size())
        {
            const tagSectionToken& section = m_tokens[token];
            str += int(token) == m_currentToken ? section.validator->text()
                                                : section.validator->text(m_currentDate, section.repeat);
            ++token;
        }
    }
    return str;
}

void CCalendarDateValidator::toNextToken()
{
    if (m_tokens.empty())
        return;
    m_currentToken = (m_currentToken + 1) % int(m_tokens.size());
}

void CCalendarDateValidator::toPreviousToken()
{
    if (m_tokens.empty())
        return;
    m_currentToken = (m_currentToken + int(m_tokens.size()) - 1) % int(m_tokens.size());
}

void CCalendarDateValidator::applyToDate()
{
    m_currentDate = m_yearValidator.applyToDate(m_currentDate);
    m_currentDate = m_monthValidator.applyToDate(m_currentDate);
    m_currentDate = m_dayValidator.applyToDate(m_currentDate);
}

void CCalendarDateValidator::handleKeyEvent(QKeyEvent* event)
{
    if (m_currentToken < 0)
        return;
    const int key = event->key();
    if (m_lastSectionMove == CCalendarDateSectionValidator::NextSection &&
        (key == Qt::Key_Backspace || key == Qt::Key_Back))
        toPreviousToken();
    if (key == Qt::Key_Right)
        toNextToken();
    else if (key == Qt::Key_Left)
        toPreviousToken();
    m_lastSectionMove = m_tokens[size_t(m_currentToken)].validator->handleKey(key);
    applyToDate();
    if (m_lastSectionMove == CCalendarDateSectionValidator::NextSection)
        toNextToken();
    else if (m_lastSectionMove == CCalendarDateSectionValidator::PrevSection)
        toPreviousToken();
}
