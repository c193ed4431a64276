// The text of a date being typed in the calendar, section by section (day, month, year) in the
// order of a date format; digits, arrows and Backspace edit the current section.  The three
// section validators are helpers of this class only.  UI thread only.
#pragma once

#include <QDate>
#include <QLocale>
#include <QStringList>

#include <memory>
#include <vector>

class QKeyEvent;

// One section of a typed date.
class CCalendarDateSectionValidator
{
public:
    enum Section
    {
        NextSection = 0,
        ThisSection = 1,
        PrevSection = 2
    };

    virtual ~CCalendarDateSectionValidator() = default;
    virtual Section handleKey(int key) = 0;
    virtual QDate applyToDate(const QDate& date) const = 0;
    virtual void setDate(const QDate& date) = 0;
    virtual QString text() const = 0;
    virtual QString text(const QDate& date, int repeat) const = 0;

    QString highlightString(const QString& str, int pos) const;

    QLocale m_locale;

protected:
    // Keys of a two-digit section (day, month): wrapping arrows, digits capped at max, Backspace.
    Section TwoDigitKey(int key, int max);
    Section BackspaceTwoDigits();
    void Reset(int value);
    QString TwoDigitText() const;
    // Repeat 1: the number, 2: two digits, 3: the short name, 4: the long name.
    static QString NumberOrName(int number, int repeat, const QString& shortName, const QString& longName);

    int m_pos = 0;
    int m_value = 1;
    int m_oldValue = 1;
};

class CCalendarDayValidator : public CCalendarDateSectionValidator
{
public:
    Section handleKey(int key) override;
    QDate applyToDate(const QDate& date) const override;
    void setDate(const QDate& date) override;
    QString text() const override;
    QString text(const QDate& date, int repeat) const override;
};

class CCalendarMonthValidator : public CCalendarDateSectionValidator
{
public:
    Section handleKey(int key) override;
    QDate applyToDate(const QDate& date) const override;
    void setDate(const QDate& date) override;
    QString text() const override;
    QString text(const QDate& date, int repeat) const override;
};

class CCalendarYearValidator : public CCalendarDateSectionValidator
{
public:
    CCalendarYearValidator();
    Section handleKey(int key) override;
    QDate applyToDate(const QDate& date) const override;
    void setDate(const QDate& date) override;
    QString text() const override;
    QString text(const QDate& date, int repeat) const override;
    static int pow10(int n);
};

class CCalendarDateValidator
{
public:
    CCalendarDateValidator();
    ~CCalendarDateValidator();
    CCalendarDateValidator(const CCalendarDateValidator&) = delete;
    CCalendarDateValidator& operator=(const CCalendarDateValidator&) = delete;

    void setLocale(const QLocale& locale);
    void setFormat(const QString& format);
    void setInitialDate(const QDate& date);
    void handleKeyEvent(QKeyEvent* event);
    QString currentText() const;
    QDate currentDate() const { return m_currentDate; }

private:
    struct tagSectionToken
    {
        CCalendarDateSectionValidator* validator;
        int repeat;
    };

    void applyToDate();
    void toNextToken();
    void toPreviousToken();
    int countRepeat(const QString& str, int index) const;
    void clear();

    QStringList m_separators;
    std::vector<tagSectionToken> m_tokens;
    CCalendarDayValidator m_dayValidator;
    CCalendarMonthValidator m_monthValidator;
    CCalendarYearValidator m_yearValidator;
    int m_currentToken = -1;
    QDate m_initialDate;
    QDate m_currentDate;
    CCalendarDateSectionValidator::Section m_lastSectionMove = CCalendarDateSectionValidator::ThisSection;
};
