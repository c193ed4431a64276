// The alarm inputs of every device that has a camera in one group, as a flat list for the event
// search page's IO box (display: the input's name; role 139 the device's LSH; role 145 the input's
// number).  Follows cameras added to or removed from the group, devices logging in and out, and
// renamed inputs.
//
// Threads: UI thread, except Update (the devices' notifying threads), which reads the records under
// the model's lock and hands a copy of the device and its state to the UI thread.  A device that is
// not logged in is logged in on a pool thread, never on the UI thread; its inputs are listed when
// its log-in is notified.
#pragma once

#include "module/Public/Handle.h"
#include "module/Public/Observer.h"

#include <QList>
#include <QMutex>
#include <QPointer>
#include <QStandardItemModel>

#include <vector>

class CGroupModel;

namespace Dizid
{
class CAlarmIn;
class CDevice;
class CStream;
} // namespace Dizid

namespace qDizid
{
class CDeviceEvent;
} // namespace qDizid

// One device of the list and its cameras seen in the group.
class CAlarmInputPropty
{
public:
    explicit CAlarmInputPropty(const Dizid::CHandle<Dizid::CDevice>& device);
    virtual ~CAlarmInputPropty();

    void AddStream(const Dizid::CHandle<Dizid::CStream>& camera);
    void DeleteStream(const Dizid::CHandle<Dizid::CStream>& camera);
    // True while one of its cameras still exists.
    bool IsExitStream() const;
    Dizid::CHandle<Dizid::CDevice> GetDevice() const { return m_device; }

    bool m_bListed = true;

private:
    Dizid::CHandle<Dizid::CDevice> m_device;
    std::vector<Dizid::CHandle<Dizid::CStream>> m_cameras;
};

class CAlarmInputModel : public QStandardItemModel, public Dizid::CObserver
{
    Q_OBJECT
public:
    static constexpr int kDeviceRole = 139;
    static constexpr int kInputRole = 145;

    explicit CAlarmInputModel(QObject* parent = nullptr);
    ~CAlarmInputModel() override;

    // Lists the inputs of the group row's devices; false for a negative row (nothing changes).
    bool LoadAlarmInfo(QAbstractItemModel* source, int groupRow);
    CAlarmInputPropty* GetAlarmInputPropty(const Dizid::CHandle<Dizid::CDevice>& device) const;
    // True when a recorded device lists that same alarm input now.
    bool HasAlarmIn(const Dizid::CHandle<Dizid::CAlarmIn>& alarmIn) const;
    // True while the list follows the device: a camera of it is in the group, whether the device
    // is logged in or not (a reconnect makes its inputs anew, under the same numbers).
    bool FollowsDevice(const Dizid::CHandle<Dizid::CDevice>& device) const;
    void Clear();

    void Update() override;

signals:
    void SignalDeviceEvent(Dizid::CHandle<Dizid::CDevice> device, int state);
    // Rows may have gone.
    void SignalAlarmRemoved();

public slots:
    void OnDeviceEvent(Dizid::CHandle<Dizid::CDevice> device, int state);
    void OnRowsInserted(const QModelIndex& parent, int first, int last);
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);

private:
    void AddCamera(const Dizid::CHandle<Dizid::CStream>& camera, bool loading);
    void ListInputs(const Dizid::CHandle<Dizid::CDevice>& device);
    void RemoveDeviceRows(uint32_t deviceLSH);
    void RenameInput(const Dizid::CHandle<Dizid::CDevice>& device);
    void AppendPending();

    QPointer<CGroupModel> m_pSource;
    int m_iGroupRow = -1;
    QList<CAlarmInputPropty*> m_records;
    mutable QMutex m_recordsLock; // Update reads the records on other threads
    QList<QStandardItem*> m_pending;
};
