// The test classes of what the configuration dialogs share about one device.
#pragma once

#include "support/TestDatabase.h"

#include <QObject>

#include <memory>

// The record-file search worker against scripted search calls.
class CRemoteFileSearchTest : public QObject
{
    Q_OBJECT
private slots:
    void pagesOf50_data();
    void pagesOf50();
    void stopWhileTheDeviceSearches();
    void secondStartClosesItsHandle();
    void eachFileOnceAndTheEndSaid_data();
    void eachFileOnceAndTheEndSaid();
    void rowTexts();
};

// The device user accounts: permission vocabulary, checks, the account dialog.
class CRemoteUserTest : public QObject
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

private:
    std::unique_ptr<DizidTest::CTestDatabase> m_pDb;
};

// The device-log search: type texts and the worker against scripted searches.
class CRemoteLogSearchTest : public QObject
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
    void aFailedSearchSaysTheListIsCut();
    void wholeLogListsItsNewestEntries();
    void stopWhileTheDeviceSearches();

private:
    std::unique_ptr<DizidTest::CTestDatabase> m_pDb;
};
