#include "ui/configkit/DeviceLogin.h"

#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/Public/Singleton.h"

#include <QCoreApplication>

namespace
{
int EncoderIdByKey(uint32_t key)
{
    int id = -1;
    Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->ReadByLSH(
        key, [&id](Dizid::CDevice& device) { id = device.IsOnline() ? device.GetUserID() : -1; });
    return id;
}

int NvrIdByKey(uint32_t key)
{
    try
    {
        const Dizid::CHandle<Dizid::CNVR> nvr = Dizid::CSingleton<Dizid::CNVRMgr>::Instance()->FindNVR(key);
        return nvr.Empty() || !nvr->IsOnline() ? -1 : nvr->GetUserID();
    }
    catch (const Dizid::CHandleException&)
    {
        return -1; // deleted meanwhile
    }
}
} // namespace

CDeviceLogin::CDeviceLogin(std::function<int()> source) : m_source(std::move(source)) {}

CDeviceLogin CDeviceLogin::Fixed(int loginId)
{
    return CDeviceLogin([loginId] { return loginId; });
}

CDeviceLogin CDeviceLogin::OfEncoder(int loginId)
{
    uint32_t key = Dizid::INVALID_LSH;
    if (!Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->ReadByUserID(
            loginId, [&key](Dizid::CDevice& device) { key = device.GetLSH(); }))
        return Fixed(loginId);
    return OfEncoderKey(key);
}

CDeviceLogin CDeviceLogin::OfNvr(int loginId)
{
    uint32_t key = Dizid::INVALID_LSH;
    if (!Dizid::CSingleton<Dizid::CNVRMgr>::Instance()->ReadByUserID(loginId, [&key](Dizid::CNVR& nvr)
                                                                     { key = nvr.GetData().LSH; }))
        return Fixed(loginId);
    return OfNvrKey(key);
}

CDeviceLogin CDeviceLogin::OfEncoderKey(uint32_t key)
{
    return CDeviceLogin([key] { return EncoderIdByKey(key); });
}

CDeviceLogin CDeviceLogin::OfNvrKey(uint32_t key)
{
    return CDeviceLogin([key] { return NvrIdByKey(key); });
}

QString CDeviceLogin::UnreadNotice(const QStringList& records) const
{
    if (!IsPresent())
        return AwayNotice();
    return QCoreApplication::translate("CDeviceLogin", "Not read from the device: %1")
        .arg(records.join(QStringLiteral(", ")));
}

QString CDeviceLogin::AwayNotice()
{
    return QCoreApplication::translate("CDeviceLogin",
                                       "The device is offline: its parameters can be read and saved again "
                                       "once it is back.");
}
