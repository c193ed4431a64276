// Devices and NVRs the add dialogs and the discovery's batch kept because they did not answer,
// logged in once they answer.
#pragma once

#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/NVRMgr/NVR/NVR.h"
#include "module/Public/Handle.h"

#include <QObject>
#include <QThreadPool>

#include <chrono>
#include <cstdint>
#include <vector>

// Each device or NVR is tried on a worker a second after it was kept, then after pauses that double up
// to half a minute, until it answers, is deleted, or refuses the account (a further try would
// count towards locking it).  The start-up log-in workers go on covering it beside this, once a
// minute; this only brings the answer sooner.
//
// A device that answers as an NVR can never log in as a device: it is registered as an NVR under
// the same name and connection, logged in there and listed under NVR Management, and its device
// entry goes.  The operator is told (notice and event row).  One that cannot be registered so
// stays a device and the operator is told to add it under NVR Management.
//
// Threads: every call and every result on the UI thread; the log-ins run on this object's pool,
// with no lock of it held.  StopAll waits for a log-in in progress (at most the connect time).
class CKeptDeviceLogin : public QObject
{
    Q_OBJECT
public:
    // The application's one, made on first use and stopped when the event loop ends.
    static CKeptDeviceLogin& Instance();

    // The pause before try number failures + 1 (failures 0 or more).
    static std::chrono::milliseconds PauseAfter(unsigned failures);

    explicit CKeptDeviceLogin(QObject* parent = nullptr);
    ~CKeptDeviceLogin() override;

    // Follows the device or NVR until it answers; one followed already starts over.
    void Follow(const Dizid::CHandle<Dizid::CDevice>& device);
    void Follow(const Dizid::CHandle<Dizid::CNVR>& nvr);
    // Forgets everything followed and waits for the log-in in progress; its result is dropped.
    void StopAll();
    // Devices and NVRs followed now (for tests and diagnostics).
    int FollowedCount() const { return static_cast<int>(m_followed.size() + m_followedNVRs.size()); }

private:
    template <typename Target>
    struct tagFollowed
    {
        Dizid::CHandle<Target> target;
        unsigned failures = 0;
        unsigned round = 0; // which schedule a due try belongs to
    };
    struct tagTry
    {
        bool gone = false;
        bool online = false;
        bool accountRefused = false;
        uint64_t code = 0; // the last error
        uint32_t Number() const { return static_cast<uint32_t>(code & 0xFFFFFFFFu); }
    };

    template <typename Target>
    std::vector<tagFollowed<Target>>& Followed();
    template <typename Target>
    void Start(const Dizid::CHandle<Target>& target);
    template <typename Target>
    tagFollowed<Target>* Find(const Dizid::CHandle<Target>& target);
    template <typename Target>
    void Forget(const Dizid::CHandle<Target>& target);
    template <typename Target>
    void Schedule(tagFollowed<Target>& followed);
    template <typename Target>
    void Try(const Dizid::CHandle<Target>& target, unsigned round);
    template <typename Target>
    void OnTried(const Dizid::CHandle<Target>& target, unsigned round, const tagTry& result);
    // Whether the answer ends the following: the kind's own refusals.
    bool Ends(const Dizid::CHandle<Dizid::CDevice>& device, const tagTry& result);
    bool Ends(const Dizid::CHandle<Dizid::CNVR>& nvr, const tagTry& result);
    // The device answered as an NVR: the NVR takes its place.
    void TakeAsNVR(const Dizid::CHandle<Dizid::CDevice>& device);

    QThreadPool m_pool;
    std::vector<tagFollowed<Dizid::CDevice>> m_followed;
    std::vector<tagFollowed<Dizid::CNVR>> m_followedNVRs;
    unsigned m_round = 0;
};
