#include "AlarmCoreFixture.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/Alarm/Core/Center/AlarmCenter.h"
#include "module/Alarm/Core/Records/AlarmInfoKinds.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "support/TestDatabase.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"

#include <stdexcept>

namespace DizidTest
{
namespace
{
using namespace Dizid;

template <typename T>
T& Manager()
{
    return *CSingleton<T>::Instance();
}

CAlarmCenter& Center()
{
    return Manager<CAlarmMgr>().Center();
}

template <typename T>
AlarmInfoPtr Channel(CAlarmInfo::Source source, uint32_t device, uint32_t channel, const std::string& details)
{
    return MakeAlarm<T>(source, device, channel, details);
}

template <typename T>
AlarmInfoPtr Device(CAlarmInfo::Source source, uint32_t device, const std::string& details)
{
    return MakeAlarm<T>(source, device, details);
}

AlarmInfoPtr Make(int kind, CAlarmInfo::Source source, uint32_t device, uint32_t channel,
                  const std::string& details)
{
    switch (kind)
    {
    case AlarmType::Semaphore:
        return Channel<CSemaphoreAlarmInfo>(source, device, channel, details);
    case AlarmType::HDDFull:
        return Device<CHDDFullAlarmInfo>(source, device, details);
    case AlarmType::SignalLoss:
        return Channel<CSignalLossAlarmInfo>(source, device, channel, details);
    case AlarmType::MotionDetection:
        return Channel<CMotionDetectionAlarmInfo>(source, device, channel, details);
    case AlarmType::IllegalAccess:
        return Device<CIllegalAccessAlarmInfo>(source, device, details);
    case AlarmType::ResolutionNotMatch:
        return Channel<CResolutionNotMatchAlarmInfo>(source, device, channel, details);
    case AlarmType::VcaIntrusion:
        return Channel<CVcaIntrusionAlarmInfo>(source, device, channel, details);
    case AlarmType::Defocus:
        return Channel<CDefocusAlarmInfo>(source, device, channel, details);
    default:
        throw std::invalid_argument("kind not used by the tests");
    }
}
} // namespace

CAlarmCoreFixture::CAlarmCoreFixture() : m_pDatabase(std::make_unique<CTestDatabase>())
{
    Manager<CSystemCfgMgr>().InitSystemMgr();
    Manager<CLocalLogMgr>().InitLocalLogMgr();
    Manager<CUserMgr>().InitUserMgr();
    Manager<CUserMgr>().RegisterSuperAdmin("root", "rootpw");
    Manager<CUserMgr>().RegisterUser("op", "oppw12", tagUserData::Operator);
    Center().SetCameraLookup(this);
    m_pNotices = std::make_unique<CBusinessInterfaceMgr>();
    QObject::connect(m_pNotices.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                     m_pNotices.get(),
                     [this](const QString& text, QPointer<QWidget>, bool) { m_toasts << text; });
}

CAlarmCoreFixture::~CAlarmCoreFixture()
{
    Center().ClearAlarms();
    Center().SetCameraLookup(nullptr);
    m_pNotices.reset();
    Manager<CLocalLogMgr>().UninitLocalLogMgr();
    Manager<CUserMgr>().UninitUserMgr();
    Manager<CSystemCfgMgr>().UninitSystemMgr();
}

void CAlarmCoreFixture::Raise(int kind, uint32_t device, uint32_t channel, const std::string& details,
                              CAlarmInfo::Source source)
{
    Center().ProcessAlarm({Make(kind, source, device, channel, details)});
}

void CAlarmCoreFixture::ClearLive()
{
    Center().ClearAlarms();
}

size_t CAlarmCoreFixture::LiveCount()
{
    return Center().LiveAlarmCount();
}

bool CAlarmCoreFixture::LoginAs(const std::string& name)
{
    return Manager<CUserMgr>().Login(name, name == "root" ? "rootpw" : "oppw12");
}

std::string CAlarmCoreFixture::DatabasePath() const
{
    return m_pDatabase->Path();
}
} // namespace DizidTest
