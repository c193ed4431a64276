// The modal dialog that adds a local user (constructed without a user) or modifies one: level,
// name, password with confirmation, and the permission assignment in two trees (types on the
// left, the current type's cameras or devices on the right).  Add mode closes accepted after a
// successful registration; modify mode saves and stays open until its close button.
// Passwords are never loaded into the fields: while modifying, empty fields keep the password.
// A save whose steps partly failed says which failed and shows no success notice.  UI thread.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

namespace DizidUiForMac
{
class Ui_CUserConfigWidget;
} // namespace DizidUiForMac

namespace Dizid
{
class CUser;
} // namespace Dizid

class CUserPerModel;
class CUserPerTargetModel;
class UserModel;

class CUserConfig : public CBaseDialog
{
    Q_OBJECT
public:
    // `users` is the user list to keep in step (may be null); `user` null means add mode.
    CUserConfig(QWidget* parent, Dizid::CUser* user, UserModel* users = nullptr);
    ~CUserConfig() override;

    bool IsEditable() const { return m_bEditable; }
    bool IsPermissionChanged() const { return m_bPermissionChanged; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnPermissionChanged();
    void OnUserInfoChanged();
    void OnPerItemChanged(const QModelIndex& index);
    void OnPerDataChanged(const QModelIndex& index);
    void OnGroupDataChanged(const QModelIndex& index);
    void OnDefaultPermission();
    void OnSave();
    void OnLeftTreeHeaderChecked(int state);

private:
    void InitFrame();
    void ConnectPerData(bool on);
    void ReloadTargets(int code);
    // The target tree's heading: which right it shows and how many targets that right holds.
    void UpdateTargetCaption();
    bool CheckFields();
    void SaveNew();
    void SaveChanges();
    QString StoredName() const;

    std::unique_ptr<DizidUiForMac::Ui_CUserConfigWidget> m_pUi;
    Dizid::CUser* m_pUser;
    UserModel* m_pUsers;
    bool m_bPermissionChanged = false;
    bool m_bAddMode = false;
    bool m_bEditable = false;
    CUserPerModel* m_pPerModel = nullptr;
    CUserPerTargetModel* m_pTargetModel = nullptr;
    QMetaObject::Connection m_perDataConnection;
};
