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
    void formatRunsDiskByDisk();
    void formatRefusedOrSilent();
    void advancedSettingsChangeTheNetwork();
    void ntpSettingsChangeTheRecord();
    void ddnsSettingsKeepStoredTypeAndPassword();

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
