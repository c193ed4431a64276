// The test classes of the NVR configuration dialog.
#pragma once

#include "support/TestDatabase.h"

#include <QObject>

#include <memory>

// The dialog's rules apart from the widgets: numbering, checks, report texts, record rules.
class CNvrRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void channelNumbering_data();
    void channelNumbering();
    void failedItemsText();
    void deleteChannelSources();
    void writeEditedWeek();
    void networkReboot_data();
    void networkReboot();
    void exceptionActionsKeepOtherBits();
    void olderDeviceParameters();
    void wholeDayShowsAsOneSpan();
    void advanceAddresses_data();
    void advanceAddresses();
    void advanceAddressesReadBackAsTyped();
    void timeZones();
    void ntpChecks_data();
    void ntpChecks();
    void ddnsChecks_data();
    void ddnsChecks();
};

// The dialog against fake record calls: loading on first visit, saving, failures.
class CNvrDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void openingReadsDeviceChannelsAndUsersOnly();
    void olderDeviceOpensAndNeitherFails();
    void refusedNewerNameIsNotSentAsOlder();
    void saveAfterTheNvrLoggedInAgainLands();
    void aPageReadWhileAwayIsReadWhenTheNvrIsBack();
    void pagesLoadOnFirstVisitOnly();
    void pagesShowTheRecords();
    void saveWritesOnlyChangedRecords();
    void refusedWriteIsNamedAndRetried();
    void eachSaveOutcomeStandsInTheResultLine();
    void anEarlierResultLeavesTheStatusLineWhenWorkStarts();
    void invalidFieldBlocksSaveAndClose();
    void windowManagersCloseAsksAsTheCloseKeyDoes();
    void fieldsCheckedInTheirOrder_data();
    void fieldsCheckedInTheirOrder();
    void unreadableRecordIsNeverWritten();
    void missingRemoteRightRefusesSave();
    void exceptionTypeSwitchStoresActions();
    void changedPagesAreMarkedInTheList();
    void userPageListsAndDeletes();
    void channelDeletedFromTheLists();
    void scheduleEditedAndCopied();
    void fileSearchShowsTheFiles();
    void diskPageShowsTheDisks();
    void rebootAndResetReports_data();
    void rebootAndResetReports();
    void aResetAsksBeforeDroppingEdits_data();
    void aResetAsksBeforeDroppingEdits();
    void destructiveQuestionsDefaultToCancel_data();
    void destructiveQuestionsDefaultToCancel();
    void returnOnEveryQuestionRunsNothing_data();
    void returnOnEveryQuestionRunsNothing();
    void cancelOnEveryQuestionKeepsTheDialogAndItsEdits_data();
    void cancelOnEveryQuestionKeepsTheDialogAndItsEdits();
    void aSaveThatLandedNeverShowsTheRefusalBefore();
    void rebootWithEditsSaysTheyStay();
    void formatQuestionNamesTheDisks();
    void formatRunsDiskByDisk();
    void formatRefusedOrSilent();
    void keysFollowTheAccountsRights();
    void aRefusedReadOffersReadAgain();
    void withoutTheRebootRightASaveAsksNoReboot();
    void actionsAskTheClientRightAtTheAction();
    void pagesTakeRecordsOfAnyBytes();
    void fieldsFuzzSeedsKeepTheFormRules();
    void advancedSettingsChangeTheNetwork();
    void advancedAddressRefusedWithoutMovingTheFocus();
    void advancedPortTypedIsKeptOrRefused_data();
    void advancedPortTypedIsKeptOrRefused();
    void ntpSettingsChangeTheRecord();
    void ntpServerCountsDeviceBytes();
    void ntpNumbersTheDeviceLeftUnsetShowEmpty();
    void deviceNameTheCodecCannotHoldIsRefused();
    void ddnsSettingsKeepStoredTypeAndPassword();
    void ddnsRefusalsShowAtTheirField();
    void ddnsTextsRefuseWhatTheDeviceCannotKeep_data();
    void ddnsTextsRefuseWhatTheDeviceCannotKeep();
    void channelsAddedFromAGroup();
    void channelAddLimitedToFreeEntries();
    void channelAddFollowsTheGroup();
    void savedChannelsRebindTheCameras();

private:
    std::unique_ptr<DizidTest::CTestDatabase> m_pDb;
};

// The User page: the device's accounts listed, added, modified and saved.
class CNvrUserTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void usersAddedAndModified();
    void fullTableAndOwnAccount();

private:
    std::unique_ptr<DizidTest::CTestDatabase> m_pDb;
};

// The Log page: its inputs and its searches.
class CNvrLogSearchTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void logPageInputs();
    void logPageSearches();
    void logColumnsShowTheirTexts();

private:
    std::unique_ptr<DizidTest::CTestDatabase> m_pDb;
};

// Putting the client's cameras onto an NVR's IP channels, apart from the dialog.
class CNvrChannelAssignTest : public QObject
{
    Q_OBJECT
private slots:
    void assignedCameras_data();
    void assignedCameras();
    void directChannelsShareTheirDevice();
    void skippedCamerasLeaveEntriesFree();
    void logInRefusalsNameWhatTheAssignmentSkips();
    void serverKindsWriteTheirEntries();
    void onlyNumberedEntriesTakeCameras();
    void onlyTheNvrsChannelsTakeCameras_data();
    void onlyTheNvrsChannelsTakeCameras();
    void bindingFollowsTheEntries();
};
