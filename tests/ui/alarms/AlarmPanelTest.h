// The alarm and event panel driven as an operator: group filters, comments across start and stop
// rows, clearing, seen marks, e-mail, the information label, raising, tab mode and auto-hide.
#pragma once

#include <QObject>

namespace DizidTest
{
class CAlarmCoreFixture;
}

class AlarmPanelTest : public QObject
{
    Q_OBJECT
public:
    explicit AlarmPanelTest(DizidTest::CAlarmCoreFixture& core) : m_core(core) {}

private slots:
    void init();
    void cleanup();
    void groupBoxesFilterRowsAndUnknownKindsShowWithAllTicked();
    void commentOfALiveAlarmReachesItsStopRowAfterClearing();
    void commentEditsCopyToThePartnerRow();
    void emptiedCommentIsForgotten();
    void selectedRowsTurnBlackAndStayBlack();
    void emailNeedsTheRightAndSettings();
    void labelShowsTheNewestRowWhateverTheSort();
    void labelNamesWhereTheAlarmCameFrom_data();
    void labelNamesWhereTheAlarmCameFrom();
    void labelShowsALaterSuccessAfterAFailure();
    void labelDropsAWithdrawnFailureItStillShows();
    void longNoticeEndsWithinTheBarAndReadsWholeInItsTip();
    void newestAlarmIsOnTopPastTenRows();
    void contentColumnHoldsTheArrivalCount();
    void eventListClearAsksTheEventQuestion();
    void returnOnTheClearQuestionClearsNothing();
    void eventRowsOutliveThePanel();
    void raiseTabModeAndAutoHide();
    void unseenAlarmsCountWhileItsTabIsHidden();
    void soundAndAutoPreviewButtons();

private:
    DizidTest::CAlarmCoreFixture& m_core;
};
