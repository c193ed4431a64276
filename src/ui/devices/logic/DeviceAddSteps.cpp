#include "ui/devices/logic/DeviceAddSteps.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/Alarm/Core/Neighbours/InfoModelAlarmSources.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/widgets/base/Helper.h"

#include <QCoreApplication>

#include <ctime>

namespace qDizid
{
namespace
{
template <typename Handle>
void SplitError(const Handle& object, tagLoginResult& result)
{
    const uint64_t code = object->GetLastErrorCode();
    result.module = static_cast<unsigned int>(code >> 32);
    result.number = static_cast<unsigned int>(code & 0xFFFFFFFFu);
}

QString Catalogue(const tagLoginResult& result)
{
    return Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(result.module, result.number);
}

QString SerialMismatch()
{
    return QCoreApplication::translate(
        "CAddDvrDialog", "The device's serial number differs from the one found on the network.");
}

QString NotEncoderHint()
{
    return QCoreApplication::translate("CAddDvrDialog", "NVRs are added under NVR Management.");
}

// The shared body of both kinds: log in, refuse by error number or serial, delete on refusal.
template <typename Handle, typename Manager>
tagLoginResult LoginNew(const Handle& object, const std::string& expectedSerial, uint32_t wrongKind,
                        uint32_t duplicate, Manager& manager)
{
    tagLoginResult result;
    try
    {
        const bool online = object->Login();
        if (!online)
        {
            SplitError(object, result);
            if (result.number == wrongKind || result.number == duplicate)
            {
                result.outcome = ELoginOutcome::Refused;
                result.refusal = Catalogue(result);
                manager.Delete(object);
                return result;
            }
            // Kept without a log-in, and without the serial the network announced: that answer is
            // plain and anyone's, so only the device's own log-in registers what it is.
            result.outcome = ELoginOutcome::NotConnected;
            return result;
        }
        if (!expectedSerial.empty() && expectedSerial != std::string(object->GetData().Identifier))
        {
            result.outcome = ELoginOutcome::Refused;
            result.refusal = SerialMismatch();
            object->Logout();
            manager.Delete(object);
            return result;
        }
        result.outcome = ELoginOutcome::Online;
    }
    catch (const Dizid::CHandleException&)
    {
        result.outcome = ELoginOutcome::Gone;
    }
    return result;
}
} // namespace

tagLoginResult LoginNewDevice(const Dizid::CHandle<Dizid::CDevice>& device, const std::string& expectedSerial)
{
    tagLoginResult result =
        LoginNew(device, expectedSerial, Dizid::CDevice::ErrNotEncoder, Dizid::CDevice::ErrSerialExists,
                 *Dizid::CSingleton<Dizid::CDeviceMgr>::Instance());
    // The usual reason is an NVR typed into the device dialog: say where it belongs.
    if (result.outcome == ELoginOutcome::Refused && result.number == Dizid::CDevice::ErrNotEncoder)
        result.refusal += QLatin1Char(' ') + NotEncoderHint();
    return result;
}

tagLoginResult LoginNewNVR(const Dizid::CHandle<Dizid::CNVR>& nvr, const std::string& expectedSerial)
{
    return LoginNew(nvr, expectedSerial, Dizid::CNVR::ErrNotNVR, Dizid::CNVR::ErrSerialExists,
                    *Dizid::CSingleton<Dizid::CNVRMgr>::Instance());
}

void ArmDevice(const Dizid::CHandle<Dizid::CDevice>& device)
{
    Dizid::CSingleton<Dizid::CAlarmMgr>::Instance()->OnGuardDevice(Dizid::DeviceGuardTarget(device));
}

void ArmNVR(const Dizid::CHandle<Dizid::CNVR>& nvr)
{
    Dizid::CSingleton<Dizid::CAlarmMgr>::Instance()->OnGuardNVR(Dizid::NVRGuardTarget(nvr));
}

void WriteDeviceLog(Dizid::OpLog::Code type, uint32_t deviceLSH, const QString& content)
{
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
        deviceLSH, Dizid::INVALID_LSH, Dizid::INVALID_LSH, std::time(nullptr), type,
        ConvertFromUnicodeQString(content, false), CurrentUserLSH(), false, Dizid::INVALID_LSH, false,
        Dizid::INVALID_LSH);
}
} // namespace qDizid
