#include "ui/devices/KeptDeviceLogin.h"

#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/Public/Singleton.h"
#include "ui/devices/DeviceNotices.h"
#include "ui/devices/logic/DeviceAddSteps.h"
#include "ui/models/ModelManager.h"
#include "ui/models/lists/DeviceModel.h"
#include "ui/models/lists/NVRModel.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/HandOver.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>

using Dizid::CDevice;
using Dizid::CHandle;

namespace
{
constexpr std::chrono::milliseconds kFirstPause{1000};
constexpr std::chrono::milliseconds kLongestPause{30000};

CModelManager& Registry()
{
    return *Dizid::CSingleton<CModelManager>::Instance();
}

QString NameOf(const Dizid::tagDeviceData& data)
{
    return qDizid::ConvertToUnicode(data.Name, false);
}

// The NVR registered with the device's name and connection; empty when the NVR list refuses it
// (a name or address in use there) or the device's way has no NVR equal (dynamic DNS).
CHandle<Dizid::CNVR> RegisterAsNVR(const Dizid::tagDeviceData& data)
{
    auto& nvrs = *Dizid::CSingleton<Dizid::CNVRMgr>::Instance();
    switch (static_cast<int>(data.LoginType))
    {
    case 0:
    case 1:
        return nvrs.CreateNVRByIPOrDomain(data.Name, data.Address, data.Port, data.UserName, data.UserPwd,
                                          data.LoginType == 0);
    case 2:
        return nvrs.CreateNVRByPrivateDomain(data.Name, data.Port, data.UserName, data.UserPwd,
                                             data.IPServerAddr, data.IDForLoginIPServer);
    default:
        return CHandle<Dizid::CNVR>();
    }
}

// After the NVR's first log-in: listed and armed unless it refused (then it is gone again).
void ListNVR(const CHandle<Dizid::CNVR>& nvr, const QString& name, const qDizid::tagLoginResult& login)
{
    if (login.outcome == qDizid::ELoginOutcome::Gone)
        return;
    if (login.outcome == qDizid::ELoginOutcome::Refused)
    {
        qDizid::CDeviceNotices::WithEvent(name + QLatin1Char(' ') + login.refusal, nullptr);
        return;
    }
    if (NVRModel* model = Registry().GetModelAs<NVRModel>(CModelManager::NVRModelId))
        model->AddNVR(nvr);
    qDizid::ArmNVR(nvr);
    qDizid::WriteDeviceLog(Dizid::OpLog::AddNVR, Dizid::INVALID_LSH,
                           QCoreApplication::translate("CAddNvrDialog", "Add NVR"));
    qDizid::CDeviceNotices::WithEvent(
        name + QLatin1Char(' ') +
            QCoreApplication::translate("CKeptDeviceLogin",
                                        "answered as an NVR: it is listed under NVR Management now."),
        nullptr);
}

void RemoveDeviceEntry(const CHandle<CDevice>& device)
{
    DeviceModel* model = Registry().GetModelAs<DeviceModel>(CModelManager::DeviceModelId);
    const int row = model == nullptr ? -1 : model->GetDeviceRowIndex(device);
    if (row >= 0)
        model->RemoveDevice(row);
    else
        Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->Delete(device);
}
} // namespace

CKeptDeviceLogin& CKeptDeviceLogin::Instance()
{
    static QPointer<CKeptDeviceLogin> s_instance;
    if (s_instance.isNull())
    {
        s_instance = new CKeptDeviceLogin(QCoreApplication::instance());
        // The core shuts down after the event loop: no log-in may run into it.
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, s_instance.data(),
                &CKeptDeviceLogin::StopAll);
    }
    return *s_instance;
}

std::chrono::milliseconds CKeptDeviceLogin::PauseAfter(unsigned failures)
{
    std::chrono::milliseconds pause = kFirstPause;
    for (unsigned doubled = 0; doubled < failures && pause < kLongestPause; ++doubled)
        pause *= 2;
    return std::min(pause, kLongestPause);
}

CKeptDeviceLogin::CKeptDeviceLogin(QObject* parent) : QObject(parent)
{
    m_pool.setMaxThreadCount(2);
}

CKeptDeviceLogin::~CKeptDeviceLogin()
{
    StopAll();
}

void CKeptDeviceLogin::Follow(const CHandle<CDevice>& device)
{
    if (device.Empty())
        return;
    tagFollowed* followed = Find(device);
    if (followed == nullptr)
    {
        m_followed.push_back(tagFollowed{device});
        followed = &m_followed.back();
    }
    followed->failures = 0;
    Schedule(*followed);
}

void CKeptDeviceLogin::StopAll()
{
    m_followed.clear();
    ++m_round; // the tries already due find nothing to do
    CHandOver::WaitForDone(m_pool);
}

CKeptDeviceLogin::tagFollowed* CKeptDeviceLogin::Find(const CHandle<CDevice>& device)
{
    const auto found = std::find_if(m_followed.begin(), m_followed.end(),
                                    [&](const tagFollowed& followed) { return followed.device == device; });
    return found == m_followed.end() ? nullptr : &*found;
}

void CKeptDeviceLogin::Forget(const CHandle<CDevice>& device)
{
    m_followed.erase(std::remove_if(m_followed.begin(), m_followed.end(),
                                    [&](const tagFollowed& followed) { return followed.device == device; }),
                     m_followed.end());
}

void CKeptDeviceLogin::Schedule(tagFollowed& followed)
{
    followed.round = ++m_round;
    const CHandle<CDevice> device = followed.device;
    const unsigned round = followed.round;
    QTimer::singleShot(PauseAfter(followed.failures), this, [this, device, round] { Try(device, round); });
}

void CKeptDeviceLogin::Try(const CHandle<CDevice>& device, unsigned round)
{
    const tagFollowed* followed = Find(device);
    if (followed == nullptr || followed->round != round)
        return;
    // The pool is waited for before this object goes: the worker may use it.
    CHandOver::Start(m_pool,
                     [this, device, round]
                     {
                         tagTry result;
                         try
                         {
                             result.online = device->Login();
                             result.accountRefused = device->AccountRefused();
                             result.number = static_cast<uint32_t>(device->GetLastErrorCode() & 0xFFFFFFFFu);
                         }
                         catch (const Dizid::CHandleException&)
                         {
                             result.gone = true;
                         }
                         CHandOver::Post(this,
                                         [this, device, round, result] { OnTried(device, round, result); });
                     });
}

void CKeptDeviceLogin::OnTried(const CHandle<CDevice>& device, unsigned round, const tagTry& result)
{
    tagFollowed* followed = Find(device);
    if (followed == nullptr || followed->round != round)
        return;
    if (result.gone || result.online || result.accountRefused)
    {
        // Online tells its own row; a refused account was told when it was kept.
        Forget(device);
        return;
    }
    if (result.number == CDevice::ErrNotEncoder)
    {
        Forget(device);
        TakeAsNVR(device);
        return;
    }
    if (result.number == CDevice::ErrIdentityChanged)
    {
        // Another device answered: the device's own notice offers it to the operator.
        Forget(device);
        return;
    }
    if (result.number == CDevice::ErrSerialExists)
    {
        // It answered, and can never log in as this entry: said once, left to the operator.
        Forget(device);
        try
        {
            const uint64_t code = device->GetLastErrorCode();
            qDizid::CDeviceNotices::Error(static_cast<unsigned>(code >> 32), result.number,
                                          qDizid::ConvertToUnicode(device->GetName().c_str(), false),
                                          QString(), nullptr);
        }
        catch (const Dizid::CHandleException&)
        {
        }
        return;
    }
    ++followed->failures;
    Schedule(*followed);
}

void CKeptDeviceLogin::TakeAsNVR(const CHandle<CDevice>& device)
{
    Dizid::tagDeviceData data;
    try
    {
        data = device->GetData();
    }
    catch (const Dizid::CHandleException&)
    {
        return;
    }
    const QString name = NameOf(data);
    const CHandle<Dizid::CNVR> nvr = RegisterAsNVR(data);
    if (nvr.Empty())
    {
        qDizid::CDeviceNotices::WithEvent(
            name + QLatin1Char(' ') +
                QCoreApplication::translate(
                    "CKeptDeviceLogin",
                    "answered as an NVR and could not be listed under NVR Management: add it there."),
            nullptr);
        return;
    }
    RemoveDeviceEntry(device);
    qDizid::WriteDeviceLog(Dizid::OpLog::RemoveDevice, data.LSH,
                           QCoreApplication::translate("CDeviceManage", "Remove Device"));
    CHandOver::Start(m_pool,
                     [this, nvr, name]
                     {
                         const qDizid::tagLoginResult login = qDizid::LoginNewNVR(nvr, std::string());
                         CHandOver::Post(this, [nvr, name, login] { ListNVR(nvr, name, login); });
                     });
}
