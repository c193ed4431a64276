// The test classes of the window shell, run together by WindowTestsMain.cpp.
#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

#include "ShellFixture.h"
#include "support/TestDatabase.h"

class CMainWindow;
class CControlPanelFrame;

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

class CSizeHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    void MaximisedCoversTheAvailableAreaAndNormalReturns();
    void FullScreenChildComesBackWithItsFlags();
};

class CRegistryTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void CreatesEachPageOnceAndNothingForTypesWithoutPage_data();
    void CreatesEachPageOnceAndNothingForTypesWithoutPage();
    void RefusesFactoriesForTypesThatHaveNoOwnPage();
    void LiveViewPagesComeFromTheirContainer();
    void RealMainViewType_data();
    void RealMainViewType();
    void ClearDestroysEveryPage();
    void PageTableAnswersByType();
};

class CWindowFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void NewTabsOpenBehindTheFixedControlPanel();
    void ClosingTheOnlyTabOfTheMainWindowAsksToCloseTheWindow();
    void HiddenTabMadeCurrentMovesOnceAndTheLayoutFollows();
    void DraggedTabReordersTheLayoutOnRelease();
    void ClosingAWindowClosesEveryTabButTheRefusingOne();
    void LayoutOfTwoWindowsComesBackAfterARestart();
};

class CControlPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void RowsFollowThePageTable();
    void ModulesWithoutAPageAreDisabled();
    void ClickOpensThePageBehindThePanel();
    void PointingDescribesAndHighlightsOneModule();
    void MainViewAsksBeforeStoppingCyclePreviews();
    void RoundModulesStandCentredOnAWidePage();

private:
    CMainWindow* m_pWindow = nullptr;
    CControlPanelFrame* m_pPanel = nullptr;
};

class CMainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ConfirmedExitSavesBeforeAnyPageCloses();
    void ExitWithoutClosePermissionOnlyNotifies();
    void CancelledExitChangesNothing();
    void ForcedExitSkipsQuestionAndLiveViewState();

private:
    std::unique_ptr<DizidTest::CTestDatabase> m_pDatabase;
    QStringList m_notices;
    ShellTest::CFakeMainViews m_mainViews;
    CMainWindow* m_pWindow = nullptr;
};

class CAlarmDockTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void DockedPanelSitsOverTheStripAndRisesWithItsList();
    void HiddenListLeavesTheBarDockedAndRisesAgain();
    void ClosingTheAlarmTabDocksThePanelAgain();
    void AlarmTabCountsAlarmsWhileAnotherPageShows();
    void GuideOpensWhenNoGroupHoldsACamera();

private:
    CMainWindow* m_pWindow = nullptr;
    ShellTest::CFakeAlarmPanel* m_pPanel = nullptr;
};
