// The modal log-in dialog: first registration of the super user, log-in at start,
// switching user, and the lock screen.  The decisions live in CUserLoginLogic; this
// class only shows them.  No password is ever loaded into a field.  UI thread only.
#pragma once

#include <memory>

#include <QPointer>

#include "ui/users/UserLoginLogic.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

namespace DizidUiForMac
{
class Ui_UserLoginWidget;
}
class QCompleter;

class CUserLoginDialog : public CBaseDialog
{
    Q_OBJECT
public:
    enum LoginType
    {
        LoginAtStart = CUserLoginLogic::LoginAtStart,
        SwitchUser = CUserLoginLogic::SwitchUser,
        LockClient = CUserLoginLogic::LockClient,
    };

    CUserLoginDialog(LoginType type, QWidget* parent = nullptr);
    ~CUserLoginDialog() override;

    void InitSuperAdmin();
    void InitAdminOrOperator();
    void CoverLockedWindow();
    void LoadUser();
    bool RegisterSuperAdmin();
    bool LoginUser();

public slots:
    void OnLogin();
    void OnCancle();
    void OnCurrentUserChanged(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void InstallValidators();
    void HideRow(QWidget* label, QWidget* field);
    void FillUsers();
    void SelectLastUser();
    bool Show(const CUserLoginLogic::tagOutcome& outcome);
    QWidget* FieldWidget(CUserLoginLogic::EField field) const;
    void SaveAutoLoginChoice();

    std::unique_ptr<DizidUiForMac::Ui_UserLoginWidget> m_pUi;
    CUserLoginLogic m_logic;
    QCompleter* m_pCompleter = nullptr;
    bool m_bAutoLogin = false;
    // The lock screen's blank over the window it locks, gone with the screen.
    QPointer<QWidget> m_pCover;
};
