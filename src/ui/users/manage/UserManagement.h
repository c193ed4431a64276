// The "User Management" page (view type UserManagement): the local users the logged-in user may see, with
// Add, Modify and Remove.  Which rows are shown and which buttons work follows the logged-in
// user's level (super user: everyone; administrator: himself and the operators; operator:
// himself); nobody can remove himself.  Additions and deletions are written to the operation
// log; the user dialog records modifications itself.  UI thread only.
#pragma once

#include "ui/shell/window/pages/BaseFrame.h"

#include <memory>

class QItemSelection;
class QModelIndex;
class UserModel;

namespace Dizid
{
class CUser;
} // namespace Dizid

namespace DizidUiForMac
{
class Ui_CUserManagementClass;
} // namespace DizidUiForMac

class CUserManagement : public CBaseFrame
{
    Q_OBJECT
public:
    // Add is refused once this many users exist.
    static constexpr size_t s_nMaxUsers = 51;

    // `users` is the shared user list; null: the page makes its own.
    explicit CUserManagement(QWidget* parent, UserModel* users = nullptr);
    ~CUserManagement() override;

    int GetType() override { return qDizid::struFrameTypeData::UserManagement; }
    void OnUpdate() override;
    void InitFrame();

private slots:
    void on_pAddBtn_clicked();
    void on_pModifyBtn_clicked();
    void on_pRemoveBtn_clicked();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDoubleClicked(const QModelIndex& index);

private:
    QString Text(int row, int column) const;
    void MakeCurrent(int row);
    int RunUserDialog(const QString& title, Dizid::CUser* user);

    std::unique_ptr<DizidUiForMac::Ui_CUserManagementClass> m_pUi;
    UserModel* m_pUsers;
};
