// The User page's actions: add, modify and remove an account of the device's user table.  They
// change the working copy only; the save writes the table when it differs from the loaded one.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "ui/configkit/CallRunner.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/widgets/base/DeviceText.h"
#include "ui/remotedevice/RemoteUser.h"
#include "ui/remotedevice/RemoteUserRules.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
constexpr int s_nUserLevelAdministrator = 2;
constexpr int s_nUserLevelUnset = 255;
constexpr int s_nUserLevelGuest = 0;

bool IsFreeUserEntry(const DEZ_USER_INFO_V30& user)
{
    return user.name[0] == 0;
}
} // namespace

void CDeviceConfig::InitialUserActions()
{
    ui->m_pUserAddBtn->setEnabled(true);
    connect(ui->m_pUserAddBtn, &QPushButton::clicked, this, &CDeviceConfig::AddRemoteUser);
    connect(ui->m_pUserModifyBtn, &QPushButton::clicked, this, &CDeviceConfig::ModifyRemoteUser);
    connect(ui->m_pUserRemoveBtn, &QPushButton::clicked, this, &CDeviceConfig::DeleteRemoteUser);
    connect(ui->m_pUserTreeView, &QTreeView::doubleClicked, this, &CDeviceConfig::OnDoubleClicked);
    connect(ui->m_pUserTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDeviceConfig::OnSelectionChanged);
}

int CDeviceConfig::FindUserEntry(const QString& name) const
{
    // The name whole: one longer than the field names no account, rather than the one its first
    // bytes name.
    const qDizid::DeviceText::tagEncoded encoded =
        qDizid::DeviceText::Encode(name, sizeof(DEZ_USER_INFO_V30{}.name));
    if (!encoded.Ok())
        return -1;
    const std::string wanted = encoded.bytes.toStdString();
    const DEZ_USER_V30& users = m_struUserCfg.Working();
    for (int entry = 0; entry < DEZ_MAX_USERS; ++entry)
    {
        const char* field = users.users[entry].name;
        if (std::string(field, strnlen(field, sizeof(users.users[entry].name))) == wanted)
            return entry;
    }
    return -1;
}

QModelIndex CDeviceConfig::CurrentUserNameCell() const
{
    const QModelIndex current = ui->m_pUserTreeView->currentIndex();
    return current.isValid() ? current.sibling(current.row(), 0) : QModelIndex();
}

void CDeviceConfig::PrepareUserDialog(CRemoteUser& dialog, int mode, int entry)
{
    dialog.SetTitle(tr("User Privilege"));
    dialog.userTable = m_struUserCfg.Working();
    if (mode != qDizid::RemoteUserRules::AddUser)
        dialog.editedUser = m_struUserCfg.Working().users[entry];
    dialog.userIndex = mode == qDizid::RemoteUserRules::AddUser ? -1 : entry;
    dialog.deviceType = static_cast<uint16_t>(DeviceType());
    dialog.analogChannelCount = m_struDeviceCfgV40.Working().devCounts[DEZ_DEVCOUNT_ANALOG];
    dialog.hasIpChannels40 = m_pIPParaCfgV40.Copy().CanWrite();
    dialog.ipChannels40 = m_pIPParaCfgV40.Working();
    dialog.editMode = mode;
    dialog.levelsAvailable = m_struUserCfg.Working().users[0].level != s_nUserLevelUnset;
    if (mode != qDizid::RemoteUserRules::AddUser || dialog.hasIpChannels40)
        return;
    // The older channel record is asked only for an account being added without the newer one.
    dialog.hasIpChannels31 = ReadOlderIpChannels(dialog.ipChannels31);
}

void CDeviceConfig::AddUserRecords(CConfigPage* page)
{
    // The account table is edited through its dialogs; the page's entry is marked while it differs.
    page->AddRecord(m_struUserCfg.Copy());
}

void CDeviceConfig::AddRemoteUser()
{
    SetResultLine(QString());
    if (!m_bShowAllUsers || !m_struUserCfg.Copy().CanWrite())
        return;
    DEZ_USER_V30& users = m_struUserCfg.Working();
    int target = -1;
    for (int entry = 0; entry < DEZ_MAX_USERS && target < 0; ++entry)
        if (IsFreeUserEntry(users.users[entry]))
            target = entry;
    if (target < 0)
        return Notice(QObject::tr("User number already achieved maximum."), false);
    CRemoteUser dialog(this);
    PrepareUserDialog(dialog, qDizid::RemoteUserRules::AddUser, target);
    dialog.ShowRemoteUserInfo();
    if (dialog.exec() != 1)
        return;
    users.users[target] = dialog.editedUser;
    // An account just edited shows the level it was given, also where the load showed the
    // built-in accounts' fixed levels; one without a level is shown as a guest, whatever its entry.
    const int level = users.users[target].level;
    AddUserRow(target, level == s_nUserLevelUnset ? s_nUserLevelGuest : level);
    MarkPageChanged(qDizid::EncoderConfig::PageUser);
}

void CDeviceConfig::ModifyRemoteUser()
{
    SetResultLine(QString());
    const QModelIndex cell = CurrentUserNameCell();
    if (!cell.isValid() || !m_struUserCfg.Copy().CanWrite())
        return;
    const int entry = m_bShowAllUsers ? FindUserEntry(cell.data().toString()) : m_iLoginUserIndex;
    if (entry < 0 || entry >= DEZ_MAX_USERS)
        return;
    DEZ_USER_INFO_V30& user = m_struUserCfg.Working().users[entry];
    CRemoteUser dialog(this);
    PrepareUserDialog(dialog,
                      m_bShowAllUsers ? qDizid::RemoteUserRules::ModifyMode(true, user, entry)
                                      : qDizid::RemoteUserRules::ModifyOwn,
                      entry);
    dialog.ShowRemoteUserInfo();
    if (dialog.exec() != 1)
        return;
    user = dialog.editedUser;
    SetUserRowTexts(cell.row(), entry, user.level);
    MarkPageChanged(qDizid::EncoderConfig::PageUser);
}

void CDeviceConfig::OnDoubleClicked(const QModelIndex&)
{
    ModifyRemoteUser();
}

void CDeviceConfig::DeleteRemoteUser()
{
    SetResultLine(QString());
    const QModelIndex cell = CurrentUserNameCell();
    if (!cell.isValid() || !m_bShowAllUsers || !m_struUserCfg.Copy().CanWrite())
        return;
    const int entry = FindUserEntry(cell.data().toString());
    if (entry < 0)
        return;
    DEZ_USER_INFO_V30& user = m_struUserCfg.Working().users[entry];
    if (user.level == s_nUserLevelAdministrator)
        return Notice(QObject::tr("Can not delete administrator."), false);
    if (CWarningDlg::AskDestructive(tr("Delete User"), tr("Are you sure you want to delete this user ?"),
                                    this) != 1)
        return;
    std::memset(&user, 0, sizeof(user));
    std::strncpy(user.boundAddress.ipv4, "0.0.0.0", sizeof(user.boundAddress.ipv4));
    m_pUserModel->removeRow(cell.row());
    MarkPageChanged(qDizid::EncoderConfig::PageUser);
}

void CDeviceConfig::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    ui->m_pUserModifyBtn->setEnabled(true);
    if (!m_bShowAllUsers)
    {
        ui->m_pUserRemoveBtn->setEnabled(false);
        return;
    }
    const QString name = CurrentUserNameCell().data().toString();
    const bool kept =
        name == QLatin1String("admin") || (m_bGuestUserSupported && name == QLatin1String("guest"));
    ui->m_pUserRemoveBtn->setEnabled(!kept);
}
