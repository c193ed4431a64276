#include "LoginAllDevice.h"

#include "LoginTargets.h"

CLoginAllDevice::CLoginAllDevice()
    : CLoginAllDevice([](CLoginDevice::CDeviceType kind) { return CLoginTargets::ForKind(kind); }, nullptr)
{
}

CLoginAllDevice::CLoginAllDevice(TargetsFactory targets, CLoginPace* pace)
    : m_targets(std::move(targets)), m_pPace(pace)
{
}

CLoginAllDevice::~CLoginAllDevice()
{
    if (!m_workers.isEmpty())
        StopAll();
}

void CLoginAllDevice::LoginAll()
{
    QList<CLoginDevice*> started;
    for (CLoginDevice::CDeviceType kind :
         {CLoginDevice::DeviceType, CLoginDevice::NVRType, CLoginDevice::DecoderType})
    {
        auto* worker = new CLoginDevice(m_pPace);
        worker->LoginAll(kind, m_targets(kind));
        started.append(worker);
    }
    m_workers.append(started);
}

void CLoginAllDevice::StopAll()
{
    for (CLoginDevice* worker : m_workers)
        worker->RequestStop();
    for (CLoginDevice* worker : m_workers)
    {
        worker->StopLoginAll();
        delete worker;
    }
    m_workers.clear();
}
