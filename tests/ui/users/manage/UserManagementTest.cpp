#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

#include "ManageTests.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "support/TestDatabase.h"
#include "ui/models/ModelManager.h"
#include "ui/shell/title/TitleHooks.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/users/UserLevelNames.h"
#include "ui/users/manage/UserConfig.h"
#include "ui/users/manage/UserManagement.h"
#include "ui/users/manage/UserPagesSetup.h"
#include "ui/users/manage/UserPerModel.h"
#include "ui/users/options/SystemOptionWidget.h"
#include "ui/widgets/views/model/UserModel.h"
#include "ui/widgets/views/view/TableView.h"
#include "ui/widgets/views/view/TreeView.h"
#include <QStackedWidget>
#include <QStyleOptionViewItem>

using Dizid::tagUserData;
using UsersTest::tagLogRow;
using Code = CUserPerModel::Code;

using UsersTest::Child;

namespace
{
Dizid::CUserMgr& Users()
{
    return *Dizid::CSingleton<Dizid::CUserMgr>::Instance();
}

QStringList VisibleNames(CUserManagement& page)
{
    auto* table = Child<CTableView>(&page, "m_pUserTreeView");
    QStringList names;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        if (!table->isRowHidden(row, QModelIndex()))
            names << table->model()->index(row, 1).data().toString();
    return names;
}

QString Buttons(CUserManagement& page)
{
    QString state;
    for (const char* name : {"pAddBtn", "pModifyBtn", "pRemoveBtn"})
        state += Child<QPushButton>(&page, name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return state;
}

int RowOfName(CUserManagement& page, const QString& name)
{
    auto* table = Child<CTableView>(&page, "m_pUserTreeView");
    for (int row = 0; row < table->model()->rowCount(); ++row)
        if (table->model()->index(row, 1).data().toString() == name)
            return row;
    return -1;
}

void Select(CUserManagement& page, const QStringList& names)
{
    auto* table = Child<CTableView>(&page, "m_pUserTreeView");
    table->clearSelection();
    for (const QString& name : names)
    {
        const QModelIndex index = table->model()->index(RowOfName(page, name), 0);
        table->selectionModel()->setCurrentIndex(index,
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void Type(QWidget* dialog, const char* field, const QString& text)
{
    auto* edit = Child<QLineEdit>(dialog, field);
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Checks or unchecks the box of a row as a click on it would.
void Tick(QAbstractItemModel* model, const QModelIndex& index, bool on)
{
    model->setData(index, on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

// A click on the check box of a row, as the pointer gives it.
void ClickBox(QTreeView* view, const QModelIndex& index)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
}

QModelIndex TypeRow(QWidget* dialog, int code)
{
    auto* left = Child<CTreeView>(dialog, "m_pLeftTreeView");
    const QModelIndexList found = left->model()->match(
        left->model()->index(0, 0), Qt::DisplayRole, PermissionTypeToString(Code(code)), 1, Qt::MatchExactly);
    return found.value(0);
}

std::vector<uint32_t> StoredTargets(const char* name, int code)
{
    std::vector<Dizid::tagPermissionWrap> stored;
    Users().FindUserByName(name)->GetAssignedPermises(stored);
    for (const auto& wrap : stored)
        if (wrap.PermissionType == code)
            return wrap.targets;
    return {};
}
} // namespace

void CUserManagementTest::init()
{
    m_pSite = std::make_unique<UsersTest::CUserSite>();
    m_pSite->AddUser("ada", tagUserData::Administrator);
    m_pSite->AddUser("bea", tagUserData::Administrator);
    m_pSite->AddUser("otto", tagUserData::Operator);
    m_pSite->AddUser("olga", tagUserData::Operator);
}

void CUserManagementTest::cleanup()
{
    m_pSite.reset();
}

void CUserManagementTest::rowsAndButtonsFollowTheLevel_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("buttons"); // Add, Modify, Remove
    QTest::newRow("super user") << "root" << QStringList{"root", "ada", "bea", "otto", "olga"} << "root"
                                << "110";
    QTest::newRow("administrator") << "ada" << QStringList{"ada", "otto", "olga"} << "ada"
                                   << "110";
    QTest::newRow("operator") << "otto" << QStringList{"otto"} << "otto"
                              << "010";
}

// Who sees whom, which row starts current and which buttons work, per level.
void CUserManagementTest::rowsAndButtonsFollowTheLevel()
{
    QFETCH(QString, user);
    QFETCH(QStringList, visible);
    QFETCH(QString, current);
    QFETCH(QString, buttons);
    m_pSite->LoginAs(user.toStdString());
    CUserManagement page(nullptr);
    QCOMPARE(page.GetType(), 8);
    QCOMPARE(VisibleNames(page), visible);
    auto* table = Child<CTableView>(&page, "m_pUserTreeView");
    QCOMPARE(table->currentIndex().siblingAtColumn(1).data().toString(), current);
    QCOMPARE(Buttons(page), buttons);
}

void CUserManagementTest::selectionRulesOfModifyAndRemove()
{
    m_pSite->LoginAs("ada");
    CUserManagement page(nullptr);
    Select(page, {"otto", "olga"});
    QCOMPARE(Buttons(page), QString("101"));
    Select(page, {"otto", "olga", "ada"});
    QCOMPARE(Buttons(page), QString("100"));
    Select(page, {"olga"});
    QCOMPARE(Buttons(page), QString("111"));

    // Double-clicking an operator opens "Modify User" for him.
    QString title;
    const auto opened = UsersTest::WhenModal(
        [&title](QWidget* modal)
        {
            title = static_cast<CUserConfig*>(modal)->GetTitle();
            modal->close();
        });
    auto* table = Child<CTableView>(&page, "m_pUserTreeView");
    emit table->doubleClicked(table->currentIndex());
    QVERIFY(opened.Answered());
    QCOMPARE(title, QString("Modify User"));
}

void CUserManagementTest::addIsRefusedAtFiftyOneUsers()
{
    // 5 users now; 46 more stored directly make 51.
    DizidTest::RunSql(
        m_pSite->DatabasePath(),
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 46) "
        "INSERT INTO TInfo_User (Name, Password, Type, LoginTimes, LastLoginTime) "
        "SELECT 'bulk' || i, Password, 2, 0, LastLoginTime FROM TInfo_User, n WHERE Name = 'root'");
    Users().UninitUserMgr();
    Users().InitUserMgr();
    m_pSite->LoginAs("root");
    CUserManagement page(nullptr);
    Select(page, {"otto"});
    QCOMPARE(Buttons(page), QString("011"));

    const auto removed = UsersTest::AnswerQuestion(true);
    QTest::mouseClick(Child<QPushButton>(&page, "pRemoveBtn"), Qt::LeftButton);
    QVERIFY(removed.Answered());
    QCOMPARE(RowOfName(page, "otto"), -1);
    Select(page, {"olga"});
    QCOMPARE(Buttons(page), QString("111"));
}

// An administrator gives a new operator the preview of one group, with the pointer.  Ticking the
// right grants every camera of every group, and the heading of the camera tree says so; each
// click in the tree then shows what the right holds.
void CUserManagementTest::administratorGrantsThePreviewOfOneGroup()
{
    m_pSite->LoginAs("ada");
    CUserConfig dialog(nullptr, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* left = Child<CTreeView>(&dialog, "m_pLeftTreeView");
    auto* right = Child<CTreeView>(&dialog, "m_pRightTreeView");
    const auto heading = [right] { return right->model()->headerData(0, Qt::Horizontal).toString(); };
    QVERIFY(!right->isHeaderHidden());

    ClickBox(left, TypeRow(&dialog, 1));
    QCOMPARE(left->currentIndex(), TypeRow(&dialog, 1));
    QCOMPARE(heading(), QString("Preview: all 5 cameras"));
    ClickBox(right, right->model()->index(0, 0)); // the Lobby, meant to be the one allowed
    QCOMPARE(heading(), QString("Preview: 2 of 5 cameras"));

    // Said plainly, the administrator starts over: no camera, then the Lobby alone.
    ClickBox(right, right->model()->index(1, 0));
    QCOMPARE(heading(), QString("Preview: no camera"));
    ClickBox(right, right->model()->index(0, 0));
    QCOMPARE(heading(), QString("Preview: 3 of 5 cameras"));
    QCOMPARE(TypeRow(&dialog, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    left->setCurrentIndex(TypeRow(&dialog, 100));
    QCOMPARE(heading(), QString("Device Parameter Configuration: no device"));

    Type(&dialog, "pUserName", "nina");
    Type(&dialog, "pPassword", "nina-pass");
    Type(&dialog, "pVerifyPassword", "nina-pass");
    QTest::mouseClick(Child<QPushButton>(&dialog, "pSaveBtn"), Qt::LeftButton);
    const std::vector<uint32_t> cameras = m_pSite->CameraKeys();
    QCOMPARE(StoredTargets("nina", 1), std::vector<uint32_t>(cameras.begin(), cameras.begin() + 3));
}

// A super user adds an administrator with the defaults and an operator with chosen cameras and
// a device, modifies the operator, then deletes both.
void CUserManagementTest::superUserAddsModifiesAndDeletes()
{
    m_pSite->LoginAs("root");
    CUserManagement page(nullptr);
    auto* add = Child<QPushButton>(&page, "pAddBtn");

    const auto added = UsersTest::WhenModal(
        [](QWidget* dialog)
        {
            QCOMPARE(static_cast<CUserConfig*>(dialog)->GetTitle(), QString("Add User"));
            QCOMPARE(Child<QComboBox>(dialog, "pUserComboBox")->currentText(), QString("Administrator"));
            Type(dialog, "pUserName", "  carla  ");
            Type(dialog, "pPassword", "carla-pass");
            Type(dialog, "pVerifyPassword", "carla-pass");
            QTest::mouseClick(Child<QPushButton>(dialog, "pSaveBtn"), Qt::LeftButton);
        });
    QTest::mouseClick(add, Qt::LeftButton);
    QVERIFY(added.Answered());
    QVERIFY(Users().FindUserByName("carla") != nullptr);
    QCOMPARE(StoredTargets("carla", 1), m_pSite->CameraKeys());
    QCOMPARE(StoredTargets("carla", 100), m_pSite->DeviceKeys());
    auto* table = Child<CTableView>(&page, "m_pUserTreeView");
    QCOMPARE(table->currentIndex().siblingAtColumn(1).data().toString(), QString("carla"));

    const auto addedOperator = UsersTest::WhenModal(
        [](QWidget* dialog)
        {
            auto* levels = Child<QComboBox>(dialog, "pUserComboBox");
            levels->setCurrentIndex(levels->findText("Operator"));
            QVERIFY(!TypeRow(dialog, 1).data(Qt::CheckStateRole).toBool());
            Type(dialog, "pUserName", "dan");
            Type(dialog, "pPassword", "dan-pass1");
            Type(dialog, "pVerifyPassword", "dan-pass1");
            // Preview: the whole Lobby group, which checks the type row.
            auto* left = Child<CTreeView>(dialog, "m_pLeftTreeView");
            auto* right = Child<CTreeView>(dialog, "m_pRightTreeView");
            left->setCurrentIndex(TypeRow(dialog, 1));
            QCOMPARE(right->model()->rowCount(), 3);
            Tick(right->model(), right->model()->index(0, 0), true);
            QCOMPARE(TypeRow(dialog, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
            // Device parameters: the yard device only.
            left->setCurrentIndex(TypeRow(dialog, 100));
            QCOMPARE(right->model()->rowCount(), 2);
            Tick(right->model(), right->model()->index(1, 0), true);
            // Send e-mail: a client-wide type, no targets.
            Tick(left->model(), TypeRow(dialog, 200), true);
            left->setCurrentIndex(TypeRow(dialog, 200));
            QCOMPARE(right->model()->rowCount(), 0);
            QTest::mouseClick(Child<QPushButton>(dialog, "pSaveBtn"), Qt::LeftButton);
        });
    QTest::mouseClick(add, Qt::LeftButton);
    QVERIFY(addedOperator.Answered());
    const std::vector<uint32_t> cameras = m_pSite->CameraKeys();
    QCOMPARE(StoredTargets("dan", 1), std::vector<uint32_t>(cameras.begin(), cameras.begin() + 3));
    QCOMPARE(StoredTargets("dan", 100), std::vector<uint32_t>{m_pSite->DeviceKeys()[1]});
    QVERIFY(Users().FindUserByName("dan")->VerifyPermis(200, Dizid::CUser::s_uNoneParam));
    QCOMPARE(Users().FindUserByName("dan")->GetUserLevel(), tagUserData::Operator);

    // Modify dan: one camera less and a new password; the dialog stays open after saving.
    Select(page, {"dan"});
    const auto modified = UsersTest::WhenModal(
        [cameras](QWidget* dialog)
        {
            auto* save = Child<QPushButton>(dialog, "pSaveBtn");
            QVERIFY(!save->isEnabled());
            auto* left = Child<CTreeView>(dialog, "m_pLeftTreeView");
            auto* right = Child<CTreeView>(dialog, "m_pRightTreeView");
            left->setCurrentIndex(TypeRow(dialog, 1));
            const QModelIndex lobby = right->model()->index(0, 0);
            Tick(right->model(), right->model()->index(2, 0, lobby), false);
            QCOMPARE(lobby.data(Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));
            QVERIFY(save->isEnabled());
            Type(dialog, "pPassword", "dan-pass2");
            Type(dialog, "pVerifyPassword", "dan-pass2");
            QTest::mouseClick(save, Qt::LeftButton);
            QVERIFY(dialog->isVisible());
            QVERIFY(!save->isEnabled());
            QVERIFY(Child<QLineEdit>(dialog, "pPassword")->text().isEmpty());
            dialog->close();
        });
    QTest::mouseClick(Child<QPushButton>(&page, "pModifyBtn"), Qt::LeftButton);
    QVERIFY(modified.Answered());
    QCOMPARE(StoredTargets("dan", 1), std::vector<uint32_t>(cameras.begin(), cameras.begin() + 2));
    QVERIFY(Users().FindUserByName("dan")->CheckPassword("dan-pass2"));
    QVERIFY(m_pSite->m_toasts.contains("Save succeed!"));

    // Modify carla: demoted to operator, with the operator defaults (nothing granted).
    Select(page, {"carla"});
    const auto demoted = UsersTest::WhenModal(
        [](QWidget* dialog)
        {
            auto* levels = Child<QComboBox>(dialog, "pUserComboBox");
            QCOMPARE(levels->count(), 2);
            levels->setCurrentIndex(levels->findText("Operator"));
            QCOMPARE(Child<CTreeView>(dialog, "m_pLeftTreeView")->model()->rowCount(), 14);
            QTest::mouseClick(Child<QPushButton>(dialog, "pSaveBtn"), Qt::LeftButton);
            dialog->close();
        });
    QTest::mouseClick(Child<QPushButton>(&page, "pModifyBtn"), Qt::LeftButton);
    QVERIFY(demoted.Answered());
    QCOMPARE(Users().FindUserByName("carla")->GetUserLevel(), tagUserData::Operator);
    QVERIFY(StoredTargets("carla", 1).empty());
    QCOMPARE(table->model()->index(RowOfName(page, "carla"), 2).data().toString(), QString("Operator"));

    // Delete both new users in one go.
    Select(page, {"carla", "dan"});
    const auto removedBoth = UsersTest::AnswerQuestion(true);
    QTest::mouseClick(Child<QPushButton>(&page, "pRemoveBtn"), Qt::LeftButton);
    QVERIFY(removedBoth.Answered());
    QVERIFY(Users().FindUserByName("carla") == nullptr);
    QVERIFY(Users().FindUserByName("dan") == nullptr);

    const uint32_t root = m_pSite->Key("root");
    const std::vector<tagLogRow> expected = {{1900, "Add User", root},    {1900, "Add User", root},
                                             {1902, "Modify User", root}, {1902, "Modify User", root},
                                             {1901, "Delete User", root}, {1901, "Delete User", root}};
    QVERIFY(m_pSite->OperationRows() == expected);

    // A cancelled question deletes nothing.
    Select(page, {"olga"});
    const auto declined = UsersTest::AnswerQuestion(false);
    QTest::mouseClick(Child<QPushButton>(&page, "pRemoveBtn"), Qt::LeftButton);
    QVERIFY(declined.Answered());
    QVERIFY(Users().FindUserByName("olga") != nullptr);
}

void CUserManagementTest::dialogEditableMatrix_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("edited"); // empty: add mode
    QTest::addColumn<bool>("editable");
    QTest::newRow("admin adds") << "ada"
                                << "" << true;
    QTest::newRow("admin edits operator") << "ada"
                                          << "otto" << true;
    QTest::newRow("admin edits himself") << "ada"
                                         << "ada" << false;
    QTest::newRow("super edits admin") << "root"
                                       << "bea" << true;
    QTest::newRow("super edits himself") << "root"
                                         << "root" << false;
    QTest::newRow("operator edits himself") << "otto"
                                            << "otto" << false;
}

void CUserManagementTest::dialogEditableMatrix()
{
    QFETCH(QString, user);
    QFETCH(QString, edited);
    QFETCH(bool, editable);
    m_pSite->LoginAs(user.toStdString());
    Dizid::CUser* target = edited.isEmpty() ? nullptr : Users().FindUserByName(edited.toStdString());
    CUserConfig dialog(nullptr, target);
    QCOMPARE(dialog.IsEditable(), editable);
    QCOMPARE(dialog.size(), QSize(662, 590));
    auto* left = Child<CTreeView>(&dialog, "m_pLeftTreeView");
    auto* levels = Child<QComboBox>(&dialog, "pUserComboBox");
    if (user == "ada")
    {
        // An administrator only ever deals with operators (or himself).
        QCOMPARE(levels->count(), 1);
        QVERIFY(!levels->isEnabled());
    }
    if (user == "root" && edited == "root")
    {
        // Every row granted, nothing changeable but the password.
        QCOMPARE(left->model()->rowCount(), 24);
        QCOMPARE(TypeRow(&dialog, 501).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(!Child<QLineEdit>(&dialog, "pUserName")->isEnabled());
        QVERIFY(!Child<QPushButton>(&dialog, "pDefaultBtn")->isEnabled());
    }
    QVERIFY(!dialog.IsPermissionChanged());
}

void CUserManagementTest::modifyStartsWithEmptyPasswordsAndSaveDisabled()
{
    m_pSite->LoginAs("root");
    CUserConfig dialog(nullptr, Users().FindUserByName("otto"));
    auto* save = Child<QPushButton>(&dialog, "pSaveBtn");
    auto* name = Child<QLineEdit>(&dialog, "pUserName");
    QCOMPARE(name->text(), QString("otto"));
    QVERIFY(Child<QLineEdit>(&dialog, "pPassword")->text().isEmpty());
    QVERIFY(Child<QLineEdit>(&dialog, "pVerifyPassword")->text().isEmpty());
    QVERIFY(!save->isEnabled());
    QTest::keyClick(name, Qt::Key_X);
    QVERIFY(save->isEnabled());
    QTest::keyClick(name, Qt::Key_Backspace);
    QVERIFY(!save->isEnabled());

    // A short new password is refused for operators too.
    Type(&dialog, "pPassword", "short");
    Type(&dialog, "pVerifyPassword", "short");
    QTest::mouseClick(save, Qt::LeftButton);
    QVERIFY(Users().FindUserByName("otto")->CheckPassword(UsersTest::CUserSite::Password("otto")));
    QVERIFY(m_pSite->m_toasts.isEmpty());

    // Default replaces the assignment with the operator defaults (nothing) and enables Save.
    Type(&dialog, "pPassword", "");
    Type(&dialog, "pVerifyPassword", "");
    QVERIFY(Users().FindUserByName("otto")->SetAssignedPermises({{Code(200), {}}}));
    QTest::mouseClick(Child<QPushButton>(&dialog, "pDefaultBtn"), Qt::LeftButton);
    QVERIFY(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    QVERIFY(!Users().FindUserByName("otto")->VerifyPermis(200, Dizid::CUser::s_uNoneParam));
    QCOMPARE(m_pSite->m_toasts, QStringList{"Save succeed!"});
}

// A name that cannot be written and a password that can: the password is kept, the failure
// is named, no success notice, and the log row is written for what was saved.
void CUserManagementTest::partlyFailedModifyNamesTheFailureAndShowsNoSuccess()
{
    m_pSite->LoginAs("root");
    DizidTest::CRecordingSink sink;
    CUserConfig dialog(nullptr, Users().FindUserByName("otto"));
    DizidTest::RunSql(m_pSite->DatabasePath(),
                      "CREATE TRIGGER refuse_rename BEFORE UPDATE ON TInfo_User "
                      "WHEN NEW.Name <> OLD.Name BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Type(&dialog, "pUserName", "otto2");
    Type(&dialog, "pPassword", "new-pass-1");
    Type(&dialog, "pVerifyPassword", "new-pass-1");
    QTest::mouseClick(Child<QPushButton>(&dialog, "pSaveBtn"), Qt::LeftButton);
    QVERIFY(Users().FindUserByName("otto") != nullptr);
    QVERIFY(Users().FindUserByName("otto")->CheckPassword("new-pass-1"));
    QVERIFY(!m_pSite->m_toasts.contains("Save succeed!"));
    QCOMPARE(m_pSite->m_rows, QStringList{"otto Modify user name failed!"});
    QVERIFY(m_pSite->OperationRows() ==
            (std::vector<tagLogRow>{{1902, "Modify User", m_pSite->Key("root")}}));
}

void CUserManagementTest::keysNeitherCloseNorSaveWhenDisabled()
{
    m_pSite->LoginAs("root");
    CUserConfig dialog(nullptr, Users().FindUserByName("otto"));
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QVERIFY(m_pSite->m_toasts.isEmpty());
    QVERIFY(m_pSite->OperationRows().empty());
}

// The program's start-up call: the registry makes the page for type 8, and the title bar's hook
// opens the options on the page asked for.
void CUserManagementTest::registrationWiresThePageAndTheOptions()
{
    m_pSite->LoginAs("root");
    CViewStoregeManager& pages = *Dizid::CSingleton<CViewStoregeManager>::Instance();
    qDizid::RegisterUserManagePages();
    QVERIFY(pages.IsViewAvailable(qDizid::struFrameTypeData::UserManagement));
    CBaseFrame* page = pages.CreatViewByType(qDizid::struFrameTypeData::UserManagement);
    QVERIFY(qobject_cast<CUserManagement*>(page) != nullptr);
    QCOMPARE(pages.GetViewByType(qDizid::struFrameTypeData::UserManagement), page);
    // Its table is the registry's user list, not a list of its own.
    QAbstractItemModel* shared =
        Dizid::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::UserModelId);
    QVERIFY(shared != nullptr);
    QCOMPARE(Child<CTableView>(page, "m_pUserTreeView")->model(), shared);
    // As the program does before it ends: the registry's models go while the core still lives.
    Dizid::CSingleton<CModelManager>::Instance()->Clear();

    int shownPage = -1;
    const auto shown = UsersTest::WhenModal(
        [&shownPage](QWidget* modal)
        {
            QVERIFY(qobject_cast<CSystemOptionWidget*>(modal) != nullptr);
            shownPage = Child<QStackedWidget>(modal, "m_pStackedWidget")->currentIndex();
            modal->close();
        });
    QVERIFY(qDizid::CTitleHooks::RunSystemOption);
    qDizid::CTitleHooks::RunSystemOption(CSystemOptionWidget::EmailPage, nullptr);
    QVERIFY(shown.Answered());
    QCOMPARE(shownPage, int(CSystemOptionWidget::EmailPage));
    qDizid::CTitleHooks::RunSystemOption = nullptr;
    pages.Clear();
}
