#include "ui/configkit/DeviceLogin.h"

#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <QCoreApplication>
#include <QThread>

#include <string>
#include <thread>

namespace
{
// What a registered device or NVR is: its serial and its certificate.
template <typename Registered>
std::string IdentityOf(const Registered* registered)
{
    return std::string(registered->GetData().Identifier) + '\n' + registered->GetFingerprint();
}

std::string EncoderIdentity(uint32_t key)
{
    std::string identity;
    Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->ReadByLSH(key, [&identity](Dizid::CDevice& device)
                                                                { identity = IdentityOf(&device); });
    return identity;
}

// The device's log-in id while it is the device whose records the dialog read (the serial and
// certificate it had then): a device the user accepted in its place meanwhile is another one,
// which the dialog's saves must not reach.
int EncoderIdByKey(uint32_t key, const std::string& identity)
{
    int id = -1;
    Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->ReadByLSH(
        key, [&id, &identity](Dizid::CDevice& device)
        { id = IdentityOf(&device) == identity && device.IsOnline() ? device.GetUserID() : -1; });
    return id;
}

Dizid::CHandle<Dizid::CNVR> FindNvr(uint32_t key)
{
    return Dizid::CSingleton<Dizid::CNVRMgr>::Instance()->FindNVR(key);
}

std::string NvrIdentity(uint32_t key)
{
    try
    {
        const Dizid::CHandle<Dizid::CNVR> nvr = FindNvr(key);
        return nvr.Empty() ? std::string() : IdentityOf(nvr.CurrentLink());
    }
    catch (const Dizid::CHandleException&)
    {
        return {}; // deleted meanwhile
    }
}

// As EncoderIdByKey, for an NVR.
int NvrIdByKey(uint32_t key, const std::string& identity)
{
    try
    {
        const Dizid::CHandle<Dizid::CNVR> nvr = FindNvr(key);
        return nvr.Empty() || !nvr->IsOnline() || IdentityOf(nvr.CurrentLink()) != identity
                   ? -1
                   : nvr->GetUserID();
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
    CDeviceLogin login([loginId] { return loginId; });
    login.m_bFixed = true;
    return login;
}

int CDeviceLogin::Renewed(int stale, std::chrono::milliseconds wait) const
{
    if (m_bFixed)
        return -1;
    // The UI thread never waits on a device: there, only a log-in already replaced is taken.
    const QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || QThread::currentThread() == application->thread())
        wait = std::chrono::milliseconds(0);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;)
    {
        const int id = Id();
        if (id >= 0 && id != stale)
            return id;
        if (std::chrono::steady_clock::now() >= deadline)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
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
    return CDeviceLogin([key, identity = EncoderIdentity(key)] { return EncoderIdByKey(key, identity); });
}

CDeviceLogin CDeviceLogin::OfNvrKey(uint32_t key)
{
    return CDeviceLogin([key, identity = NvrIdentity(key)] { return NvrIdByKey(key, identity); });
}

QString CDeviceLogin::UnreadNotice(const QStringList& records) const
{
    if (!IsPresent())
        return AwayNotice();
    return QCoreApplication::translate("CDeviceLogin", "Not read from the device: %1")
        .arg(records.join(QStringLiteral(", ")));
}

QString CDeviceLogin::UnreadNotice(const std::vector<tagRecordFailure>& failed,
                                   const std::function<QString(unsigned int)>& reasonOf) const
{
    if (!IsPresent())
        return AwayNotice();
    QStringList reasons;
    std::vector<QStringList> names;
    for (const tagRecordFailure& failure : failed)
    {
        const QString reason = failure.error == 0 ? QString() : reasonOf(failure.error);
        qsizetype at = reasons.indexOf(reason);
        if (at < 0)
        {
            at = reasons.size();
            reasons << reason;
            names.emplace_back();
        }
        const QString name = failure.key.name.trimmed();
        if (!names[size_t(at)].contains(name))
            names[size_t(at)] << name;
    }
    QStringList parts;
    for (qsizetype i = 0; i < reasons.size(); ++i)
        parts << (reasons[i].isEmpty()
                      ? names[size_t(i)].join(QStringLiteral(", ")) + QLatin1Char('.')
                      : names[size_t(i)].join(QStringLiteral(", ")) + QStringLiteral(". ") + reasons[i]);
    return QCoreApplication::translate("CDeviceLogin", "Not read from the device: %1")
        .arg(parts.join(QLatin1Char(' ')));
}

QString CDeviceLogin::SlowNotice()
{
    return QCoreApplication::translate(
        "CDeviceLogin", "The device did not answer in time: it may be busy. Its parameters are "
                        "read again as soon as it answers.");
}

QString CDeviceLogin::AbsenceNotice() const
{
    return TimedOut() ? SlowNotice() : AwayNotice();
}

void CDeviceLogin::NoteOutcome(unsigned int error) const
{
    if (error == DEZ_ERR_USER_ID)
        return; // not sent: the device was not asked
    m_pTimedOut->store(error == DEZ_ERR_TIMEOUT);
}

QString CDeviceLogin::AwayNotice()
{
    return QCoreApplication::translate("CDeviceLogin",
                                       "The device is offline: its parameters can be read and saved again "
                                       "once it is back.");
}
