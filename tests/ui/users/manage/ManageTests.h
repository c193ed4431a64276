// The test classes of the user management page, its dialog and the permission trees.
#pragma once

#include <QObject>

#include <memory>

#include "UserPagesFixture.h"

// The two permission trees as models: rows per level, the add/remove rules, tri-state groups.
class CPermissionTreesTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rowsFollowTheLevelTable_data();
    void rowsFollowTheLevelTable();
    void defaultsOfALevel();
    void singleTargetEditsKeepTheTypeRowInStep_data();
    void singleTargetEditsKeepTheTypeRowInStep();
    void codesWithoutARowSurviveAReloadFromTheUser();
    void targetTreeShowsGroupsCamerasAndDevices();
    void groupStateSumsItsCameras_data();
    void groupStateSumsItsCameras();
    void modelsPassTheModelTester();

private:
    std::unique_ptr<UsersTest::CUserSite> m_pSite;
};

// The Save checks of the user dialog as a table.
class CUserConfigChecksTest : public QObject
{
    Q_OBJECT
private slots:
    void refusesTheFirstBadField_data();
    void refusesTheFirstBadField();
};

// The page and the dialog driven as a user would.
class CUserManagementTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rowsAndButtonsFollowTheLevel_data();
    void rowsAndButtonsFollowTheLevel();
    void selectionRulesOfModifyAndRemove();
    void addIsRefusedAtFiftyOneUsers();
    void administratorGrantsThePreviewOfOneGroup();
    void superUserAddsModifiesAndDeletes();
    void dialogEditableMatrix_data();
    void dialogEditableMatrix();
    void modifyStartsWithEmptyPasswordsAndSaveDisabled();
    void partlyFailedModifyNamesTheFailureAndShowsNoSuccess();
    void keysNeitherCloseNorSaveWhenDisabled();
    void registrationWiresThePageAndTheOptions();

private:
    std::unique_ptr<UsersTest::CUserSite> m_pSite;
};
