// The User page: the NVR's accounts, edited in the device-user dialog.
#include "ui/nvrconfig/NVRConfig.h"

#include "ui/configkit/AccountRights.h"
#include "ui/nvrconfig/NvrConfigForms.h"
#include "ui/nvrconfig/NvrConfigParts.h"
#include "ui/remotedevice/RemoteUser.h"
#include "ui/remotedevice/RemoteUserRules.h"
#include "ui/widgets/base/DeviceText.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/view/ColumnFit.h"

#include <cstring>

using namespace qDizid::NvrPages;

namespace
{
// An address text of at most 16 characters, zero-padded.
void StoreIpv4(const QString& value, DEZ_IP_PAIR& pair)
{
    const QByteArray bytes = value.left(int(sizeof(pair.ipv4))).toLatin1();
    std::memset(pair.ipv4, 0, sizeof(pair.ipv4));
    std::memcpy(pair.ipv4, bytes.constData(), size_t(bytes.size()));
}

QString Ipv4Text(const DEZ_IP_PAIR& pair)
{
    return QString::fromLatin1(pair.ipv4, int(strnlen(pair.ipv4, sizeof(pair.ipv4))));
}
} // namespace

void CNVRConfig::InitialUserControls()
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    SetHeaders(ui.m_pUserTreeView,
               {tr("User Name"), tr("Priority"), tr(" IP Address"), tr(" Physical Address")}, {100});
    connect(ui.m_pUserAddBtn, &QPushButton::clicked, this, &CNVRConfig::AddRemoteUser);
    connect(ui.m_pUserModifyBtn, &QPushButton::clicked, this, &CNVRConfig::ModifyRemoteUser);
    connect(ui.m_pUserRemoveBtn, &QPushButton::clicked, this, &CNVRConfig::DeleteRemoteUser);
    connect(ui.m_pUserTreeView, &QTableWidget::cellDoubleClicked, this, &CNVRConfig::OnDoubleClicked);
    connect(ui.m_pUserTreeView, &QTableWidget::itemSelectionChanged, this, &CNVRConfig::OnSelectionChanged);
}

void CNVRConfig::ShowDeviceInfo_User()
{
    const DEZ_USER_V30& users = m_userCfg.Working();
    m_bManageUsers = true;
    m_iOwnUser = -1;
    for (int entry = 0; entry < DEZ_MAX_USERS && !m_identity.loginUser.isEmpty(); ++entry)
    {
        const DEZ_USER_INFO_V30& user = users.users[entry];
        if (!qDizid::ConfigKit::IsAccount(user, m_identity.loginUser))
            continue;
        const bool administrator = user.level == 2 || (user.level == 255 && entry == 0);
        m_bManageUsers = administrator;
        m_iOwnUser = administrator ? -1 : entry;
        break;
    }
    QTableWidget* table = m_pUi->m_pUserTreeView;
    table->setRowCount(0);
    for (int entry = 0; entry < DEZ_MAX_USERS; ++entry)
    {
        if (users.users[entry].name[0] == 0 || (!m_bManageUsers && entry != m_iOwnUser))
            continue;
        table->insertRow(table->rowCount());
        SetUserRow(table->rowCount() - 1, entry);
    }
    // The name column widens to each name (SetUserRow); the others fit their addresses whole.
    for (int column = 1; column < table->columnCount(); ++column)
        table->resizeColumnToContents(column);
    m_pUi->m_pUserAddBtn->setEnabled(m_bManageUsers);
    m_pUi->m_pUserModifyBtn->setEnabled(false);
    m_pUi->m_pUserRemoveBtn->setEnabled(false);
}

void CNVRConfig::SetUserRow(int row, int entry)
{
    const DEZ_USER_INFO_V30& user = m_userCfg.Working().users[entry];
    QString level;
    if (user.level == 0 || (user.level == 255 && entry != 0))
        level = tr("Guest");
    else if (user.level == 1)
        level = tr("Operator");
    else if (user.level == 2 || user.level == 255)
        level = tr("Administrator");
    const QStringList texts = {qDizid::DeviceText::Read(user.name), level, Ipv4Text(user.boundAddress),
                               qDizid::NvrRules::MacText(user.boundMac)};
    for (int column = 0; column < texts.size(); ++column)
    {
        auto* cell = new QTableWidgetItem(texts[column]);
        cell->setData(Qt::UserRole, entry); // the row's entry, never found again by its name
        cell->setToolTip(texts[column]);    // whole, where the column's width shortens it
        m_pUi->m_pUserTreeView->setItem(row, column, cell);
    }
    qDizid::FitColumnToText(m_pUi->m_pUserTreeView->horizontalHeader(), 0, texts[0]);
}

int CNVRConfig::CurrentUserEntry() const
{
    const QTableWidgetItem* cell = m_pUi->m_pUserTreeView->item(m_pUi->m_pUserTreeView->currentRow(), 0);
    return cell == nullptr ? -1 : cell->data(Qt::UserRole).toInt();
}

void CNVRConfig::OnSelectionChanged()
{
    const int entry = CurrentUserEntry();
    m_pUi->m_pUserModifyBtn->setEnabled(entry >= 0);
    const bool admin = entry >= 0 && (m_userCfg.Working().users[entry].level == 2 ||
                                      qDizid::DeviceText::Read(m_userCfg.Working().users[entry].name) ==
                                          QLatin1String("admin"));
    m_pUi->m_pUserRemoveBtn->setEnabled(m_bManageUsers && entry >= 0 && !admin);
}

void CNVRConfig::PrepareUserDialog(CRemoteUser& dialog, int mode, int entry) const
{
    const DEZ_USER_V30& users = m_userCfg.Working();
    dialog.SetTitle(tr("User Parameters"));
    dialog.userTable = users;
    if (mode != qDizid::RemoteUserRules::AddUser)
        dialog.editedUser = users.users[entry];
    dialog.userIndex = mode == qDizid::RemoteUserRules::AddUser ? -1 : entry;
    dialog.deviceType = m_deviceCfg.Working().devType;
    dialog.analogChannelCount = m_deviceCfg.Working().devCounts[DEZ_DEVCOUNT_ANALOG];
    // A record whose read failed names no channel.
    dialog.hasIpChannels40 = m_ipChanCfg.Copy().CanWrite();
    if (dialog.hasIpChannels40)
        dialog.ipChannels40 = m_ipChanCfg.Working();
    dialog.hasIpChannels31 = !dialog.hasIpChannels40 && m_olderIpChanCfg.Copy().CanWrite();
    if (dialog.hasIpChannels31)
        dialog.ipChannels31 = m_olderIpChanCfg.Working();
    dialog.editMode = mode;
    dialog.levelsAvailable = users.users[0].level != 255;
}

void CNVRConfig::AddRemoteUser()
{
    SetResultLine(QString());
    if (!m_bManageUsers || !m_userCfg.Copy().CanWrite())
        return;
    DEZ_USER_V30& users = m_userCfg.Working();
    int entry = 0;
    while (entry < DEZ_MAX_USERS && users.users[entry].name[0] != 0)
        ++entry;
    if (entry == DEZ_MAX_USERS)
        return Notice(tr("User number already achieved maximum."), false);
    CRemoteUser dialog(this);
    PrepareUserDialog(dialog, qDizid::RemoteUserRules::AddUser, entry);
    dialog.ShowRemoteUserInfo();
    if (dialog.exec() != 1)
        return;
    users.users[entry] = dialog.editedUser;
    QTableWidget* table = m_pUi->m_pUserTreeView;
    table->insertRow(table->rowCount());
    SetUserRow(table->rowCount() - 1, entry);
    MarkChanged(User);
}

void CNVRConfig::ModifyRemoteUser()
{
    SetResultLine(QString());
    const int row = m_pUi->m_pUserTreeView->currentRow();
    const int entry = m_bManageUsers ? CurrentUserEntry() : m_iOwnUser;
    if (row < 0 || entry < 0 || entry >= DEZ_MAX_USERS || !m_userCfg.Copy().CanWrite())
        return;
    DEZ_USER_V30& users = m_userCfg.Working();
    CRemoteUser dialog(this);
    PrepareUserDialog(dialog, qDizid::RemoteUserRules::ModifyMode(m_bManageUsers, users.users[entry], entry),
                      entry);
    dialog.ShowRemoteUserInfo();
    if (dialog.exec() != 1)
        return;
    users.users[entry] = dialog.editedUser;
    SetUserRow(row, entry);
    MarkChanged(User);
}

void CNVRConfig::OnDoubleClicked()
{
    ModifyRemoteUser();
}

void CNVRConfig::DeleteRemoteUser()
{
    SetResultLine(QString());
    const int entry = CurrentUserEntry();
    if (entry < 0 || !m_bManageUsers)
        return;
    DEZ_USER_INFO_V30& user = m_userCfg.Working().users[entry];
    if (user.level == 2)
        return Notice(tr("Can not delete administrator."), false);
    if (CWarningDlg::AskDestructive(tr("Delete User"), tr("Are you sure you want to delete this user?"),
                                    this) != 1)
        return;
    std::memset(&user, 0, sizeof(user));
    StoreIpv4(QStringLiteral("0.0.0.0"), user.boundAddress);
    m_pUi->m_pUserTreeView->removeRow(m_pUi->m_pUserTreeView->currentRow());
    MarkChanged(User);
}
