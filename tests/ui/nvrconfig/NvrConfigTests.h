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
    void fieldChecks_data();
    void fieldChecks();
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
    void openingReadsDeviceAndChannelsOnly();
    void olderDeviceOpensAndNeitherFails();
    void refusedNewerNameIsNotSentAsOlder();
    void saveAfterTheNvrLoggedInAgainLands();
    void pagesLoadOnFirstVisitOnly();
    void pagesShowTheRecords();
    void saveWritesOnlyChangedRecords();
    void refusedWriteIsNamedAndRetried();
    void invalidFieldBlocksSaveAndClose();
    void unreadableRecordIsNeverWritten();
    void missingRemoteRightRefusesSave();
    void exceptionTypeSwitchStoresActions();
    void userPageListsAndDeletes();
    void channelDeletedFromTheLists();
    void scheduleEditedAndCopied();
    void fileSearchShowsTheFiles();
    void diskPageShowsTheDisks();
    void rebootAndResetReports_data();
    void rebootAndResetReports();
    void resetQuestionDefaultsToCancel();
    void formatRunsDiskByDisk();
    void formatRefusedOrSilent();
    void actionsAskTheClientRightAtTheAction();
    void pagesTakeRecordsOfAnyBytes();
    void advancedSettingsChangeTheNetwork();
    void ntpSettingsChangeTheRecord();
    void ntpServerCountsDeviceBytes();
    void deviceNameTheCodecCannotHoldIsRefused();
    void ddnsSettingsKeepStoredTypeAndPassword();
    void channelsAddedFromAGroup();
    void channelAddLimitedToFreeEntries();
    void channelAddFollowsTheGroup();
    void savedChannelsRebindTheCameras();

private:
    std::unique_ptr<DizidTest::CTestDatabase> m_pDb;
};

// The record-file search worker against scripted search calls.
class CNvrFileSearchTest : public QObject
{
    Q_OBJECT
private slots:
    void pagesOf50_data();
    void pagesOf50();
    void stopWhileTheDeviceSearches();
    void secondStartClosesItsHandle();
    void rowTexts();
};

// The device user accounts: permission vocabulary, checks, the account dialog, the User page.
class CNvrUserTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void permissionVocabulary();
    void channelRows_data();
    void channelRows();
    void userTextChecks_data();
    void userTextChecks();
    void writeUserTexts();
    void bindingChangeNeedsReboot();
    void modifyModes();
    void dialogGrantsPerChannel();
    void dialogModes();
    void usersAddedAndModified();
    void fullTableAndOwnAccount();

private:
    std::unique_ptr<DizidTest::CTestDatabase> m_pDb;
};

// The device-log search: type texts, the worker against scripted searches, the Log page.
class CNvrLogSearchTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void logTexts_data();
    void logTexts();
    void searchTypeLists();
    void searchesTheQueryNeeds_data();
    void searchesTheQueryNeeds();
    void mergedPagesInTimeOrder();
    void stopWhileTheDeviceSearches();
    void logPageInputs();
    void logPageSearches();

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
    void serverKindsWriteTheirEntries();
    void onlyNumberedEntriesTakeCameras();
    void onlyTheNvrsChannelsTakeCameras_data();
    void onlyTheNvrsChannelsTakeCameras();
    void bindingFollowsTheEntries();
};
