// The test classes of the configuration kit.
#pragma once

#include <QObject>

class CRecordCopyTest : public QObject
{
    Q_OBJECT
private slots:
    void dirtyRevertDiffer_data();
    void dirtyRevertDiffer();
    void aRecordIsNeverReadAsAnotherSize();
};

class CFieldTableTest : public QObject
{
    Q_OBJECT
private slots:
    void fieldKindsLoadAndStore();
    void firstInvalidField_data();
    void firstInvalidField();
    void loadingRaisesNoChange();
};

class CPageHostTest : public QObject
{
    Q_OBJECT
private slots:
    void saveReportWithOneFailingRecord_data();
    void saveReportWithOneFailingRecord();
    void pagesMadeOnFirstShowWithTheirMarks();
    void pagesOfASharedRecordMarkTheirOwnPart();
    void aRecordWhoseReadFailedIsNeverWritten();
    void pagesChosenByButtonsReadWhenStale();
    void aCancelledReadIsTriedAtTheNextShowing();
    void aPageReadAgainLosesItsMark();
    void aPageTheFactoryPlacedKeepsItsPlace();
    void aPageMadeLateKeepsTheKeysLastInTheTabChain();
};

class CCallRunnerTest : public QObject
{
    Q_OBJECT
private slots:
    void cancelWhileABatchRuns();
    void closingCancelsWaitsAndDropsLateResults();
};

class CStateStoreTest : public QObject
{
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
    void oneSignalPerChangeAndTwoStatesAnswerDirty();
};

class CDeviceTextTest : public QObject
{
    Q_OBJECT
private slots:
    void writeThenRead_data();
    void writeThenRead();
    void readFromTheDevice_data();
    void readFromTheDevice();
    void invisibleCharactersAreDropped();
    void codecFollowsTheTranslatorSetting();
};

class CKitRowsTest : public QObject
{
    Q_OBJECT
private slots:
    void deviceTextRowRefusesWhatTheDeviceCannotKeep();
    void untouchedTextKeepsTheFieldsBytes();
    void choicesByItemData();
    void aFieldTheDeviceLacksKeepsItsMember();
    void onOffKeepsACodeItCannotShow();
    void rowsLeftAsLoadedKeepWhatTheyCannotShow();
    void addressWithMask_data();
    void addressWithMask();
    void refusalRevealsItsPageAndTab();
    void refusalThatLeavesTheFocusStillShowsItsTab();
    void trimmedTextAndSecretRows();
    void checkChainRefusesAtTheFieldItNames();
    void rowsFollowTheChosenEntry();
    void anEntryLeftWithARefusalKeepsTheChooser();
};

class CDeviceLoginTest : public QObject
{
    Q_OBJECT
private slots:
    void callsTakeTheCurrentLogin();
    void watchSaysAwayAndBack();
    void absenceAfterATimeOutIsSlowness();
    void closeGuardAsksOnEveryWayOut();
    void aDevicesResultStandsUntilItsNextActionOrEdit();
};

class CPageLookTest : public QObject
{
    Q_OBJECT
private slots:
    void headingsAreTheCaptionsARuleFollowsOrUnderlines();
    void everyHeadingHasItsRuleInTheOnePlace();
};
