#include "ui/users/manage/UserManagement.h"

#include "ui_UserManagement.h"

#include <QItemSelectionModel>

#include <algorithm>
#include <vector>

#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "ui/shell/title/TitleCoreCalls.h"
#include "ui/users/UserLevelNames.h"
#include "ui/users/manage/UserConfig.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/model/UserModel.h"

using Dizid::tagUserData;

namespace
{
const int s_nNameColumn = 1;
const int s_nTypeColumn = 2;

Dizid::CUserMgr& Users()
{
    return *Dizid::CSingleton<Dizid::CUserMgr>::Instance();
}

bool CurrentUser(tagUserData& data)
{
    return Users().GetCurrentUserData(data);
}

QString NameOf(const tagUserData& data)
{
    return qDizid::ConvertToUnicode(data.Name, false);
}

size_t UserCount()
{
    std::vector<Dizid::CUser*> all;
    Users().GetAllUsers(all);
    return all.size();
}
} // namespace

CUserManagement::CUserManagement(QWidget* parent, UserModel* users)
    : CBaseFrame(parent), m_pUi(std::make_unique<DizidUiForMac::Ui_CUserManagementClass>()), m_pUsers(users)
{
    m_pUi->setupUi(this);
    if (m_pUsers == nullptr)
        m_pUsers = new UserModel(m_pUi->m_pUserTreeView);
    m_pUi->m_pUserTreeView->setModel(m_pUsers);
    m_pUi->m_pUserTreeView->setRootIsDecorated(false);
    m_pUi->m_pUserTreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pUi->m_pUserTreeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(m_pUi->m_pUserTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CUserManagement::OnSelectionChanged);
    connect(m_pUi->m_pUserTreeView, &QAbstractItemView::doubleClicked, this,
            &CUserManagement::OnDoubleClicked);
    InitFrame();
}

CUserManagement::~CUserManagement() = default;

QString CUserManagement::Text(int row, int column) const
{
    return m_pUsers->index(row, column).data().toString();
}

void CUserManagement::MakeCurrent(int row)
{
    m_pUi->m_pUserTreeView->setCurrentIndex(m_pUsers->index(row, 0));
}

void CUserManagement::OnUpdate()
{
    m_pUsers->Reload();
    InitFrame();
}

void CUserManagement::InitFrame()
{
    m_pUi->pAddBtn->setEnabled(true);
    m_pUi->pModifyBtn->setEnabled(false);
    m_pUi->pRemoveBtn->setEnabled(false);
    tagUserData current;
    if (!CurrentUser(current))
        return;
    CTableView* table = m_pUi->m_pUserTreeView;
    if (current.Type == tagUserData::Operator)
    {
        MakeCurrent(0);
        OnSelectionChanged({}, {});
        return;
    }
    for (int row = 0; row < m_pUsers->rowCount(); ++row)
    {
        const QString type = Text(row, s_nTypeColumn);
        bool hidden = type.isEmpty();
        if (current.Type == tagUserData::Administrator)
            hidden = hidden || type == UserLevelToString(tagUserData::SuperUser) ||
                     (type == UserLevelToString(tagUserData::Administrator) &&
                      Text(row, s_nNameColumn) != NameOf(current));
        table->setRowHidden(row, QModelIndex(), hidden);
        if (!hidden && !table->currentIndex().isValid())
            MakeCurrent(row);
    }
    OnSelectionChanged({}, {});
}

void CUserManagement::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    tagUserData current;
    const bool loggedIn = CurrentUser(current);
    const QModelIndexList rows = m_pUi->m_pUserTreeView->selectionModel()->selectedRows(s_nNameColumn);
    const bool manager = loggedIn && current.Type != tagUserData::Operator;
    m_pUi->pAddBtn->setEnabled(manager && UserCount() < s_nMaxUsers);
    m_pUi->pModifyBtn->setEnabled(loggedIn && rows.size() == 1);
    const bool selectsHimself =
        std::any_of(rows.begin(), rows.end(),
                    [&](const QModelIndex& index) { return index.data().toString() == NameOf(current); });
    m_pUi->pRemoveBtn->setEnabled(manager && !rows.isEmpty() && !selectsHimself);
}

void CUserManagement::OnDoubleClicked(const QModelIndex&)
{
    on_pModifyBtn_clicked();
}

int CUserManagement::RunUserDialog(const QString& title, Dizid::CUser* user)
{
    CUserConfig dialog(this, user, m_pUsers);
    dialog.SetTitle(title);
    return dialog.exec();
}

void CUserManagement::on_pAddBtn_clicked()
{
    // The button may be clicked by keyboard while a refused state is on its way.
    if (!m_pUi->pAddBtn->isEnabled())
        return;
    if (RunUserDialog(tr("Add User"), nullptr) != QDialog::Accepted)
        return;
    qDizid::TitleCore::AddOperationLog(Dizid::OpLog::AddUser, tr("Add User"));
    OnUpdate();
    MakeCurrent(m_pUsers->rowCount() - 1);
}

void CUserManagement::on_pModifyBtn_clicked()
{
    const QModelIndex index = m_pUi->m_pUserTreeView->currentIndex();
    tagUserData current;
    if (!index.isValid() || !CurrentUser(current))
        return;
    const QString name = Text(index.row(), s_nNameColumn);
    if (name != NameOf(current))
    {
        if (current.Type == tagUserData::Operator)
            return;
        if (current.Type == tagUserData::Administrator &&
            Text(index.row(), s_nTypeColumn) == UserLevelToString(tagUserData::Administrator))
            return;
    }
    Dizid::CUser* user = Users().FindUserByName(qDizid::ConvertFromUnicodeQString(name, false));
    if (user == nullptr)
        return;
    if (RunUserDialog(tr("Modify User"), user) == QDialog::Accepted)
        OnUpdate();
}

void CUserManagement::on_pRemoveBtn_clicked()
{
    if (CWarningDlg::AskDestructive(tr("Delete User"), tr("Are you sure you want to delete selected user?"),
                                    this) != 1)
        return;
    tagUserData current;
    if (!CurrentUser(current))
        return;
    QModelIndexList selected = m_pUi->m_pUserTreeView->selectionModel()->selectedRows(s_nNameColumn);
    std::sort(selected.begin(), selected.end(), qDizid::SortIndexByRow);
    std::vector<int> rows;
    for (const QModelIndex& index : selected)
        rows.push_back(index.row());
    // From the highest row down: each reload leaves the rows above the deleted one in place.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
    {
        const QString name = Text(*row, s_nNameColumn);
        if (name == NameOf(current) ||
            !Users().UnregisterUser(qDizid::ConvertFromUnicodeQString(name, false)))
            continue;
        qDizid::TitleCore::AddOperationLog(Dizid::OpLog::DeleteUser, tr("Delete User"));
        OnUpdate();
    }
    if (rows.size() == 1)
    {
        const int row = rows.front();
        MakeCurrent(Text(row - 1, s_nTypeColumn) == UserLevelToString(tagUserData::SuperUser) ? row
                                                                                              : row - 1);
    }
    else
        MakeCurrent(2);
}
