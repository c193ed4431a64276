// The local users for the user-management page: "No.", "User Name", "Type", filtered by the
// level of the user logged in.  Column 1 carries the user's database number in role 33
// (-1 on the leading "All User" row).  The model does not observe the user manager: the
// page calls Reload, AddUser, ModifyUser and RemoveUser.  UI thread only.
#pragma once

#include <QStandardItemModel>
#include <vector>

class QTreeView;

namespace Dizid
{
class CUser;
class CUserMgr;
} // namespace Dizid

class UserModel : public QStandardItemModel
{
    Q_OBJECT
public:
    static constexpr int RoleUserLSH = Qt::UserRole + 1;

    // `users` defaults to the process's user manager.
    explicit UserModel(QTreeView* view, Dizid::CUserMgr* users = nullptr);

    void Reload();
    void AddUser(Dizid::CUser* user);
    void ModifyUser(Dizid::CUser* user);
    void RemoveUser(int row);

private:
    void AppendRow(const QString& number, const QString& name, const QVariant& lsh, const QString& level);
    void AppendUser(Dizid::CUser* user, int number);

    Dizid::CUserMgr& m_users;
    std::vector<Dizid::CUser*> m_shown;
};
