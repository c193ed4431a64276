// The month calendar: a navigation bar with month and year arrows above a grid of day pictures,
// one current date, a stored range of days chosen by dragging (MultiSelection), corner marks on
// days that callers flag (kind 0: days with recordings) and typed date entry.  183 x 200 pixels.
// UI thread only.
#pragma once

#include <QDate>
#include <QMap>
#include <QTextCharFormat>
#include <QWidget>

class QItemSelectionModel;
class QLabel;
class QToolButton;
class CCalendarModel;
class CCalendarView;
class CCalendarDelegate;
class CCalendarTextNavigator;

class CCalendarWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QDate SelectedDate READ SelectedDate WRITE SetSelectedDate)
    Q_PROPERTY(QDate MinimumDate READ MinimumDate WRITE SetMinimumDate)
    Q_PROPERTY(QDate MaximumDate READ MaximumDate WRITE SetMaximumDate)
    Q_PROPERTY(Qt::DayOfWeek FirstDayOfWeek READ FirstDayOfWeek WRITE SetFirstDayOfWeek)
    Q_PROPERTY(bool gridVisible READ IsGridVisible WRITE SetGridVisible)
    Q_PROPERTY(SelectionMode GetSelectionMode READ GetSelectionMode WRITE SetSelectionMode)
    Q_PROPERTY(HorizontalHeaderFormat GetHorizontalHeaderFormat READ GetHorizontalHeaderFormat WRITE
                   SetHorizontalHeaderFormat)
    Q_PROPERTY(VerticalHeaderFormat GetVerticalHeaderFormat READ GetVerticalHeaderFormat WRITE
                   SetVerticalHeaderFormat)
    Q_PROPERTY(bool headerVisible READ IsHeaderVisible WRITE SetHeaderVisible)
    Q_PROPERTY(bool navigationBarVisible READ IsHeaderVisible WRITE SetNavigationBarVisible)
    Q_PROPERTY(bool dateEditEnabled READ IsDateEditEnabled WRITE SetDateEditEnabled)
    Q_PROPERTY(int DateEditAcceptDelay READ DateEditAcceptDelay WRITE SetDateEditAcceptDelay)

public:
    enum HorizontalHeaderFormat
    {
        NoHorizontalHeader = 0,
        SingleLetterDayNames = 1,
        ShortDayNames = 2,
        LongDayNames = 3
    };
    Q_ENUM(HorizontalHeaderFormat)

    enum VerticalHeaderFormat
    {
        NoVerticalHeader = 0,
        ISOWeekNumbers = 1
    };
    Q_ENUM(VerticalHeaderFormat)

    enum SelectionMode
    {
        NoSelection = 0,
        SingleSelection = 1,
        MultiSelection = 2
    };
    Q_ENUM(SelectionMode)

    // Kinds of day marks; the system sets RecordDay only, the others draw alike.
    enum DayTickType
    {
        RecordDay = 0,
        MarkedDay1 = 1,
        MarkedDay2 = 2,
        MarkedDay3 = 3
    };

    explicit CCalendarWidget(QWidget* parent = nullptr);
    ~CCalendarWidget() override;

    QDate SelectedDate() const;
    void GetSelectedDate(QDate& begin, QDate& end) const;
    QDate GetCurrentDate() const;
    int YearShown() const;
    int MonthShown() const;

    QDate MinimumDate() const;
    void SetMinimumDate(const QDate& date);
    QDate MaximumDate() const;
    void SetMaximumDate(const QDate& date);

    Qt::DayOfWeek FirstDayOfWeek() const;
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    bool IsGridVisible() const;
    SelectionMode GetSelectionMode() const;
    void SetSelectionMode(SelectionMode mode);
    HorizontalHeaderFormat GetHorizontalHeaderFormat() const;
    void SetHorizontalHeaderFormat(HorizontalHeaderFormat format);
    VerticalHeaderFormat GetVerticalHeaderFormat() const;
    void SetVerticalHeaderFormat(VerticalHeaderFormat format);
    void SetOtherDayShown(bool shown);

    QTextCharFormat GetHeaderTextFormat() const;
    void SetHeaderTextFormat(const QTextCharFormat& format);
    QTextCharFormat WeekdayTextFormat(Qt::DayOfWeek day) const;
    void SetWeekdayTextFormat(Qt::DayOfWeek day, const QTextCharFormat& format);
    QMap<QDate, QTextCharFormat> DateTextFormat() const;
    QTextCharFormat DateTextFormat(const QDate& date) const;
    void SetDateTextFormat(const QDate& date, const QTextCharFormat& format);

    bool IsHeaderVisible() const { return m_bNavBarVisible; }
    void SetHeaderVisible(bool visible) { SetNavigationBarVisible(visible); }
    bool IsDateEditEnabled() const { return m_bDateEditEnabled; }
    void SetDateEditEnabled(bool enabled);
    int DateEditAcceptDelay() const;
    void SetDateEditAcceptDelay(int delay);

    void SetSelectedDate(const QDate& from, const QDate& to);

    void SetDayTick(const QDate& date, DayTickType kind);
    void RemoveDayTick(const QDate& date);
    void RemoveAllDayTick(DayTickType kind);
    bool IsHasDayTick(const QDate& date) const;
    int GetDayTickType(const QDate& date) const;
    QColor GetColorByTickType(int kind) const;

    void UpdateCell(const QDate& date);
    void UpdateCells();

    virtual void paintCell(QPainter* painter, const QRect& rect, const QDate& date) const;

signals:
    void SelectionChanged();
    void clicked(QDate date);
    void activated(QDate date);
    void SignalDateChanged(QDate dt);
    void SignalSelectDate(QDate dtBegin, QDate dtEnd);
    void CurrentPageChanged(int iYear, int iMonth);
    void LeaveCalendar();

public slots:
    void SetSelectedDate(QDate date);
    void SetDateRange(QDate minDate, QDate maxDate);
    void SetCurrentPage(int iYear, int iMonth);
    void SetGridVisible(bool bShow);
    void SetNavigationBarVisible(bool bVisible);
    void ShowNextMonth();
    void ShowPreviousMonth();
    void ShowNextYear();
    void ShowPreviousYear();
    void ShowSelectedDate();
    void ShowToDay();
    void OnCallJudgePos();

protected:
    bool event(QEvent* event) override;

protected slots:
    void OnShowDate(QDate date);
    void OnChangeDate(QDate date);
    void OnChangeDate(QDate date, bool changeMonth, bool bChangeDate = false);
    void OnSlotSelectDate(QDate dtBegin, QDate dtEnd);
    void OnEditingFinished();
    void OnPrevMonthClicked();
    void OnNextMonthClicked();
    void OnPrevYearClicked();
    void OnNextYearClicked();

private:
    void BuildNavigationBar();
    QToolButton* MakeArrowButton(const char* name, const char* picture);
    void Update();
    void UpdateMenu();
    void UpdateNavigationBar();
    void FitNavigationFont();
    void UpdateCurrentPage(QDate date);
    void ShowMonth(int year, int month);
    void SetCurrentCell(const QDate& date);
    void SetNavigatorEnabled(bool enable);
    void AfterRangeChange(const QDate& oldDate);
    void RepaintView();

    QMap<DayTickType, QList<QDate>> m_dayTicks;
    CCalendarModel* m_pModel = nullptr;
    CCalendarView* m_pView = nullptr;
    CCalendarDelegate* m_pDelegate = nullptr;
    QItemSelectionModel* m_pSelection = nullptr;
    CCalendarTextNavigator* m_pNavigator = nullptr;
    bool m_bDateEditEnabled = false;
    QWidget* m_pNavBar = nullptr;
    bool m_bNavBarVisible = true;
    QToolButton* m_pPrevMonth = nullptr;
    QToolButton* m_pNextMonth = nullptr;
    QToolButton* m_pPrevYear = nullptr;
    QToolButton* m_pNextYear = nullptr;
    QLabel* m_pMonthLabel = nullptr;
    QLabel* m_pYearLabel = nullptr;
};
