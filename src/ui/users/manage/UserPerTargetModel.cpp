#include "ui/users/manage/UserPerTargetModel.h"

#include <QTreeView>

#include <algorithm>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/Public/Singleton.h"
#include "ui/users/manage/UserPerModel.h"
#include "ui/widgets/base/Helper.h"

namespace
{
bool Holds(const std::vector<unsigned int>& held, unsigned int key)
{
    return std::find(held.begin(), held.end(), key) != held.end();
}

Qt::CheckState GroupState(int heldCount, int total)
{
    if (heldCount == total)
        return Qt::Checked;
    return heldCount == 0 ? Qt::Unchecked : Qt::PartiallyChecked;
}
} // namespace

CUserPerTargetModel::CUserPerTargetModel(QTreeView* view, bool checkable)
    : QStandardItemModel(0, 1, view), m_bCheckable(checkable)
{
}

QStandardItem* CUserPerTargetModel::MakeItem(const std::string& name, unsigned int key) const
{
    // Names come from users and devices: shown as plain text, decoded from the locale encoding.
    auto* item = new QStandardItem(qDizid::ConvertToUnicode(name.c_str(), false));
    item->setToolTip(item->text());
    item->setEditable(false);
    item->setData(key, RoleTargetLSH);
    return item;
}

QStandardItem* CUserPerTargetModel::MakeTarget(const std::string& name, unsigned int key, bool held) const
{
    // The state is set before the item joins the model: loading is no user action.
    QStandardItem* item = MakeItem(name, key);
    item->setCheckable(m_bCheckable);
    item->setCheckState(held ? Qt::Checked : Qt::Unchecked);
    return item;
}

void CUserPerTargetModel::ReLoadStreams(const CUserPerModel* model,
                                        Dizid::tagPermissionData::PermissionTypes code)
{
    removeRows(0, rowCount());
    const std::vector<unsigned int> held =
        model ? model->GetLshByPermissionType(code) : std::vector<unsigned int>();
    std::vector<Dizid::CHandle<Dizid::CGroup>> groups;
    Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->GetAllGroups(groups);
    for (auto& group : groups)
    {
        if (group.Empty())
            continue;
        QStandardItem* groupItem = MakeItem(group->GetName(), Dizid::INVALID_LSH);
        appendRow(groupItem);
        std::vector<Dizid::CHandle<Dizid::CStream>> cameras;
        group->GetAllStreams(cameras);
        int total = 0;
        int heldCount = 0;
        for (auto& camera : cameras)
        {
            if (camera.Empty())
                continue;
            const bool isHeld = Holds(held, camera->GetLSH());
            groupItem->appendRow(MakeTarget(camera->GetName(), camera->GetLSH(), isHeld));
            ++total;
            heldCount += isHeld ? 1 : 0;
        }
        // A group without cameras gets no check box at all.
        if (total == 0)
            continue;
        // The state goes first: a check box appearing without a state would read as "unchecked"
        // to the tree view, which then unchecks every camera of the group.
        groupItem->setCheckState(GroupState(heldCount, total));
        groupItem->setCheckable(m_bCheckable);
    }
}

void CUserPerTargetModel::ReLoadDevices(const CUserPerModel* model,
                                        Dizid::tagPermissionData::PermissionTypes code)
{
    removeRows(0, rowCount());
    const std::vector<unsigned int> held =
        model ? model->GetLshByPermissionType(code) : std::vector<unsigned int>();
    std::vector<Dizid::CHandle<Dizid::CDevice>> devices;
    Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->GetAllDevices(devices);
    for (auto& device : devices)
    {
        if (device.Empty())
            continue;
        appendRow(MakeTarget(device->GetName(), device->GetLSH(), Holds(held, device->GetLSH())));
    }
}

CUserPerTargetModel::tagTally CUserPerTargetModel::Tally() const
{
    tagTally tally;
    std::vector<const QStandardItem*> pending;
    for (int row = 0; row < rowCount(); ++row)
        pending.push_back(item(row));
    while (!pending.empty())
    {
        const QStandardItem* node = pending.back();
        pending.pop_back();
        for (int row = 0; row < node->rowCount(); ++row)
            pending.push_back(node->child(row));
        if (node->data(RoleTargetLSH).toUInt() == Dizid::INVALID_LSH)
            continue; // a group row
        ++tally.total;
        tally.held += node->checkState() == Qt::Checked ? 1 : 0;
    }
    return tally;
}

void CUserPerTargetModel::ReLoadOthers()
{
    removeRows(0, rowCount());
}
