#include "ui/devicetools/BroadcastCalls.h"

#include "module/Audio/Intercom/BroadcastCtrl.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "ui/devicetools/DeviceToolLists.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"

#include <QCoreApplication>

namespace
{

Dizid::CBroadcastCtrl& Service()
{
    return *Dizid::CSingleton<Dizid::CBroadcastCtrl>::Instance();
}
} // namespace

namespace qDizid
{
bool MayBroadcast(uint32_t deviceKey)
{
    return Dizid::CSingleton<Dizid::CUserMgr>::Instance()->VerifyCurUserPermis(Dizid::Right::VoiceBroadcast,
                                                                               deviceKey);
}

int JoinBroadcast(const Dizid::CHandle<Dizid::CDevice>& device, bool noneLeft, uint64_t& error)
{
    int index = -1;
    if (Service().StartBroadcast())
        index = Service().BroadcastAddDevice(device, 1);
    if (index >= 0)
        return index;
    error = Service().GetLastErrorCode();
    // No capture without a listener.
    if (noneLeft)
        Service().StopBroadcast();
    return -1;
}

bool LeaveBroadcast(int index, bool lastOne, uint64_t& error)
{
    const bool ok = Service().BroadcastDelDevice(index);
    if (!ok)
        error = Service().GetLastErrorCode();
    if (lastOne)
        Service().StopBroadcast();
    return ok;
}

void LogBroadcast(uint32_t deviceKey, bool start)
{
    WriteToolLog(
        deviceKey, Dizid::OpLog::VoiceBroadcast,
        QCoreApplication::translate("DeviceBroadCastModel", start ? "Start Broadcast" : "Stop Broadcast"));
}

QString BroadcastErrorText(uint64_t error)
{
    return CBusinessInterfaceMgr::GetLastErrorInfo(static_cast<unsigned int>(error >> 32),
                                                   static_cast<unsigned int>(error & 0xFFFFFFFFu), QString(),
                                                   QString());
}
} // namespace qDizid
