#include "ui/devices/AddDeviceThread.h"

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/Public/Singleton.h"
#include "platform/DOD/HandOff.h"
#include "ui/devices/DeviceHooks.h"
#include "ui/devices/logic/DeviceAddSteps.h"
#include "ui/models/ModelManager.h"
#include "ui/models/lists/DeviceModel.h"
#include "ui/models/lists/NVRModel.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"
#include "ui/widgets/dialogs/remembered/TemporaryMgr.h"
#include "ui/widgets/views/input/AddressCheck.h"

#include <QMutexLocker>

#include <vector>

namespace
{
constexpr size_t kMaxDevices = 256;
constexpr size_t kMaxNVRs = 16;

void AddEventRow(const QString& text)
{
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
        notices->ShowEventInformation(text);
}

size_t DeviceCount()
{
    std::vector<Dizid::CHandle<Dizid::CDevice>> devices;
    Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->GetAllDevices(devices);
    return devices.size();
}

size_t NVRCount()
{
    std::vector<Dizid::CHandle<Dizid::CNVR>> nvrs;
    Dizid::CSingleton<Dizid::CNVRMgr>::Instance()->GetAllNVRs(nvrs);
    return nvrs.size();
}

std::string Local(const QString& text)
{
    return qDizid::ConvertFromUnicodeQString(text, false);
}

// Why a device that was kept could not be logged in (wrong password, no answer ...), per device.
QString LoginFailure(const QString& shownAddress, const qDizid::tagLoginResult& login)
{
    return shownAddress + QStringLiteral(": ") +
           Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(login.module, login.number);
}
} // namespace

CAddDeviceThread::CAddDeviceThread(const QList<UiPDISC_DEVICE_INFO>& records, const QString& userName,
                                   const QString& password, int kind, bool importToGroup)
    : m_listDevInfo(records), m_strUserName(userName), m_strPassword(password), m_nType(kind),
      m_bImportToGroup(importToGroup)
{
}

CAddDeviceThread::~CAddDeviceThread()
{
    stop();
    WaitThread(*this);
    // What run() wrote (and its signals' direct receivers) is read from here on.
    Dizid::HandOff::Take(this);
}

void CAddDeviceThread::stop()
{
    QMutexLocker locker(&m_mutex);
    m_bStop = true;
}

void CAddDeviceThread::OnStopThread()
{
    stop();
}

void CAddDeviceThread::run()
{
    if (m_nType == KindNVR)
        AddNVR();
    else if (m_nType == KindDevice)
        AddDVR();
    // The lists go to the UI thread through Qt's queue: its receivers take them (Take(this)).
    Dizid::HandOff::Give(this);
    emit SignalAddNotConnected(m_notConnectedList);
    emit SignalAddEnd(m_listAddedDevlsh, m_addFailedList, m_bMax);
    if (m_nType == KindDevice && m_bImportToGroup)
        emit SignalImportEnd(m_importFailedList);
    emit SignalOver();
    Dizid::HandOff::Give(this);
}

// The limit is counted on the device manager, which holds every device the moment it is made.
void CAddDeviceThread::AddDVR()
{
    m_bMax = false;
    for (const UiPDISC_DEVICE_INFO& record : m_listDevInfo)
    {
        if (DeviceCount() >= kMaxDevices)
        {
            m_bMax = true;
            return;
        }
        const QString address = PDISC_TEXT(record, szIpv4Addr);
        if (AddDev(address, address, static_cast<uint16_t>(record.iPort & 0xFFFF),
                   PDISC_TEXT(record, szSerialNo).toStdString()))
        {
            m_listAddedDevlsh.append(m_dwLastDevLsh);
            qDizid::WriteDeviceLog(Dizid::OpLog::AddDevice, Dizid::INVALID_LSH, tr("Add Device"));
        }
        else
            m_addFailedList.append(address);
    }
}

void CAddDeviceThread::AddNVR()
{
    m_bMax = false;
    for (const UiPDISC_DEVICE_INFO& record : m_listDevInfo)
    {
        if (NVRCount() >= kMaxNVRs)
        {
            m_bMax = true;
            return;
        }
        const QString address = PDISC_TEXT(record, szIpv4Addr);
        if (AddDev(address, address, static_cast<uint16_t>(record.iPort & 0xFFFF),
                   PDISC_TEXT(record, szSerialNo).toStdString()))
            qDizid::WriteDeviceLog(Dizid::OpLog::AddNVR, Dizid::INVALID_LSH, tr("Add NVR"));
        else
            m_addFailedList.append(address);
    }
}

bool CAddDeviceThread::InputRefused(const QString& address, uint16_t port) const
{
    const QChar quote = QLatin1Char('\'');
    return m_bStop || address.isEmpty() || address.contains(quote) || m_strUserName.isEmpty() ||
           m_strUserName.contains(quote) || m_strPassword.contains(quote) || port == 0;
}

bool CAddDeviceThread::AddDev(const QString& name, const QString& address, uint16_t port,
                              const std::string& serial)
{
    if (InputRefused(address, port))
        return false;
    if (m_nType == KindNVR)
        return AddOneNVR(Local(name), Local(address), port, address, serial);
    if (m_nType == KindDevice)
        return AddOneDevice(Local(name), Local(address), port, address, serial);
    return false;
}

bool CAddDeviceThread::AddOneDevice(const std::string& name, const std::string& address, uint16_t port,
                                    const QString& shownAddress, const std::string& serial)
{
    auto& manager = *Dizid::CSingleton<Dizid::CDeviceMgr>::Instance();
    if (!manager.FindDevice(name).Empty() || !manager.FindDevice(address, port).Empty())
        return false;
    const QString text = QString::fromStdString(address);
    if (!qDizid::ParseIp4(text) && !qDizid::ParseIpv6(text))
        return false;
    Dizid::CHandle<Dizid::CDevice> device = manager.CreateDeviceByIP(
        name, address, port, Local(m_strUserName), m_strPassword.toStdString(), std::string());
    if (device.Empty())
        return false;
    const qDizid::tagLoginResult login = qDizid::LoginNewDevice(device, serial);
    if (login.outcome == qDizid::ELoginOutcome::Refused)
    {
        AddEventRow(shownAddress + QLatin1Char(' ') + login.refusal);
        return false;
    }
    if (login.outcome == qDizid::ELoginOutcome::Gone)
        return false;
    try
    {
        if (auto* model = Dizid::CSingleton<CModelManager>::Instance()->GetModelAs<DeviceModel>(
                CModelManager::DeviceModelId))
            model->AddDevice(device);
        qDizid::ArmDevice(device);
        m_dwLastDevLsh = device->GetLSH();
        Dizid::CSingleton<CTemporaryMgr>::Instance()->SetValue(QStringLiteral("Device/UserName"),
                                                               m_strUserName);
        const bool online = login.outcome == qDizid::ELoginOutcome::Online;
        if (!online)
            m_notConnectedList.append(LoginFailure(shownAddress, login));
        if (!online && !device->AccountRefused())
            m_keptDevices.push_back(device);
        if (m_bImportToGroup)
        {
            m_strFailPrefix = shownAddress + QStringLiteral(": ");
            if (online)
                ImportDevice(device);
            else
                m_importFailedList.append(m_strFailPrefix + tr("not imported, it is not logged in."));
        }
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
    return true;
}

void CAddDeviceThread::ImportDevice(const Dizid::CHandle<Dizid::CDevice>& device)
{
    if (!qDizid::CDeviceHooks::Import)
    {
        m_importFailedList.append(m_strFailPrefix + tr("Import is not available."));
        return;
    }
    QStringList failures;
    qDizid::CDeviceHooks::Import(device, &failures, nullptr);
    for (const QString& reason : failures)
        m_importFailedList.append(m_strFailPrefix + reason);
}

bool CAddDeviceThread::AddOneNVR(const std::string& name, const std::string& address, uint16_t port,
                                 const QString& shownAddress, const std::string& serial)
{
    auto& manager = *Dizid::CSingleton<Dizid::CNVRMgr>::Instance();
    if (!manager.FindNVR(name).Empty() || !manager.FindNVR(address, port).Empty())
        return false;
    if (!qDizid::ParseIp4(QString::fromStdString(address)))
        return false;
    Dizid::CHandle<Dizid::CNVR> nvr =
        manager.CreateNVRByIP(name, address, port, Local(m_strUserName), m_strPassword.toStdString());
    if (nvr.Empty())
        return false;
    const qDizid::tagLoginResult login = qDizid::LoginNewNVR(nvr, serial);
    if (login.outcome == qDizid::ELoginOutcome::Refused)
    {
        AddEventRow(shownAddress + QLatin1Char(' ') + login.refusal);
        return false;
    }
    if (login.outcome == qDizid::ELoginOutcome::Gone)
        return false;
    if (auto* model =
            Dizid::CSingleton<CModelManager>::Instance()->GetModelAs<NVRModel>(CModelManager::NVRModelId))
        model->AddNVR(nvr);
    qDizid::ArmNVR(nvr);
    Dizid::CSingleton<CTemporaryMgr>::Instance()->SetValue(QStringLiteral("NVR/UserName"), m_strUserName);
    if (login.outcome != qDizid::ELoginOutcome::Online)
        m_notConnectedList.append(LoginFailure(shownAddress, login));
    if (login.outcome != qDizid::ELoginOutcome::Online && !nvr->AccountRefused())
        m_keptNVRs.push_back(nvr);
    return true;
}
