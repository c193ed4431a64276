// The shared list of encoding devices (registry model 0): one row per listed device, columns
// "Nick Name" (with the change marker), "IP" (with the address sort key), "Device Serial", "State"
// (online or offline, rewritten at each log-in and log-out) and "Device Type" (the kind, in words).
// The one place where devices enter the client's lists (AddDevice, after the core created one)
// and where they are deleted from the core (RemoveDevice).
//
// Threads: the model lives on the UI thread, and every row change happens there.  Update()
// runs on whatever thread a listed device notifies from (log-in workers, the UI thread); it only
// walks the list under its shared lock and hands snapshots of the devices that are logging in,
// logged out or refreshed to OnDeviceEvent through an automatic connection (queued from another
// thread, direct on the UI thread).  AddDevice may be called from any thread: from another
// thread it is handed to the UI thread without waiting.
#pragma once

#include "module/Public/Observer.h"
#include "ui/models/lists/DeviceInfo.h"
#include "ui/models/lists/ObservedList.h"
#include "ui/widgets/dialogs/events/DeviceEvent.h"

#include <QList>
#include <QStandardItemModel>

class QTreeView;

class DeviceModel : public QStandardItemModel, public Dizid::CObserver
{
    Q_OBJECT
public:
    using DeviceHandle = Dizid::CHandle<Dizid::CDevice>;

    // Lists every device of the device manager, in its order, and observes each.
    explicit DeviceModel(QTreeView* parent = nullptr);
    ~DeviceModel() override;

    void Update() override;

    // Lists the device (again, when it is listed already: a second row).  Always true; from
    // another thread the row appears later, on the UI thread.
    virtual bool AddDevice(const DeviceHandle& device);
    // Stops observing the device, removes its row (views still read the device through the
    // model meanwhile), disarms it, takes its cameras out of every group, deletes its thumbnail
    // folder and deletes it in the core.  False for a row outside the list, and when the device
    // was already gone from the core (the row and entry are removed all the same).
    bool RemoveDevice(int row);
    // Rewrites the device's row from its current data; false when it is not listed.
    bool ModifyDevice(const DeviceHandle& device);

    // Empty for an invalid index or a row outside the list.
    DeviceHandle GetDevice(const QModelIndex& index) const;
    DeviceHandle GetDevice(int row) const;
    // -1 when not listed.
    int GetDeviceRowIndex(const DeviceHandle& device) const;

    // False for a row outside the list or a device gone from the core; the device handle of the
    // record is left as it is.
    bool GetDeviceInfo(int row, tagDevInfo* info) const;
    // Also sets the record's device and appends one record per enabled channel, in channel
    // order, to what cameras already holds.
    bool GetDeviceInfo(int row, tagDevInfo* info, QList<tagCamraInfo>& cameras) const;

signals:
    // A listed device logged in and its row was refreshed (UI thread).
    void DeviceLogin();
    // Bridge from Update() to OnDeviceEvent; nothing else connects to it.
    void SignalDeviceEvent(const qDizid::CDeviceEvent& event);

public slots:
    virtual void OnDeviceEvent(const qDizid::CDeviceEvent& event);

private:
    void ListDevice(const DeviceHandle& device);

    qDizid::CObservedList<Dizid::CDevice> m_devices;
};
