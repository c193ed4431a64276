// The devices of voice broadcast, one checkable row each (matrix encoders have none): ticking a
// row makes its device join the broadcast, clearing it makes it leave; the header box makes all
// rows join or leave in one batch (CBroadCastThread).  Rows are found by the device key they
// carry (role 139), never by position, and only check-state changes act (a rename never joins
// again).  One process-wide instance (Shared()); the participants map says who takes part.
//
// Threads: UI thread only; the device calls of one row run behind the busy dialog, a batch on its
// worker, whose row changes come back as queued signals.
#pragma once

#include <QMap>
#include <QStandardItemModel>

class DeviceModel;
namespace Dizid
{
class CDevice;
template <typename T>
class CHandle;
} // namespace Dizid

class DeviceBroadCastModel : public QStandardItemModel
{
    Q_OBJECT
public:
    static constexpr int kKeyRole = 139;

    explicit DeviceBroadCastModel(QObject* parent = nullptr);
    // Every participant leaves (with its log row).
    ~DeviceBroadCastModel() override;

    // The process-wide model, made on first use and following the shared device list from then
    // on; ReleaseShared() destroys it (the shell's shut-down, before the core stops).
    static DeviceBroadCastModel* Shared();
    static void ReleaseShared();

    // The broadcast runs and the device takes part.
    bool IsDeviceBroadcast(unsigned int deviceKey) const;
    // The device leaves (nothing for a device that does not take part).
    void DelBroadCast(unsigned int deviceKey);
    // Every row unticked: every participant leaves.
    void Clear();
    const QMap<unsigned int, int>& Participants() const { return m_participants; }
    // The end of a batch that worked on a copy of the participants (before): only its own joins
    // and leaves are taken over, so a device that left meanwhile (logged out, removed) stays out.
    void ApplyBatch(const QMap<unsigned int, int>& before, const QMap<unsigned int, int>& after);
    int RowOfDevice(unsigned int deviceKey) const;

    // The rows a header click toward state (0 or 2) would change: (key, name, join).
    struct tagPending
    {
        unsigned int key;
        QString name;
        bool join;
    };
    QList<tagPending> PendingFor(int state) const;
    // Sets a row's box without acting on it (a batch reports what it did).
    void ShowRowState(unsigned int deviceKey, bool checked);

    // Brings the rows in line with the device manager: rows for new devices, none for deleted
    // ones (which leave), current names.  Each window does it when it opens.
    void SyncWithDevices();
    // Follows the device list's rows: devices listed and removed, renamed, logged out.
    void FollowDeviceList(DeviceModel* list);

public slots:
    // Following the device list: a device added, removed, renamed or logged out.
    void OnDeviceAdded(unsigned int deviceKey);
    void OnDeviceRemoved(unsigned int deviceKey);
    void OnDeviceRenamed(unsigned int deviceKey, const QString& name);
    void OnDeviceLoggedOut(unsigned int deviceKey);

private slots:
    void OnSlotDataChanged(const QModelIndex& first, const QModelIndex& last, const QList<int>& roles);

private:
    void FollowListedDevice(const Dizid::CHandle<Dizid::CDevice>& device);
    void AppendRow(unsigned int key, const QString& name);
    void Join(int row);
    void SetChecked(int row, bool checked);

    QMap<unsigned int, int> m_participants;
    bool m_bQuiet = false; // own check changes do not act
};
