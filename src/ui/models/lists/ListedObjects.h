// The steps the device and NVR lists share: listing an object (entry, observation, row),
// rewriting its row, and copying its account into a page record.  UI thread.
#pragma once

#include "module/Public/GeneralHandleException.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"
#include "ui/models/lists/ListRows.h"
#include "ui/models/lists/ObservedList.h"

#include <QStandardItemModel>

#include <utility>

namespace qDizid
{

// Appends the object's entry, observes it (after the entry, so that a notification made meanwhile
// finds it) and appends its row; an object deleted meanwhile gets an empty row until it is removed.
// texts: its record -> tagListRowTexts.
template <typename T, typename Texts>
void ListObject(QStandardItemModel& model, CObservedList<T>& list, Dizid::CObserver& observer,
                const Dizid::CHandle<T>& object, const Texts& texts)
{
    decltype(object->GetData()) data{};
    try
    {
        data = object->GetData();
    }
    catch (const Dizid::CHandleException&)
    {
    }
    list.Append(object);
    observer.RegisterWith(object.GetLink());
    AppendListRow(model, texts(data));
}

// Rewrites the object's row from its current record; false when it is not listed or gone.
template <typename T, typename Texts>
bool RewriteListRow(QStandardItemModel& model, const CObservedList<T>& list, const Dizid::CHandle<T>& object,
                    const Texts& texts)
{
    const int row = list.IndexOf(object);
    if (row < 0)
        return false;
    try
    {
        WriteListRow(model, row, texts(object->GetData()));
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
    return true;
}

// Name, user name, address and port of the listed object at row into the record; false for a row
// outside the list or an object gone from the core.  Returns the record read, for further fields.
template <typename T, typename Info>
bool CopyAccount(const CObservedList<T>& list, int row, Info* info,
                 decltype(std::declval<T>().GetData())* read = nullptr)
{
    const Dizid::CHandle<T> object = list.At(row);
    if (info == nullptr || object.Empty())
        return false;
    try
    {
        const auto data = object->GetData();
        info->name = data.Name;
        info->userName = data.UserName;
        info->address = data.Address;
        info->port = data.Port;
        if (read != nullptr)
            *read = data;
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
    return true;
}

} // namespace qDizid
