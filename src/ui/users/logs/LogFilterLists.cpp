#include "ui/users/logs/LogFilterLists.h"

#include <QCoreApplication>
#include <QStandardItemModel>

#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/widgets/base/Helper.h"

namespace
{
void AppendRow(QStandardItemModel& list, const QString& name, uint32_t key)
{
    auto* item = new QStandardItem(name);
    item->setData(key, Qt::UserRole);
    item->setData(name, Qt::ToolTipRole);
    list.appendRow(item);
}

template <class Object>
void AppendObjects(QStandardItemModel& list, const std::vector<Dizid::CHandle<Object>>& objects)
{
    for (const Dizid::CHandle<Object>& object : objects)
    {
        try
        {
            AppendRow(list, qDizid::ConvertToUnicode(object->GetName().c_str(), false), object->GetLSH());
        }
        catch (const Dizid::CHandleException&)
        {
            // Deleted while the list was read: left out.
        }
    }
}
} // namespace

namespace qDizid
{
void FillLogGroupList(QStandardItemModel& list)
{
    list.clear();
    AppendRow(list, QCoreApplication::translate("GroupComboModel", "All Group"), Dizid::INVALID_LSH);
    std::vector<Dizid::CHandle<Dizid::CGroup>> groups;
    Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->GetAllGroups(groups);
    AppendObjects(list, groups);
}

void FillLogCameraList(QStandardItemModel& list, uint32_t groupLSH)
{
    list.clear();
    AppendRow(list, QCoreApplication::translate("StreamComboModel", "All Camera"), Dizid::INVALID_LSH);
    if (groupLSH == Dizid::INVALID_LSH)
        return;
    Dizid::CHandle<Dizid::CGroup> group =
        Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->FindGroup(groupLSH);
    std::vector<Dizid::CHandle<Dizid::CStream>> cameras;
    try
    {
        if (!group.Empty())
            group->GetAllStreams(cameras);
    }
    catch (const Dizid::CHandleException&)
    {
        return;
    }
    AppendObjects(list, cameras);
}
} // namespace qDizid
