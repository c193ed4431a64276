// The test classes of the system options dialog.
#pragma once

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

#include "../manage/UserPagesFixture.h"

class CSystemOptionWidget;

// The offered values and the mapping of stored settings, without widgets.
class CSystemOptionValuesTest : public QObject
{
    Q_OBJECT
private slots:
    void nearestEntryOfATable_data();
    void nearestEntryOfATable();
    void performanceLevelsAndTimeouts();
};

// The dialog driven through its controls against a test database.
class CSystemOptionWidgetTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void formHasItsPagesAndHiddenControls();
    void offTableValuesShowTheNearestEntryAndNeverSaveZero();
    void savedValuesAreReloadedWithTheirSideEffects();
    void savingWithoutChangesWritesNoLogRow();
    void emailFieldChecks_data();
    void emailFieldChecks();
    void emailPasswordIsNeverShownAndEmptyKeepsIt();
    void failedDatabaseWriteIsReportedAndClosingStaysOpen();
    void failedSaveLeavesTheCoresSettingsAsTheyWere();
    void folderShortOfSpaceAsksAndDeclineRestores();
    void permissionsGateThePages();
    void resetToDefaults();
    void resetAppliesEffectsWhenControlsShowFactoryValues();
    void resetRefusedByTheDatabaseIsReported();
    void soundPreview();
    void soundPreviewWithoutASoundDevice();
    void testEmailUsesTheTypedAccount();
    void testEmailChecksTheFieldsFirst();
    void testEmailSaysWhyItFailed_data();
    void testEmailSaysWhyItFailed();
    void keysNeitherSaveNorClose();

private:
    std::unique_ptr<UsersTest::CUserSite> m_pSite;
    std::vector<unsigned int> m_timeouts;
    std::vector<bool> m_syncSwitches;
    QStringList m_played;
};
