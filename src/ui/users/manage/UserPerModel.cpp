#include "ui/users/manage/UserPerModel.h"

#include <QHeaderView>
#include <QTreeView>

#include <algorithm>

#include "module/InfoMgr/UserMgr/User/User.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "ui/users/UserLevelNames.h"

using Dizid::tagPermissionWrap;

namespace
{
QString CodeText(int code)
{
    return PermissionTypeToString(static_cast<CUserPerModel::Code>(code));
}
} // namespace

CUserPerModel::CUserPerModel(QTreeView* view, bool checkable)
    : QStandardItemModel(0, 1, view), m_bCheckable(checkable)
{
    setHeaderData(0, Qt::Horizontal, tr("All"));
    setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    if (view != nullptr && view->header() != nullptr)
        view->header()->setSectionsClickable(checkable);
}

void CUserPerModel::Clear()
{
    removeRows(0, rowCount());
}

QStandardItem* CUserPerModel::AppendCodeRow(int code, bool checkable)
{
    auto* item = new QStandardItem(CodeText(code));
    item->setToolTip(item->text());
    item->setEditable(false);
    item->setCheckable(checkable);
    return item;
}

void CUserPerModel::ReLoad(Dizid::CUser* user)
{
    Clear();
    m_permissions.clear();
    if (user == nullptr)
        return;
    user->GetAssignedPermises(m_permissions);
    for (int code : Dizid::CUser::DefaultPermisTypes(user->GetUserLevel()))
    {
        if (CodeText(code).isEmpty())
            continue;
        QStandardItem* item = AppendCodeRow(code, m_bCheckable);
        // The state is set before the row joins the model: loading is no user action.
        item->setCheckState(FindEntry(Code(code)) != m_permissions.end() ? Qt::Checked : Qt::Unchecked);
        appendRow(item);
    }
}

void CUserPerModel::ReLoad(Dizid::CUser*, Level level)
{
    LoadDefaults(level, level != Dizid::tagUserData::Operator, m_bCheckable);
}

void CUserPerModel::ReLoad(Level level)
{
    LoadDefaults(level, level == Dizid::tagUserData::Administrator, true);
}

void CUserPerModel::LoadDefaults(Level level, bool grantDefaults, bool checkable)
{
    Clear();
    m_permissions.clear();
    std::vector<uint32_t> cameras;
    std::vector<uint32_t> devices;
    Dizid::CSingleton<Dizid::CUserMgr>::Instance()->GetPermissionTargetKeys(cameras, devices);
    for (int code : Dizid::CUser::DefaultPermisTypes(level))
    {
        if (CodeText(code).isEmpty())
            continue;
        QStandardItem* item = AppendCodeRow(code, checkable);
        appendRow(item);
        bool granted = false;
        if (grantDefaults)
        {
            granted = FindEntry(Code(code)) != m_permissions.end();
            const std::vector<uint32_t>* targets =
                IsCameraCode(code) ? &cameras : (IsDeviceCode(code) ? &devices : nullptr);
            if (!granted && (targets == nullptr || !targets->empty()))
            {
                m_permissions.push_back({Code(code), targets ? *targets : std::vector<uint32_t>()});
                granted = true;
            }
        }
        // Set after the row is in the model: the dialog takes it as a change of the assignment.
        item->setCheckState(granted ? Qt::Checked : Qt::Unchecked);
    }
}

std::vector<tagPermissionWrap>::iterator CUserPerModel::FindEntry(Code code)
{
    return std::find_if(m_permissions.begin(), m_permissions.end(),
                        [code](const tagPermissionWrap& wrap) { return wrap.PermissionType == code; });
}

std::vector<tagPermissionWrap>::const_iterator CUserPerModel::FindEntry(Code code) const
{
    return std::find_if(m_permissions.begin(), m_permissions.end(),
                        [code](const tagPermissionWrap& wrap) { return wrap.PermissionType == code; });
}

bool CUserPerModel::HasPerType(Code code, unsigned int key) const
{
    for (const tagPermissionWrap& wrap : m_permissions)
    {
        if (wrap.PermissionType != code)
            continue;
        if (key == s_uTypeKey ||
            std::find(wrap.targets.begin(), wrap.targets.end(), key) != wrap.targets.end())
            return true;
    }
    return false;
}

std::vector<unsigned int> CUserPerModel::GetLshByPermissionType(Code code) const
{
    auto entry = FindEntry(code);
    return entry == m_permissions.end() ? std::vector<unsigned int>() : entry->targets;
}

void CUserPerModel::OnAddAllUserPermission(Code code, std::vector<unsigned int> targets)
{
    if (targets.empty())
        return;
    auto entry = FindEntry(code);
    if (entry != m_permissions.end())
        entry->targets = std::move(targets);
    else
        m_permissions.push_back({code, std::move(targets)});
}

void CUserPerModel::OnRemoveAllUserPermission(Code code)
{
    auto entry = FindEntry(code);
    if (entry != m_permissions.end())
        m_permissions.erase(entry);
}

void CUserPerModel::SetRowState(Code code, Qt::CheckState state)
{
    const QString text = CodeText(code);
    for (int row = 0; row < rowCount(); ++row)
    {
        if (item(row)->text() == text)
        {
            setData(index(row, 0), int(state), Qt::CheckStateRole);
            return;
        }
    }
}

void CUserPerModel::OnAddUserPermission(Code code, unsigned int key)
{
    if (HasPerType(code, key))
        return;
    if (key == s_uTypeKey)
    {
        m_permissions.push_back({code, {}});
        return;
    }
    auto entry = FindEntry(code);
    if (entry != m_permissions.end())
        entry->targets.push_back(key);
    else
        m_permissions.push_back({code, {key}});
    SetRowState(code, Qt::Checked);
}

void CUserPerModel::OnRemoveUserPermission(Code code, unsigned int key)
{
    auto entry = FindEntry(code);
    if (key == s_uTypeKey)
    {
        if (entry != m_permissions.end())
            m_permissions.erase(entry);
        return;
    }
    if (entry != m_permissions.end())
    {
        auto target = std::find(entry->targets.begin(), entry->targets.end(), key);
        const bool held = target != entry->targets.end();
        if (held)
            entry->targets.erase(target);
        if (held && !entry->targets.empty())
            return;
    }
    SetRowState(code, Qt::Unchecked);
    OnRemoveAllUserPermission(code);
}

bool CUserPerModel::OnSave(Dizid::CUser* user) const
{
    return user != nullptr &&
           Dizid::CSingleton<Dizid::CUserMgr>::Instance()->AssignPermissions(*user, m_permissions);
}
