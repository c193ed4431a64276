// The device log-in at start-up: three workers (encoding devices, NVRs, decoders) that
// log the stored equipment in on background threads and try again every minute.
#pragma once

#include "LoginDevice.h"

#include <QList>

#include <functional>
#include <memory>

class CLoginPace;
class CLoginTargets;

class CLoginAllDevice
{
public:
    // The list a worker of a kind goes over; null when the kind has none.
    using TargetsFactory = std::function<std::unique_ptr<CLoginTargets>(CLoginDevice::CDeviceType)>;

    // Over the managers' lists with the runtime's waits.
    CLoginAllDevice();
    // Over lists and waits of the caller's (tests, benchmarks); pace may be null and must
    // outlive the workers.
    CLoginAllDevice(TargetsFactory targets, CLoginPace* pace);
    ~CLoginAllDevice();
    CLoginAllDevice(const CLoginAllDevice&) = delete;
    CLoginAllDevice& operator=(const CLoginAllDevice&) = delete;

    // Starts the three workers; returns at once.
    void LoginAll();
    // Ends the workers and deletes them.  Every worker is told first, so the wait is the
    // longest of the log-ins running at that moment, not their sum.
    void StopAll();

    const QList<CLoginDevice*>& Workers() const { return m_workers; }

private:
    QList<CLoginDevice*> m_workers;
    TargetsFactory m_targets;
    CLoginPace* m_pPace = nullptr;
};
