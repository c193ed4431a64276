#pragma once

#include <QObject>

class CalendarTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void placesMonthsInTheGrid();
    void hidesOtherMonthsDays();
    void rangeDragInBothDirections();
    void dragEndingInAnotherMonthCountsAsClick();
    void singleClickSignalOrder();
    void singleSelectionDragStoresRange();
    void noSelectionIgnoresPointerAndKeys();
    void julianDayLimits();
    void rangeClampsWithoutDateChangedSignal();
    void dayMarksKindsAndDuplicates();
    void dayMarkIsPaintedInTheCorner();
    void monthNamesFitTheBar();
    void wheelStepsMonths();
    void stepsFromTheShownMonthAfterADrag();
    void typedEntryAcceptsAfterDelay();
    void typedEntryReturnAndEscape();
    void typedSectionsTable();
    void typedFormatsWithQuotesAndLongRuns();
    void navigatorFollowsSelectionMode();
    void leaveCalendarAfterShowing();
};
