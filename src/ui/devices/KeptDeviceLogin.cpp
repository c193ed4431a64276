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

// It answered, and can never log in as this entry: said once, left to the operator.
template <typename Target>
void TellRefusal(const CHandle<Target>& target, uint64_t code)
{
    try
    {
        qDizid::CDeviceNotices::Error(
            static_cast<unsigned>(code >> 32), static_cast<unsigned>(code & 0xFFFFFFFFu),
            qDizid::ConvertToUnicode(target->GetName().c_str(), false), QString(), nullptr);
    }
    catch (const Dizid::CHandleException&)
    {
    }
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
    Start(device);
}

void CKeptDeviceLogin::Follow(const CHandle<Dizid::CNVR>& nvr)
{
    Start(nvr);
}

void CKeptDeviceLogin::StopAll()
{
    m_followed.clear();
    m_followedNVRs.clear();
    ++m_round; // the tries already due find nothing to do
    CHandOver::WaitForDone(m_pool);
}

template <>
std::vector<CKeptDeviceLogin::tagFollowed<CDevice>>& CKeptDeviceLogin::Followed<CDevice>()
{
    return m_followed;
}

template <>
std::vector<CKeptDeviceLogin::tagFollowed<Dizid::CNVR>>& CKeptDeviceLogin::Followed<Dizid::CNVR>()
{
    return m_followedNVRs;
}

template <typename Target>
void CKeptDeviceLogin::Start(const CHandle<Target>& target)
{
    if (target.Empty())
        return;
    tagFollowed<Target>* followed = Find(target);
    if (followed == nullptr)
    {
        Followed<Target>().push_back(tagFollowed<Target>{target});
        followed = &Followed<Target>().back();
    }
    followed->failures = 0;
    Schedule(*followed);
}

template <typename Target>
CKeptDeviceLogin::tagFollowed<Target>* CKeptDeviceLogin::Find(const CHandle<Target>& target)
{
    auto& all = Followed<Target>();
    const auto found =
        std::find_if(all.begin(), all.end(),
                     [&](const tagFollowed<Target>& followed) { return followed.target == target; });
    return found == all.end() ? nullptr : &*found;
}

template <typename Target>
void CKeptDeviceLogin::Forget(const CHandle<Target>& target)
{
    auto& all = Followed<Target>();
    all.erase(std::remove_if(all.begin(), all.end(),
                             [&](const tagFollowed<Target>& followed) { return followed.target == target; }),
              all.end());
}

template <typename Target>
void CKeptDeviceLogin::Schedule(tagFollowed<Target>& followed)
{
    followed.round = ++m_round;
    const CHandle<Target> target = followed.target;
    const unsigned round = followed.round;
    QTimer::singleShot(PauseAfter(followed.failures), this, [this, target, round] { Try(target, round); });
}

template <typename Target>
void CKeptDeviceLogin::Try(const CHandle<Target>& target, unsigned round)
{
    const tagFollowed<Target>* followed = Find(target);
    if (followed == nullptr || followed->round != round)
        return;
    // The pool is waited for before this object goes: the worker may use it.
    CHandOver::Start(m_pool,
                     [this, target, round]
                     {
                         tagTry result;
                         try
                         {
                             result.online = target->Login();
                             result.accountRefused = target->AccountRefused();
                             result.code = target->GetLastErrorCode();
                         }
                         catch (const Dizid::CHandleException&)
                         {
                             result.gone = true;
                         }
                         CHandOver::Post(this,
                                         [this, target, round, result] { OnTried(target, round, result); });
                     });
}

template <typename Target>
void CKeptDeviceLogin::OnTried(const CHandle<Target>& target, unsigned round, const tagTry& result)
{
    tagFollowed<Target>* followed = Find(target);
    if (followed == nullptr || followed->round != round)
        return;
    // Online tells its own row; a refused account was told when it was kept.
    if (result.gone || result.online || result.accountRefused || Ends(target, result))
    {
        Forget(target);
        return;
    }
    ++followed->failures;
    Schedule(*followed);
}

bool CKeptDeviceLogin::Ends(const CHandle<CDevice>& device, const tagTry& result)
{
    switch (result.Number())
    {
    case CDevice::ErrNotEncoder:
        TakeAsNVR(device);
        return true;
    case CDevice::ErrIdentityChanged:
        // Another device answered: the device's own notice offers it to the operator.
        return true;
    case CDevice::ErrSerialExists:
        TellRefusal(device, result.code);
        return true;
    default:
        return false;
    }
}

bool CKeptDeviceLogin::Ends(const CHandle<Dizid::CNVR>& nvr, const tagTry& result)
{
    switch (result.Number())
    {
    case Dizid::CNVR::ErrIdentityChanged:
        return true;
    case Dizid::CNVR::ErrNotNVR:
    case Dizid::CNVR::ErrSerialExists:
        TellRefusal(nvr, result.code);
        return true;
    default:
        return false;
    }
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
