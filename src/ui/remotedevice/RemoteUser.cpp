#include "ui/remotedevice/RemoteUser.h"

#include "module/Public/Singleton.h"
#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/FormRows.h"
#include "ui/configkit/PageLook.h"
#include "ui/netdialogs/FieldRefusal.h"
#include "ui/remotedevice/DeviceValues.h"
#include "ui/remotedevice/NvrPermissions.h"
#include "ui/remotedevice/RemoteUserRules.h"
#include "ui/widgets/base/ClientConfigMgr.h"
#include "ui/widgets/base/DeviceText.h"
#include "ui/widgets/views/input/RegExpValidator.h"
#include "ui/widgets/views/view/HeaderView.h"

#include "ui_RemoteUser.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <cstring>

namespace
{
namespace Permissions = qDizid::NvrPermissions;
using qDizid::RemoteUserRules::EditMode;

const uint8_t s_nUserGuest = 0;
const uint8_t s_nUserOperator = 1;
const uint8_t s_nUserAdministrator = 2;
const uint8_t s_nUserNoLevel = 255;
const uint8_t s_nUserLevelThree = 3;

int CodeOf(const QTreeWidgetItem* item)
{
    return item == nullptr ? -1 : item->data(0, Qt::UserRole).toInt();
}

void SetChecked(QTreeWidgetItem* item, bool checked)
{
    item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}
} // namespace

CRemoteUser::CRemoteUser(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_RemoteUser>())
{
    std::memset(&userTable, 0, sizeof(userTable));
    std::memset(&editedUser, 0, sizeof(editedUser));
    std::memset(&ipChannels40, 0, sizeof(ipChannels40));
    m_pUi->setupUi(GetSetUpUiWidget());
    qDizid::ConfigKit::StyleHeadingsWhenPolished(GetSetUpUiWidget());
    setFixedSize(620, 586);
    SetShowCloseBtn(true);
    ConfirmButton()->disconnect(SIGNAL(clicked()));
    connect(ConfirmButton(), &QPushButton::clicked, this, &CRemoteUser::SlotSettings);
    const qDizid::CTextCodec* codec = Dizid::CSingleton<ClientConfigMgr>::Instance()->GetDeviceCodec();
    const auto limit = [this, codec](QLineEdit* field, int bytes)
    {
        auto* validator = new CRegExpValidator(bytes, this);
        validator->SetTextCodec(codec);
        field->setValidator(validator);
    };
    // The name is never cut while typed: the confirmation refuses one the device cannot keep.
    limit(m_pUi->m_pIPAddress, 15);
    limit(m_pUi->m_pMAC, 17);
    // The device compares password bytes: only printable ASCII keeps what was typed.
    const QRegularExpression password(QStringLiteral("[\\x20-\\x7e]{0,16}"));
    m_pUi->m_pPassword->setValidator(new QRegularExpressionValidator(password, this));
    m_pUi->m_pVerifyPassword->setValidator(new QRegularExpressionValidator(password, this));
    connect(m_pUi->m_pLeftTreeView, &QTreeWidget::currentItemChanged, this, &CRemoteUser::OnPerDataChanged);
    connect(m_pUi->m_pLeftTreeView, &QTreeWidget::itemChanged, this, &CRemoteUser::OnCheckedDataChanged);
    // The "All" caption carries the kit's box that checks every permission and follows them.
    m_pUi->m_pLeftTreeView->setHeader(new CHeaderView(Qt::Horizontal, m_pUi->m_pLeftTreeView));
    m_pUi->m_pRightTreeView->setHeaderHidden(false);
    BindChecks();
}

void CRemoteUser::BindChecks()
{
    namespace Kit = qDizid::ConfigKit;
    namespace Rules = qDizid::RemoteUserRules;
    DizidUiForMac::Ui_RemoteUser& ui = *m_pUi;
    auto check = [this]() -> std::optional<Kit::tagRefusalAt>
    {
        const bool checkDuplicate = editMode == EditMode::AddUser || editMode == EditMode::ModifyOther;
        const Rules::tagUserRefusal refusal =
            Rules::CheckUserTexts(Typed(), userTable, userIndex, checkDuplicate);
        m_bRefusalTakesFocus = refusal.focus;
        if (refusal.Passed())
            return std::nullopt;
        return Kit::tagRefusalAt{int(refusal.field) - int(Rules::UserField::Name), refusal.message};
    };
    // In the order of UserField, from Name on.
    m_checks.Add(Kit::CheckChain({{ui.m_pUserName, tr("User Name")},
                                  {ui.m_pPassword, tr("Password")},
                                  {ui.m_pVerifyPassword, tr("Confirm Password")},
                                  {ui.m_pIPAddress, tr("IP Address")},
                                  {ui.m_pMAC, tr("MAC Address")}},
                                 check));
}

CRemoteUser::~CRemoteUser()
{
    // The copies may hold a password typed here or earlier in the NVR dialog.
    std::memset(&userTable, 0, sizeof(userTable));
    std::memset(&editedUser, 0, sizeof(editedUser));
    std::memset(&ipChannels40, 0, sizeof(ipChannels40));
}

QString CRemoteUser::PermissionTypeToString(int code) const
{
    return Permissions::PermissionText(code, deviceType);
}

int CRemoteUser::StringToPermissionType(const QString& text)
{
    return Permissions::PermissionOfText(text);
}

int CRemoteUser::GetPermissionSdkValue(int code)
{
    return Permissions::SdkIndex(code);
}

bool CRemoteUser::IsReadOnly() const
{
    return editMode == EditMode::ModifyAdministrator || editMode == EditMode::ModifyOwn;
}

void CRemoteUser::ShowRemoteUserInfo()
{
    treeReady = false;
    InitAllControls();
    if (editMode != EditMode::AddUser && userIndex < 0)
        GetUserIndex();
    SelectLevel();
    if (addressLocked)
    {
        m_pUi->m_pIPAddress->setEnabled(false);
        m_pUi->m_pMAC->setEnabled(false);
    }
    if (editMode != EditMode::AddUser)
    {
        ShowEntry();
        ShowGrants();
    }
    treeReady = true;
}

void CRemoteUser::InitAllControls()
{
    InitLevels();
    InitPermissionTree();
    InitChannelTree();
}

void CRemoteUser::InitLevels()
{
    QComboBox* levels = m_pUi->m_pUserComboBox;
    levels->clear();
    if (editMode == EditMode::ModifyAdministrator)
        levels->addItem(tr("Administrator"), s_nUserAdministrator);
    else
    {
        levels->addItem(tr("Guest"), s_nUserGuest);
        levels->addItem(tr("Operator"), s_nUserOperator);
    }
    const bool locked = editMode == EditMode::ModifyAdministrator || editMode == EditMode::ModifyOwn;
    levels->setEnabled(!locked);
    m_pUi->m_pUserName->setEnabled(!locked);
    if (editMode == EditMode::AddUser)
    {
        m_pUi->m_pIPAddress->setText(QStringLiteral("0.0.0.0"));
        m_pUi->m_pMAC->setText(QStringLiteral("00:00:00:00:00:00"));
    }
}

void CRemoteUser::InitPermissionTree()
{
    QTreeWidget* tree = m_pUi->m_pLeftTreeView;
    tree->clear();
    tree->setColumnCount(1);
    tree->setHeaderLabels({tr("All")});
    tree->setHeaderHidden(IsReadOnly());
    tree->headerItem()->setData(0, Qt::CheckStateRole,
                                IsReadOnly() ? QVariant() : QVariant(int(Qt::Unchecked)));
    for (int code = 0; code < Permissions::s_nCodes; ++code)
    {
        if (!Permissions::IsOffered(deviceType, code))
            continue;
        auto* row = new QTreeWidgetItem(tree, {PermissionTypeToString(code)});
        row->setData(0, Qt::UserRole, code);
        row->setFlags(IsReadOnly() ? (row->flags() & ~Qt::ItemIsUserCheckable)
                                   : (row->flags() | Qt::ItemIsUserCheckable));
        SetChecked(row, false);
    }
}

void CRemoteUser::InitChannelTree()
{
    QTreeWidget* tree = m_pUi->m_pRightTreeView;
    tree->clear();
    tree->setColumnCount(1);
    for (const Permissions::tagChannelRow& channel :
         Permissions::ChannelRows(analogChannelCount, hasIpChannels40 ? &ipChannels40 : nullptr,
                                  hasIpChannels31 ? &ipChannels31 : nullptr))
    {
        auto* row = new QTreeWidgetItem(tree, {channel.text});
        row->setData(0, Qt::UserRole, channel.position);
        row->setFlags(IsReadOnly() ? (row->flags() & ~Qt::ItemIsUserCheckable)
                                   : (row->flags() | Qt::ItemIsUserCheckable));
        SetChecked(row, false);
    }
    // Nothing shows until a permission granted per channel is current; the caption says why.
    ShowChannelRows(false, tr("Pick a permission"));
}

void CRemoteUser::ShowChannelRows(bool shown, const QString& caption)
{
    QTreeWidget* tree = m_pUi->m_pRightTreeView;
    tree->setHeaderLabels({caption});
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        tree->topLevelItem(row)->setHidden(!shown);
}

void CRemoteUser::GetUserIndex()
{
    userIndex = -1;
    for (int entry = 0; entry < DEZ_MAX_USERS; ++entry)
    {
        if (std::memcmp(&userTable.users[entry], &editedUser, sizeof(editedUser)) == 0)
            userIndex = entry;
    }
}

void CRemoteUser::SelectLevel()
{
    QComboBox* levels = m_pUi->m_pUserComboBox;
    const uint8_t level = editedUser.level;
    switch (editMode)
    {
    case EditMode::AddUser:
        if (levelsAvailable)
            return levels->setCurrentIndex(0);
        // A device without levels takes guests only.
        levels->clear();
        levels->addItem(tr("Guest"), s_nUserGuest);
        return levels->setEnabled(false);
    case EditMode::ModifyOther:
        if (level == s_nUserNoLevel || level == s_nUserLevelThree)
        {
            levels->setCurrentIndex(0);
            levels->setEnabled(false);
            m_pUi->m_pUserName->setEnabled(level == s_nUserNoLevel);
            return;
        }
        return levels->setCurrentIndex(levels->findData(level));
    case EditMode::ModifyOwn:
        if (level == s_nUserNoLevel || level == s_nUserLevelThree)
            return levels->setCurrentIndex(0);
        return levels->setCurrentIndex(levels->findData(level));
    default:
        return levels->setCurrentIndex(0);
    }
}

void CRemoteUser::ShowEntry()
{
    m_pUi->m_pUserName->setText(qDizid::DeviceText::Read(editedUser.name));
    m_pUi->m_pPassword->clear();
    m_pUi->m_pVerifyPassword->clear();
    m_pUi->m_pIPAddress->setText(qDizid::DeviceText::Read(editedUser.boundAddress.ipv4));
    m_pUi->m_pMAC->setText(qDizid::DeviceValues::MacText(editedUser.boundMac));
}

void CRemoteUser::ShowGrants()
{
    QTreeWidget* tree = m_pUi->m_pLeftTreeView;
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
    {
        QTreeWidgetItem* item = tree->topLevelItem(row);
        const uint8_t* grant = Permissions::GrantByte(editedUser, CodeOf(item));
        SetChecked(item, grant != nullptr && *grant == 1);
    }
}

void CRemoteUser::ShowChannelRight(int code)
{
    const bool perChannel = Permissions::HasChannelGrants(deviceType, code);
    ShowChannelRows(perChannel, perChannel ? tr("Channels") : tr("Whole device"));
}

void CRemoteUser::SetChannelRight(int code, const DEZ_USER_INFO_V30& entry)
{
    DEZ_USER_INFO_V30 copy = entry;
    const uint8_t* grants = Permissions::ChannelGrants(copy, code);
    if (grants == nullptr)
        return;
    QTreeWidget* tree = m_pUi->m_pRightTreeView;
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
    {
        const int position = CodeOf(tree->topLevelItem(row));
        if (position >= 0 && position < Permissions::s_nChannelPositions)
            SetChecked(tree->topLevelItem(row), grants[position] == 1);
    }
}

void CRemoteUser::SaveChannelRight(int code)
{
    uint8_t* grants = Permissions::ChannelGrants(editedUser, code);
    if (grants == nullptr)
        return;
    QTreeWidget* tree = m_pUi->m_pRightTreeView;
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
    {
        const QTreeWidgetItem* item = tree->topLevelItem(row);
        const int position = CodeOf(item);
        if (position >= 0 && position < Permissions::s_nChannelPositions)
            grants[position] = item->checkState(0) == Qt::Unchecked ? 0 : 1;
    }
}

void CRemoteUser::SaveRightTree(int code, bool checked)
{
    uint8_t* grants = Permissions::ChannelGrants(editedUser, code);
    if (grants == nullptr)
        return;
    // The channel tree may show another permission: only the code's own grants change.
    QTreeWidget* tree = m_pUi->m_pRightTreeView;
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
    {
        QTreeWidgetItem* item = tree->topLevelItem(row);
        const int position = CodeOf(item);
        if (position < 0 || position >= Permissions::s_nChannelPositions)
            continue;
        grants[position] = checked ? 1 : 0;
        if (code == currentPermission)
            SetChecked(item, checked);
    }
}

void CRemoteUser::OnPerDataChanged(QTreeWidgetItem* current)
{
    if (current == nullptr)
        return;
    const int code = CodeOf(current);
    if (currentPermission != code && currentPermission >= 0 &&
        currentPermission <= Permissions::s_nRemotePreviewCode)
        SaveChannelRight(currentPermission);
    ShowChannelRight(code);
    SetChannelRight(code, editedUser);
    currentPermission = code;
}

void CRemoteUser::OnCheckedDataChanged(QTreeWidgetItem* item)
{
    if (!treeReady || item == nullptr)
        return;
    SaveRightTree(CodeOf(item), item->checkState(0) != Qt::Unchecked);
}

void CRemoteUser::SaveGrants()
{
    SaveChannelRight(currentPermission);
    QTreeWidget* tree = m_pUi->m_pLeftTreeView;
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
    {
        const QTreeWidgetItem* item = tree->topLevelItem(row);
        uint8_t* grant = Permissions::GrantByte(editedUser, CodeOf(item));
        if (grant != nullptr && CodeOf(item) != Permissions::s_nReservationCode)
            *grant = item->checkState(0) == Qt::Unchecked ? 0 : 1;
    }
}

qDizid::RemoteUserRules::tagUserTexts CRemoteUser::Typed() const
{
    const DizidUiForMac::Ui_RemoteUser& ui = *m_pUi;
    return {ui.m_pUserName->text(), ui.m_pPassword->text(), ui.m_pVerifyPassword->text(),
            ui.m_pIPAddress->text(), ui.m_pMAC->text()};
}

void CRemoteUser::SlotSettings()
{
    DizidUiForMac::Ui_RemoteUser& ui = *m_pUi;
    if (const std::optional<tagInvalidField> refused = m_checks.FirstInvalid())
    {
        qDizid::ConfigKit::ShowRefusal(*refused, m_bRefusalTakesFocus);
        emit SignalRefusal(refused->reason);
        return;
    }
    const bool noLevels = editMode == EditMode::AddUser && !ui.m_pUserComboBox->isEnabled();
    editedUser.level = noLevels ? s_nUserNoLevel : uint8_t(ui.m_pUserComboBox->currentData().toUInt());
    qDizid::RemoteUserRules::WriteUserTexts(Typed(), editedUser);
    SaveGrants();
    accept();
}

void CRemoteUser::keyPressEvent(QKeyEvent* event)
{
    if (qDizid::IsConfirmKey(event))
        return SlotSettings();
    CBaseDialog::keyPressEvent(event);
}
