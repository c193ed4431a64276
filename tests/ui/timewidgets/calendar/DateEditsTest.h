#pragma once

#include <QObject>

class DateEditsTest : public QObject
{
    Q_OBJECT
private slots:
    void quickSelectList_data();
    void quickSelectList();
    void quickPickKeepsSeconds();
    void gridPicksChangeTheSectionUnderTheCursor();
    void confirmReportsOnlyChanges();
    void dateTimeEditOpensOnTheArrowOnly();
    void typedDateTimeIsKeptAsTyped_data();
    void typedDateTimeIsKeptAsTyped();
    void dateEditPopupBrowsesChoosesAndRestores();
    void calendarLabelFaceAndHoverCalendar();
    void calendarLabelSetsUpTheCalendarItMakesLate();
    void tableDateCellsOpenTheProgramsEdits();
};
