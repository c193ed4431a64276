// The test classes of the window shell, run together by WindowTestsMain.cpp.
#pragma once

#include <QObject>

class CTabSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void OverflowHidesTabsBeyondTheRoomAndListsAllInTheMenu();
    void HiddenTabMadeCurrentMovesBehindTheFixedTabs();
    void FixingMovesTheTabToTheEndOfTheFixedBlock();
    void RemovingKeepsTheRightTabCurrent_data();
    void RemovingKeepsTheRightTabCurrent();
    void DragReordersOnScreenAndReportsMovesOnlyOnRelease();
    void FixedTabCannotBeDragged();
    void WheelStepsAndStopsAtTheLastShownTab();
    void CloseButtonOfAnotherTabAsksToCloseThatTab();
    void MenuEntryOfAHiddenTabBringsItForward();
};
