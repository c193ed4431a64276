#include "ui/users/manage/UserConfig.h"

#include "ui_UserConfigWidget.h"

#include <QKeyEvent>
#include <QStyle>

#include <vector>

#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/shell/title/TitleCoreCalls.h"
#include "ui/users/UserLevelNames.h"
#include "ui/users/manage/UserConfigChecks.h"
#include "ui/users/manage/UserPerModel.h"
#include "ui/users/manage/UserPerTargetModel.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/input/RegExpValidator.h"
#include "ui/widgets/views/model/UserModel.h"
#include "ui/widgets/views/view/HeaderView.h"

using Dizid::tagUserData;
using Code = CUserPerModel::Code;

namespace
{
const int s_nMaxFieldBytes = 16;

Dizid::CUserMgr& Users()
{
    return *Dizid::CSingleton<Dizid::CUserMgr>::Instance();
}

tagUserData CurrentUser()
{
    tagUserData data;
    data.Type = tagUserData::Operator;
    Users().GetCurrentUserData(data);
    return data;
}

// Who may change the edited user's level, name and permissions.
bool ComputeEditable(const tagUserData& current, const Dizid::CUser* edited)
{
    if (current.Type == tagUserData::Operator)
        return false;
    if (edited == nullptr)
        return true;
    if (current.Type == tagUserData::Administrator)
        return edited->GetUserLevel() == tagUserData::Operator;
    return !edited->IsSuperUser();
}

void ShowTip(QWidget* field, const QString& tip)
{
    field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), tip, field);
}
} // namespace

CUserConfig::CUserConfig(QWidget* parent, Dizid::CUser* user, UserModel* users)
    : CBaseDialog(parent, false, false, false, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CUserConfigWidget>()), m_pUser(user), m_pUsers(users)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    setFixedSize(662, 590);
    m_bEditable = ComputeEditable(CurrentUser(), m_pUser);

    m_pPerModel = new CUserPerModel(m_pUi->m_pLeftTreeView, m_bEditable);
    m_pTargetModel = new CUserPerTargetModel(m_pUi->m_pRightTreeView, m_bEditable);
    m_pUi->m_pLeftTreeView->setModel(m_pPerModel);
    m_pUi->m_pRightTreeView->setModel(m_pTargetModel);
    for (QWidget* view :
         {static_cast<QWidget*>(m_pUi->m_pLeftTreeView), static_cast<QWidget*>(m_pUi->m_pRightTreeView)})
        style()->polish(view);
    connect(m_pUi->m_pLeftTreeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) { OnPerItemChanged(current); });
    if (auto* header = qobject_cast<CHeaderView*>(m_pUi->m_pLeftTreeView->header()))
    {
        header->SetAutoChangeCheckbox(m_bEditable);
        connect(header, &CHeaderView::SignalHeadClicked, this, &CUserConfig::OnLeftTreeHeaderChecked);
    }

    for (QLineEdit* field :
         {static_cast<QLineEdit*>(m_pUi->pUserName), static_cast<QLineEdit*>(m_pUi->pPassword),
          static_cast<QLineEdit*>(m_pUi->pVerifyPassword)})
        field->setValidator(new CRegExpValidator(s_nMaxFieldBytes, this));
    m_pUi->pPassword->setContextMenuPolicy(Qt::NoContextMenu);
    m_pUi->pVerifyPassword->setContextMenuPolicy(Qt::NoContextMenu);
    m_pUi->pUserComboBox->addItem(UserLevelToString(tagUserData::Administrator));
    m_pUi->pUserComboBox->addItem(UserLevelToString(tagUserData::Operator));

    connect(m_pUi->pSaveBtn, &QPushButton::clicked, this, &CUserConfig::OnSave);
    connect(m_pUi->pDefaultBtn, &QPushButton::clicked, this, &CUserConfig::OnDefaultPermission);
    connect(m_pUi->pUserComboBox, &QComboBox::currentIndexChanged, this, &CUserConfig::OnPermissionChanged);
    if (m_pUser != nullptr)
    {
        m_pUi->pSaveBtn->setEnabled(false);
        connect(m_pUi->pUserComboBox, &QComboBox::currentIndexChanged, this, &CUserConfig::OnUserInfoChanged);
        for (QLineEdit* field :
             {static_cast<QLineEdit*>(m_pUi->pUserName), static_cast<QLineEdit*>(m_pUi->pPassword),
              static_cast<QLineEdit*>(m_pUi->pVerifyPassword)})
            connect(field, &QLineEdit::textChanged, this, &CUserConfig::OnUserInfoChanged);
    }
    InitFrame();
    connect(m_pTargetModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& index) { OnGroupDataChanged(index); });
}

CUserConfig::~CUserConfig() = default;

void CUserConfig::ConnectPerData(bool on)
{
    disconnect(m_perDataConnection);
    if (on)
        m_perDataConnection = connect(m_pPerModel, &QAbstractItemModel::dataChanged, this,
                                      [this](const QModelIndex& index) { OnPerDataChanged(index); });
}

QString CUserConfig::StoredName() const
{
    return m_pUser ? qDizid::ConvertToUnicode(m_pUser->GetName().c_str(), false) : QString();
}

void CUserConfig::InitFrame()
{
    ConnectPerData(false);
    const tagUserData current = CurrentUser();
    QComboBox* levels = m_pUi->pUserComboBox;
    const QSignalBlocker blocker(levels);
    if (m_pUser != nullptr)
    {
        const bool editsHimself = StoredName() == qDizid::ConvertToUnicode(current.Name, false);
        if (current.Type != tagUserData::SuperUser)
        {
            levels->clear();
            levels->addItem(UserLevelToString(m_pUser->GetUserLevel()));
            levels->setEnabled(false);
            m_pUi->pUserName->setEnabled(!editsHimself);
            m_pUi->pDefaultBtn->setEnabled(!editsHimself);
            m_pPerModel->ReLoad(m_pUser);
        }
        else if (editsHimself)
        {
            levels->clear();
            levels->addItem(UserLevelToString(tagUserData::SuperUser));
            levels->setEnabled(false);
            m_pUi->pUserName->setEnabled(false);
            m_pUi->pDefaultBtn->setEnabled(false);
            m_pPerModel->ReLoad(m_pUser, tagUserData::SuperUser);
        }
        else
        {
            levels->setCurrentIndex(levels->findText(UserLevelToString(m_pUser->GetUserLevel())));
            m_pPerModel->ReLoad(m_pUser);
        }
        m_pUi->pUserName->setText(StoredName());
        // Passwords are never loaded: an empty field keeps the stored one.
        m_pUi->pPassword->setPlaceholderText(tr("(unchanged when empty)"));
    }
    else
    {
        m_bAddMode = true;
        if (current.Type == tagUserData::Administrator)
        {
            levels->clear();
            levels->addItem(UserLevelToString(tagUserData::Operator));
            levels->setEnabled(false);
        }
        m_pPerModel->ReLoad(StringToUserLevel(levels->currentText()));
    }
    ConnectPerData(true);
    m_pUi->m_pLeftTreeView->setCurrentIndex(m_pPerModel->index(0, 0));
}

void CUserConfig::OnPermissionChanged()
{
    const tagUserData::UserLevel level = StringToUserLevel(m_pUi->pUserComboBox->currentText());
    if (m_bAddMode)
        m_pPerModel->ReLoad(level);
    else
    {
        m_pPerModel->ReLoad(m_pUser, level);
        // A new level's defaults replace the assignment, also when every row stays unchecked.
        m_bPermissionChanged = true;
        OnUserInfoChanged();
    }
    const QModelIndex first = m_pPerModel->index(0, 0);
    m_pUi->m_pLeftTreeView->setCurrentIndex(first);
    OnPerItemChanged(first);
}

void CUserConfig::OnDefaultPermission()
{
    OnPermissionChanged();
}

void CUserConfig::OnUserInfoChanged()
{
    if (m_bAddMode || m_pUser == nullptr)
        return;
    const bool same = StringToUserLevel(m_pUi->pUserComboBox->currentText()) == m_pUser->GetUserLevel() &&
                      m_pUi->pUserName->text().trimmed() == StoredName() &&
                      m_pUi->pPassword->text().isEmpty() && m_pUi->pVerifyPassword->text().isEmpty() &&
                      !m_bPermissionChanged;
    m_pUi->pSaveBtn->setEnabled(!same);
}

void CUserConfig::ReloadTargets(int code)
{
    if (CUserPerModel::IsCameraCode(code))
        m_pTargetModel->ReLoadStreams(m_pPerModel, Code(code));
    else if (CUserPerModel::IsDeviceCode(code))
        m_pTargetModel->ReLoadDevices(m_pPerModel, Code(code));
    else
        m_pTargetModel->ReLoadOthers();
    m_pUi->m_pRightTreeView->expandAll();
    UpdateTargetCaption();
}

// Ticking a camera right grants every camera of every group: the heading says so, and says
// again after each click in the tree what the right now holds.
void CUserConfig::UpdateTargetCaption()
{
    const QString right = m_pUi->m_pLeftTreeView->currentIndex().data().toString();
    const Code code = StringToPermissionType(right);
    const bool camera = CUserPerModel::IsCameraCode(code);
    QString caption;
    if (right.isEmpty())
        caption = QString();
    else if (!camera && !CUserPerModel::IsDeviceCode(code))
        caption = tr("%1: whole client").arg(right);
    else
    {
        const CUserPerTargetModel::tagTally tally = m_pTargetModel->Tally();
        if (tally.total == 0)
            caption = camera ? tr("%1: no camera exists").arg(right) : tr("%1: no device exists").arg(right);
        else if (tally.held == tally.total)
            caption = camera ? tr("%1: all %2 cameras").arg(right).arg(tally.total)
                             : tr("%1: all %2 devices").arg(right).arg(tally.total);
        else if (tally.held == 0)
            caption = camera ? tr("%1: no camera").arg(right) : tr("%1: no device").arg(right);
        else
            caption = camera ? tr("%1: %2 of %3 cameras").arg(right).arg(tally.held).arg(tally.total)
                             : tr("%1: %2 of %3 devices").arg(right).arg(tally.held).arg(tally.total);
    }
    m_pTargetModel->setHeaderData(0, Qt::Horizontal, caption);
    m_pTargetModel->setHeaderData(0, Qt::Horizontal, caption, Qt::ToolTipRole);
}

void CUserConfig::OnPerItemChanged(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    ReloadTargets(StringToPermissionType(index.data().toString()));
}

void CUserConfig::OnPerDataChanged(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    m_bPermissionChanged = true;
    OnUserInfoChanged();
    const bool granted = index.data(Qt::CheckStateRole).toInt() != Qt::Unchecked;
    const Code code = StringToPermissionType(index.data().toString());
    const bool camera = CUserPerModel::IsCameraCode(code);
    if (!camera && !CUserPerModel::IsDeviceCode(code))
    {
        if (granted)
            m_pPerModel->OnAddUserPermission(code, CUserPerModel::s_uTypeKey);
        else
            m_pPerModel->OnRemoveUserPermission(code, CUserPerModel::s_uTypeKey);
        return;
    }
    std::vector<uint32_t> cameras;
    std::vector<uint32_t> devices;
    Users().GetPermissionTargetKeys(cameras, devices);
    if (granted)
        m_pPerModel->OnAddAllUserPermission(code, camera ? cameras : devices);
    else
        m_pPerModel->OnRemoveAllUserPermission(code);
    OnPerItemChanged(m_pUi->m_pLeftTreeView->currentIndex());
}

void CUserConfig::OnGroupDataChanged(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int state = index.data(Qt::CheckStateRole).toInt();
    const QString typeText = m_pUi->m_pLeftTreeView->currentIndex().data().toString();
    if (typeText.isEmpty())
        return;
    const unsigned int key = index.data(CUserPerTargetModel::RoleTargetLSH).toUInt();
    if (key == CUserPerModel::s_uTypeKey)
        return;
    m_bPermissionChanged = true;
    OnUserInfoChanged();
    const Code code = StringToPermissionType(typeText);
    ConnectPerData(false);
    if (state == Qt::Unchecked)
        m_pPerModel->OnRemoveUserPermission(code, key);
    else if (state == Qt::Checked)
        m_pPerModel->OnAddUserPermission(code, key);
    ConnectPerData(true);
    UpdateTargetCaption();
}

void CUserConfig::OnLeftTreeHeaderChecked(int state)
{
    if (state != Qt::Checked)
        return;
    for (int row = 0; row < m_pPerModel->rowCount(); ++row)
    {
        const QModelIndex index = m_pPerModel->index(row, 0);
        if (index.data(Qt::CheckStateRole).toInt() == Qt::Checked)
            OnPerDataChanged(index);
    }
}

bool CUserConfig::CheckFields()
{
    qDizid::tagUserConfigInput input;
    input.name = m_pUi->pUserName->text().trimmed();
    input.password = m_pUi->pPassword->text();
    input.verify = m_pUi->pVerifyPassword->text();
    input.modifying = !m_bAddMode;
    const auto taken = [this](const QString& name)
    {
        Dizid::CUser* holder = Users().FindUserByName(qDizid::ConvertFromUnicodeQString(name, false));
        return holder != nullptr && holder != m_pUser;
    };
    const qDizid::tagUserConfigRefusal refusal = qDizid::CheckUserConfig(input, taken);
    switch (refusal.field)
    {
    case qDizid::tagUserConfigRefusal::None:
        return true;
    case qDizid::tagUserConfigRefusal::Name:
        ShowTip(m_pUi->pUserName, refusal.tip);
        break;
    case qDizid::tagUserConfigRefusal::Password:
        ShowTip(m_pUi->pPassword, refusal.tip);
        break;
    case qDizid::tagUserConfigRefusal::Verify:
        ShowTip(m_pUi->pVerifyPassword, refusal.tip);
        break;
    }
    return false;
}

void CUserConfig::OnSave()
{
    if (!CheckFields())
        return;
    if (m_bAddMode)
        SaveNew();
    else
        SaveChanges();
}

void CUserConfig::SaveNew()
{
    const QString name = m_pUi->pUserName->text().trimmed();
    Dizid::CUser* user = Users().RegisterUser(qDizid::ConvertFromUnicodeQString(name, false),
                                              m_pUi->pPassword->text().toStdString(),
                                              StringToUserLevel(m_pUi->pUserComboBox->currentText()));
    if (user == nullptr)
    {
        QWidget* owner = parentWidget();
        reject();
        qDizid::NoticeWithEvent(tr("Register failed!"), owner);
        return;
    }
    if (m_pUsers != nullptr)
        m_pUsers->AddUser(user);
    if (!m_pPerModel->OnSave(user))
        qDizid::NoticeWithEvent(name + QLatin1Char(' ') +
                                    tr("The user was added, but its permissions could not be saved."),
                                parentWidget());
    accept();
}

void CUserConfig::SaveChanges()
{
    const QString storedName = StoredName();
    const QString name = m_pUi->pUserName->text().trimmed();
    const QString password = m_pUi->pPassword->text();
    const tagUserData::UserLevel level = StringToUserLevel(m_pUi->pUserComboBox->currentText());
    QStringList failed;
    bool saved = false;
    auto step = [&](bool ok, const QString& failure)
    {
        saved = saved || ok;
        if (!ok)
            failed << failure;
        return ok;
    };
    if (level != m_pUser->GetUserLevel())
        step(Users().ChangeUserLevel(*m_pUser, level), tr("Modify user level failed!"));
    if (name != storedName &&
        !step(Users().ChangeUserName(*m_pUser, qDizid::ConvertFromUnicodeQString(name, false)),
              tr("Modify user name failed!")))
        m_pUi->pUserName->setFocus();
    if (!password.isEmpty() && step(Users().ChangeUserPassword(*m_pUser, password.toStdString()),
                                    tr("Modify user password failed!")))
    {
        // The typed password is not kept once stored.
        m_pUi->pPassword->clear();
        m_pUi->pVerifyPassword->clear();
    }
    if (m_bPermissionChanged && step(m_pPerModel->OnSave(m_pUser), tr("Modify user permissions failed!")))
        m_bPermissionChanged = false;
    if (saved && m_pUsers != nullptr)
        m_pUsers->ModifyUser(m_pUser);
    OnUserInfoChanged();
    if (saved)
        qDizid::TitleCore::AddOperationLog(Dizid::OpLog::ModifyUser, tr("Modify User"));
    if (!failed.isEmpty())
    {
        qDizid::NoticeWithEvent(storedName + QLatin1Char(' ') + failed.join(QLatin1Char(' ')), this);
        return;
    }
    qDizid::NoticeToast(tr("Save succeed!"), this);
}

void CUserConfig::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        if (m_pUi->pSaveBtn->isEnabled())
            OnSave();
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}
