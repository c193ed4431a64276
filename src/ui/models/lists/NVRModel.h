// The shared list of NVRs (registry model 7): one row per listed NVR, columns "Nick Name" (with
// the change marker), "IP" (with the address sort key) and "NVR Serial".  The one place where
// NVRs enter the client's lists (AddNVR) and where they are deleted from the core (RemoveNVR).
//
// Threads: as DeviceModel: rows change only on the UI thread; Update() runs on the notifying
// thread, walks the list under its shared lock and hands snapshots of NVRs that logged in or out
// to OnNVREvent (queued from another thread, direct on the UI thread).  AddNVR may be called
// from any thread and never waits for the UI thread.
#pragma once

#include "module/Public/Observer.h"
#include "ui/models/lists/NVREvent.h"
#include "ui/models/lists/NVRInfo.h"
#include "ui/models/lists/ObservedList.h"

#include <QStandardItemModel>

class QTreeView;

class NVRModel : public QStandardItemModel, public Dizid::CObserver
{
    Q_OBJECT
public:
    using NVRHandle = Dizid::CHandle<Dizid::CNVR>;

    // Lists every NVR of the NVR manager, in its order, and observes each.
    explicit NVRModel(QTreeView* parent = nullptr);
    ~NVRModel() override;

    void Update() override;

    // False, and nothing changes, when the NVR is listed already.  From another thread the row
    // appears later, on the UI thread (a duplicate handed over twice is dropped there).
    bool AddNVR(const NVRHandle& nvr);
    // Stops observing the NVR, disarms it, deletes it in the core, then removes its entry and
    // its row.  False for a row outside the list and when the NVR was already gone from the core.
    bool RemoveNVR(int row);
    // Rewrites the NVR's row from its current data; false when it is not listed.
    bool ModifyNVR(const NVRHandle& nvr);

    // Empty for an invalid index or a row outside the list.
    NVRHandle GetNVR(const QModelIndex& index) const;
    NVRHandle GetNVR(int row) const;
    // False for a row outside the list or an NVR gone from the core.
    bool GetNVRInfo(int row, tagNVRInfo* info) const;

signals:
    // Bridge from Update() to OnNVREvent; nothing else connects to it.
    void SignalNVREvent(const qDizid::CNVREvent& event);

public slots:
    virtual void OnNVREvent(const qDizid::CNVREvent& event);

private:
    void ListNVR(const NVRHandle& nvr);

    qDizid::CObservedList<Dizid::CNVR> m_nvrs;
};
