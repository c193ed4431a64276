#include "ui/users/UserLoginDialog.h"

#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include <QCloseEvent>
#include <QCompleter>
#include <QKeyEvent>
#include <QPalette>

#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfg.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "ui/users/AutoLoginStore.h"
#include "ui/users/UserSwitchPages.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/input/RegExpValidator.h"
#include "ui_UserLoginWidget.h"

using Dizid::CSingleton;

namespace
{
const int s_nMaxFieldBytes = 16;

Dizid::CSystemCfg* SystemCfg()
{
    return CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg();
}

bool ReadAutoLoginFlag()
{
    Dizid::tagSystemParamData settings;
    return CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemParam(settings) && settings.IsAutoLogin;
}

QString UserName(const Dizid::CUser& user)
{
    return QString::fromUtf8(user.GetName().c_str());
}
} // namespace

CUserLoginDialog::CUserLoginDialog(LoginType type, QWidget* parent)
    : CBaseDialog(parent, false), m_pUi(std::make_unique<DizidUiForMac::Ui_UserLoginWidget>()),
      m_logic(
          static_cast<CUserLoginLogic::LoginType>(type), *CSingleton<Dizid::CUserMgr>::Instance(),
          [](time_t when, Dizid::tagSystemLog::LogTypes kind, const std::string& text, uint32_t user)
          { CSingleton<Dizid::CLocalLogMgr>::Instance()->AddSystemLog(when, kind, text, user); },
          CUserSwitchPages::Installed(),
          [this]
          {
              return CWarningDlg::CheckMessageInfo(
                         tr("Information"),
                         tr("There is some camera at preview or playback, do you want to stop it."),
                         this) == 1;
          })
{
    SetShowCloseBtn(false);
    m_pUi->setupUi(GetSetUpUiWidget());
    QFont tipFont = m_pUi->m_pLabelTip->font();
    tipFont.setPixelSize(13);
    m_pUi->m_pLabelTip->setFont(tipFont);
    InstallValidators();
    connect(m_pUi->pLoginBtn, &QPushButton::clicked, this, &CUserLoginDialog::OnLogin);
    connect(m_pUi->pCacelBtn, &QPushButton::clicked, this, &CUserLoginDialog::OnCancle);
    connect(m_pUi->pUserComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CUserLoginDialog::OnCurrentUserChanged);
    LoadUser();
    m_bAutoLogin = ReadAutoLoginFlag();
    m_pUi->m_pChkAutoLogin->setChecked(m_bAutoLogin);
}

CUserLoginDialog::~CUserLoginDialog()
{
    delete m_pCover.data();
}

void CUserLoginDialog::CoverLockedWindow()
{
    QWidget* window = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (window == nullptr)
        return;
    // Nothing of the page may be read behind the Unlock box: a blank over all of the window.
    m_pCover = new QWidget(window);
    m_pCover->setObjectName(QStringLiteral("m_pLockCover"));
    m_pCover->setAutoFillBackground(true);
    QPalette blank = m_pCover->palette();
    blank.setColor(QPalette::Window, Qt::black);
    m_pCover->setPalette(blank);
    m_pCover->setGeometry(window->rect());
    m_pCover->raise();
    m_pCover->show();
}

void CUserLoginDialog::InstallValidators()
{
    const QList<QLineEdit*> fields = {m_pUi->pUserComboBox->lineEdit(), m_pUi->m_pEditUserName,
                                      m_pUi->pPassword, m_pUi->pVerPassword};
    for (QLineEdit* edit : fields)
    {
        edit->setValidator(new CRegExpValidator(s_nMaxFieldBytes, edit));
    }
}

void CUserLoginDialog::LoadUser()
{
    if (m_logic.IsRegistration())
    {
        InitSuperAdmin();
    }
    else
    {
        InitAdminOrOperator();
    }
}

void CUserLoginDialog::HideRow(QWidget* label, QWidget* field)
{
    for (QWidget* widget : {label, field})
    {
        m_pUi->gridLayout->removeWidget(widget);
        widget->hide();
    }
}

void CUserLoginDialog::InitSuperAdmin()
{
    SetTitle(tr("Register Administrator"));
    setWindowTitle(tr("Register Administrator"));
    setFixedSize(350, 240);
    HideRow(m_pUi->m_pLabelName, m_pUi->pUserComboBox);
    m_pUi->m_pEditUserName->raise();
    m_pUi->pLoginBtn->setText(tr("Register"));
    m_pUi->m_pEditUserName->setFocus();
}

void CUserLoginDialog::InitAdminOrOperator()
{
    const bool locking = m_logic.Type() == CUserLoginLogic::LockClient;
    SetTitle(locking                                         ? tr("Unlock")
             : m_logic.Type() == CUserLoginLogic::SwitchUser ? tr("User Switch")
                                                             : tr("Login"));
    setWindowTitle(tr("Login"));
    setFixedSize(350, locking ? 210 : 230);
    m_pUi->pUserComboBox->clear();
    m_pUi->pUserComboBox->setFocus();
    m_pUi->m_pLabelTip->clear();
    HideRow(m_pUi->pVerPasswordLabel, m_pUi->pVerPassword);
    HideRow(m_pUi->m_pLabelAdminName, m_pUi->m_pEditUserName);
    m_pUi->m_pChkAutoLogin->setVisible(!locking);
    m_pUi->pCacelBtn->setVisible(!locking);
    if (locking)
    {
        CoverLockedWindow();
        m_logic.WriteLockRow();
        m_pUi->pUserComboBox->setEditable(false);
    }
    FillUsers();
    SelectLastUser();
}

void CUserLoginDialog::FillUsers()
{
    Dizid::CUserMgr& users = *CSingleton<Dizid::CUserMgr>::Instance();
    std::vector<Dizid::CUser*> all;
    users.GetAllUsers(all);
    QStringList names;
    if (m_logic.Type() == CUserLoginLogic::LockClient)
    {
        Dizid::tagUserData current;
        const bool hasCurrent = users.GetCurrentUserData(current);
        for (const Dizid::CUser* user : all)
        {
            const bool isCurrent = hasCurrent && user->GetLSH() == current.LSH;
            if (isCurrent ||
                (user->IsSuperUser() && !(hasCurrent && current.Type == Dizid::tagUserData::SuperUser)))
            {
                m_pUi->pUserComboBox->addItem(UserName(*user));
            }
        }
        return;
    }
    for (const Dizid::CUser* user : all)
    {
        names << UserName(*user);
        m_pUi->pUserComboBox->addItem(
            names.back(), user->VerifyPermis(Dizid::Right::LocalParameters, Dizid::CUser::s_uNoneParam) ||
                              user->IsSuperUser());
    }
    delete m_pCompleter;
    m_pCompleter = new QCompleter(names, this);
    m_pCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    m_pUi->pUserComboBox->setCompleter(m_pCompleter);
}

void CUserLoginDialog::SelectLastUser()
{
    const Dizid::CUser* last = CSingleton<Dizid::CUserMgr>::Instance()->FindLastLogin();
    const int index =
        last != nullptr
            ? m_pUi->pUserComboBox->findText(UserName(*last), Qt::MatchExactly | Qt::MatchCaseSensitive)
            : -1;
    m_pUi->pUserComboBox->setCurrentIndex(index);
}

void CUserLoginDialog::OnCurrentUserChanged(int index)
{
    m_pUi->m_pChkAutoLogin->setEnabled(m_pUi->pUserComboBox->itemData(index).toBool());
    m_pUi->m_pChkAutoLogin->setChecked(m_bAutoLogin);
}

QWidget* CUserLoginDialog::FieldWidget(CUserLoginLogic::EField field) const
{
    switch (field)
    {
    case CUserLoginLogic::UserNameField:
        return m_pUi->pUserComboBox;
    case CUserLoginLogic::SuperUserField:
        return m_pUi->m_pEditUserName;
    case CUserLoginLogic::PasswordField:
        return m_pUi->pPassword;
    case CUserLoginLogic::VerificationField:
        return m_pUi->pVerPassword;
    default:
        return nullptr;
    }
}

bool CUserLoginDialog::Show(const CUserLoginLogic::tagOutcome& outcome)
{
    if (outcome.bAccepted)
    {
        return true;
    }
    if (outcome.bClearPassword)
    {
        m_pUi->pPassword->clear();
    }
    if (QWidget* field = FieldWidget(outcome.field))
    {
        if (outcome.bMoveFocus)
        {
            field->setFocus();
        }
        CToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), outcome.strMessage, field);
    }
    return false;
}

bool CUserLoginDialog::RegisterSuperAdmin()
{
    return Show(m_logic.RegisterSuperAdmin(m_pUi->m_pEditUserName->text(), m_pUi->pPassword->text(),
                                           m_pUi->pVerPassword->text()));
}

bool CUserLoginDialog::LoginUser()
{
    return Show(m_logic.LoginUser(m_pUi->pUserComboBox->currentText(), m_pUi->pPassword->text()));
}

void CUserLoginDialog::OnLogin()
{
    const bool accepted = m_logic.IsRegistration() ? RegisterSuperAdmin() : LoginUser();
    if (!accepted)
    {
        return;
    }
    if (m_logic.Type() != CUserLoginLogic::LockClient)
    {
        SaveAutoLoginChoice();
    }
    accept();
}

void CUserLoginDialog::SaveAutoLoginChoice()
{
    const bool wanted = m_pUi->m_pChkAutoLogin->isChecked();
    if (wanted != m_bAutoLogin && SystemCfg() != nullptr)
    {
        SystemCfg()->SetIsAutoLogin(wanted);
        SystemCfg()->Save();
    }
    Dizid::tagUserData current;
    const CAutoLoginStore store;
    const Dizid::CUser* user = CSingleton<Dizid::CUserMgr>::Instance()->GetCurrentUserData(current)
                                   ? CSingleton<Dizid::CUserMgr>::Instance()->FindUserByLSH(current.LSH)
                                   : nullptr;
    if (wanted && user != nullptr)
    {
        store.Remember(*user);
    }
    else
    {
        store.Forget();
    }
}

void CUserLoginDialog::OnCancle()
{
    if (m_logic.Type() == CUserLoginLogic::LockClient)
    {
        m_pUi->pPassword->clear();
    }
    reject();
}

void CUserLoginDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        OnLogin();
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}

void CUserLoginDialog::closeEvent(QCloseEvent* event)
{
    if (m_logic.Type() != CUserLoginLogic::LoginAtStart && !m_logic.IsRegistration())
    {
        event->ignore();
        return;
    }
    event->accept();
    reject();
}
