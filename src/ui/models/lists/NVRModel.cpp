#include "ui/models/lists/NVRModel.h"
#include "ui/widgets/dialogs/busy/HandOver.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/Public/Singleton.h"
#include "ui/models/lists/ListedObjects.h"

#include <QThread>
#include <QTreeView>

using Dizid::CNVR;
using Dizid::CSingleton;

namespace
{
qDizid::tagListRowTexts NVRRowTexts(const Dizid::tagNVRData& data)
{
    return qDizid::ListRowTexts(data.Name, data.Address, data.Identifier);
}

bool IsForwardedState(int state)
{
    return state == CNVR::NVRLoggedIn || state == CNVR::NVRLoggedOut;
}
} // namespace

NVRModel::NVRModel(QTreeView* parent) : QStandardItemModel(parent)
{
    connect(this, &NVRModel::SignalNVREvent, this, &NVRModel::OnNVREvent, Qt::AutoConnection);
    qDizid::SetListHeaders(*this, {tr("Nick Name"), tr("IP"), tr("NVR Serial")});
    std::vector<NVRHandle> nvrs;
    CSingleton<Dizid::CNVRMgr>::Instance()->GetAllNVRs(nvrs);
    for (const NVRHandle& nvr : nvrs)
        ListNVR(nvr);
}

NVRModel::~NVRModel()
{
    // Before any member goes: once this returns no Update() runs on another thread.
    UnregisterWithAll();
    m_nvrs.Clear();
}

void NVRModel::ListNVR(const NVRHandle& nvr)
{
    qDizid::ListObject(*this, m_nvrs, *this, nvr, NVRRowTexts);
}

void NVRModel::Update()
{
    const auto events =
        m_nvrs.Notifying(IsForwardedState, [](const NVRHandle& nvr) { return qDizid::CNVREvent(nvr); });
    for (const qDizid::CNVREvent& event : events)
        emit SignalNVREvent(event);
}

void NVRModel::OnNVREvent(const qDizid::CNVREvent& event)
{
    const NVRHandle nvr = event.GetNVR();
    const int row = m_nvrs.IndexOf(nvr);
    if (row < 0)
        return;
    if (event.GetState() == CNVR::NVRLoggedIn)
        ModifyNVR(nvr);
    qDizid::FlipChangeMarker(*this, row);
}

bool NVRModel::AddNVR(const NVRHandle& nvr)
{
    if (m_nvrs.IndexOf(nvr) >= 0)
        return false;
    if (QThread::currentThread() != thread())
    {
        CHandOver::Post(this, [this, nvr] { AddNVR(nvr); });
        return true;
    }
    ListNVR(nvr);
    return true;
}

bool NVRModel::RemoveNVR(int row)
{
    if (!m_nvrs.IsRow(row))
        return false;
    const NVRHandle nvr = m_nvrs.At(row);
    UnregisterWith(nvr.GetLink());
    bool deleted = false;
    try
    {
        CSingleton<Dizid::CAlarmMgr>::Instance()->DelGuardNVR(nvr->GetData().LSH);
        CSingleton<Dizid::CNVRMgr>::Instance()->Delete(nvr);
        deleted = true;
    }
    catch (const Dizid::CHandleException&)
    {
        // Gone from the core before or during the steps: nothing more to delete.
    }
    m_nvrs.Erase(row);
    return removeRows(row, 1) && deleted;
}

bool NVRModel::ModifyNVR(const NVRHandle& nvr)
{
    return qDizid::RewriteListRow(*this, m_nvrs, nvr, NVRRowTexts);
}

NVRModel::NVRHandle NVRModel::GetNVR(const QModelIndex& index) const
{
    return index.isValid() ? GetNVR(index.row()) : NVRHandle();
}

NVRModel::NVRHandle NVRModel::GetNVR(int row) const
{
    return m_nvrs.At(row);
}

bool NVRModel::GetNVRInfo(int row, tagNVRInfo* info) const
{
    Dizid::tagNVRData data;
    if (!qDizid::CopyAccount(m_nvrs, row, info, &data))
        return false;
    info->serial = data.Identifier;
    return true;
}
