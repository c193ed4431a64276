#include "ui/devices/AddDvrDialog.h"
#include "module/InfoMgr/DataProcess/DataField.h"
#include "ui/devices/DeviceHooks.h"

#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/PreviewEx/WorkStateMgr.h"
#include "module/Public/Singleton.h"
#include "ui/devices/AddDeviceThread.h"
#include "ui/devices/BatchAddRun.h"
#include "ui/devices/DeviceFormWidgets.h"
#include "ui/devices/DeviceNotices.h"
#include "ui/devices/DialogRuns.h"
#include "ui/devices/KeptDeviceLogin.h"
#include "ui/devices/logic/DeviceAddSteps.h"
#include "ui/models/ModelManager.h"
#include "ui/models/lists/DeviceModel.h"
#include "ui/pdisc/QtPdisc/QtPdisc.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/dialogs/remembered/TemporaryMgr.h"
#include "ui/widgets/views/input/AddressCheck.h"
#include "ui_AddDVRWidget.h"

using qDizid::CDeviceNotices;

namespace
{
constexpr uint16_t kIpServerPort = 7071;
constexpr uint16_t kDdnsPort = 80;

Dizid::CDeviceMgr& Devices()
{
    return *Dizid::CSingleton<Dizid::CDeviceMgr>::Instance();
}

DeviceModel* SharedDeviceModel()
{
    return Dizid::CSingleton<CModelManager>::Instance()->GetModelAs<DeviceModel>(
        CModelManager::DeviceModelId);
}

bool IsAddress(const QString& address)
{
    return qDizid::ParseIp4(address) || qDizid::ParseIpv6(address);
}

// Whether the running voice broadcast takes this device (the broadcast tool answers).
bool IsDeviceBroadcast(uint32_t lsh)
{
    return qDizid::CDeviceHooks::IsDeviceBroadcast && qDizid::CDeviceHooks::IsDeviceBroadcast(lsh);
}
} // namespace

CAddDvrDialog::CAddDvrDialog(const Dizid::CHandle<Dizid::CDevice>& device, QWidget* parent)
    : CAddDeviceDialogBase(parent), m_hDevice(device)
{
    m_pForm->m_pDSLEdit->setPlaceholderText(tr("Device Name / Serial No."));
    // Only the user name is remembered: a password is never offered again.
    qDizid::ShowRememberedUserName(
        *m_pForm,
        Dizid::CSingleton<CTemporaryMgr>::Instance()->GetValue(QStringLiteral("Device/UserName")).toString());

    if (m_hDevice.Empty())
    {
        qDizid::ShowIdentityRows(*m_pForm, false);
        const bool mayImport = Dizid::CSingleton<Dizid::CUserMgr>::Instance()->VerifyCurUserPermis(
            Dizid::Right::GroupManagement, Dizid::INVALID_LSH);
        m_pForm->m_pImportCheck->setEnabled(mayImport);
        m_pForm->m_pImportCheck->setChecked(mayImport);
        DomainStateChanged(0);
        ConnectConfirm([this] { OnAddDVR(); });
        m_pForm->m_pCheckDNS->setChecked(false);
    }
    else
    {
        m_pForm->m_pImportCheck->hide();
        FillFromDevice();
        ConnectConfirm([this] { OnModifyDVR(); });
    }
    connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CAddDvrDialog::OnPdiscSearch);
    connect(m_pForm->m_pCheckDNS, &QCheckBox::stateChanged, this, &CAddDvrDialog::DomainStateChanged);
    connect(m_pForm->m_pRadioBtnIPServer, &QRadioButton::clicked, this,
            &CAddDvrDialog::OnPrivateDomainChanged);
    connect(m_pForm->m_pRadioBtnQYDDNS, &QRadioButton::clicked, this, &CAddDvrDialog::OnPrivateDomainChanged);
    m_pForm->m_pNickNameLEdit->setFocus();
    // A registered device shows its serial and certificate rows as well.
    setFixedSize(390, m_hDevice.Empty() ? 400 : 476);
}

QString CAddDvrDialog::DdnsServerHost()
{
    const QByteArray host = qgetenv("DIZID_DDNS_HOST");
    return host.isEmpty() ? QStringLiteral("ddns.dizid.local") : QString::fromLatin1(host);
}

void CAddDvrDialog::FillFromDevice()
{
    try
    {
        const Dizid::tagDeviceData data = m_hDevice->GetData();
        QString address = FromLocal(data.Address);
        QString port = QString::number(data.Port);
        const int type = static_cast<int>(data.LoginType);
        if (type == 2 || type == 3)
        {
            (type == 3 ? m_pForm->m_pRadioBtnQYDDNS : m_pForm->m_pRadioBtnIPServer)->setChecked(true);
            DomainStateChanged(2);
            m_pForm->m_pCheckDNS->setChecked(true);
            address = FromLocal(data.IPServerAddr);
            port = QString::number(data.ServerPort);
        }
        else
        {
            DomainStateChanged(0);
            m_pForm->m_pCheckDNS->setChecked(false);
        }
        m_pForm->m_pNickNameLEdit->setText(FromLocal(data.Name));
        m_pForm->m_pIpLEdit->setText(address);
        m_pForm->m_pPortLEdit->setText(port);
        m_pForm->m_pUserNameLEdit->setText(FromLocal(data.UserName));
        m_pForm->m_pPasswordLEdit->clear();
        m_pForm->m_pPasswordLEdit->setPlaceholderText(tr("Unchanged"));
        m_pForm->m_pDSLEdit->setText(FromLocal(data.IDForLoginIPServer));
        m_pForm->m_pDSLEdit->setCursorPosition(0);
        qDizid::FillIdentityRows(*m_pForm, FromLocal(data.Identifier),
                                 QString::fromLatin1(m_hDevice->GetFingerprint().c_str()));
        // A log-in refused because another device answers: the user may take that one in its place.
        qDizid::ShowAcceptReplaced(*m_pForm, m_hDevice->RefusedIdentity());
        m_storedForm = qDizid::ReadDeviceForm(*m_pForm);
    }
    catch (const Dizid::CHandleException&)
    {
    }
}

void CAddDvrDialog::DomainStateChanged(int state)
{
    if (!m_hDevice.Empty())
        qDizid::ShowIdentityRows(*m_pForm, true);
    m_pForm->m_pPortLEdit->clear();
    m_pForm->m_pIpLEdit->clear();
    const bool privateDomain = state == 2;
    for (QWidget* widget :
         {static_cast<QWidget*>(m_pForm->m_pProTypeLabel),
          static_cast<QWidget*>(m_pForm->m_pRadioBtnIPServer),
          static_cast<QWidget*>(m_pForm->m_pRadioBtnQYDDNS), static_cast<QWidget*>(m_pForm->m_pLabelDevName),
          static_cast<QWidget*>(m_pForm->m_pDSLEdit)})
        widget->setVisible(privateDomain);
    m_pForm->labelPort->setVisible(!privateDomain);
    m_pForm->m_pPortLEdit->setVisible(!privateDomain);
    if (privateDomain)
    {
        m_pForm->labelIP_DNS->setText(tr("Server Address:"));
        if (m_pForm->m_pRadioBtnIPServer->isChecked())
        {
            m_pForm->m_pLabelDevName->setText(tr("Device ID:"));
            m_pForm->m_pDSLEdit->setPlaceholderText(tr("Device Name / Serial No."));
        }
        else
        {
            m_pForm->m_pLabelDevName->setText(tr("Device Domain Name:"));
            m_pForm->m_pIpLEdit->setText(DdnsServerHost());
            m_pForm->m_pDSLEdit->setPlaceholderText(QString());
        }
    }
    else
    {
        m_pForm->labelIP_DNS->setText(tr("Address:"));
        m_pForm->labelPort->setText(tr("Port:"));
        m_pForm->m_pPortLEdit->setText(QStringLiteral("8000"));
    }
    m_pForm->m_pNickNameLEdit->setFocus();
}

void CAddDvrDialog::OnPrivateDomainChanged(bool)
{
    DomainStateChanged(2);
}

bool CAddDvrDialog::IsImportToGroup() const
{
    return m_pForm->m_pImportCheck->isChecked();
}

qDizid::tagDeviceForm CAddDvrDialog::ReadForm() const
{
    return qDizid::ReadDeviceForm(*m_pForm);
}

bool CAddDvrDialog::CheckForm(const qDizid::tagDeviceForm& form, bool modifying)
{
    uint32_t ownLSH = Dizid::INVALID_LSH;
    std::string ownName;
    if (modifying)
    {
        try
        {
            ownLSH = m_hDevice->GetLSH();
            ownName = m_hDevice->GetName();
        }
        catch (const Dizid::CHandleException&)
        {
            return false;
        }
    }
    qDizid::tagDeviceFormRules rules;
    rules.kind = qDizid::EFormKind::Device;
    rules.nameTaken = [&](const QString& name)
    { return Local(name) != ownName && !Devices().FindDevice(Local(name)).Empty(); };
    rules.addressTaken = [&](const QString& address, uint16_t port)
    {
        Dizid::CHandle<Dizid::CDevice> other = Devices().FindDevice(Local(address), port);
        try
        {
            return !other.Empty() && other->GetLSH() != ownLSH;
        }
        catch (const Dizid::CHandleException&)
        {
            return false;
        }
    };
    return PassesCheck(form, rules, modifying);
}

Dizid::CHandle<Dizid::CDevice> CAddDvrDialog::CreateDevice(const qDizid::tagDeviceForm& form) const
{
    const std::string password = form.password.toStdString();
    if (form.privateDomain)
        return Devices().CreateDeviceByPrivateDomain(
            Local(form.nickName), Local(form.userName), password, Local(form.address),
            form.ipServer ? kIpServerPort : kDdnsPort, Local(form.deviceId),
            Dizid::LoginType::Type(form.ipServer ? 2 : 3), std::string());
    if (IsAddress(form.address))
        return Devices().CreateDeviceByIP(Local(form.nickName), Local(form.address), form.port,
                                          Local(form.userName), password, std::string());
    return Devices().CreateDeviceByCommonDomain(Local(form.nickName), Local(form.address), form.port,
                                                Local(form.userName), password, std::string());
}

void CAddDvrDialog::OnAddDVR()
{
    const qDizid::tagDeviceForm form = ReadForm();
    if (!CheckForm(form, false))
        return;
    Dizid::CHandle<Dizid::CDevice> device = CreateDevice(form);
    if (device.Empty())
    {
        const uint64_t code = Devices().GetLastErrorCode();
        reject();
        CDeviceNotices::Error(static_cast<unsigned>(code >> 32), static_cast<unsigned>(code & 0xFFFFFFFFu),
                              QString(), QString(), parentWidget());
        return;
    }
    if (!qDizid::LogInTypedTarget(
            this, tr("Logging in..."), form.nickName,
            [device] { return qDizid::LoginNewDevice(device, std::string()); }, NotLoggedInText()))
        return;
    try
    {
        m_uDeviceLsh = device->GetLSH();
        qDizid::ArmDevice(device);
        // Kept because it did not answer: logged in as soon as it does, whatever it proves to be.
        if (!device->IsOnline() && !device->AccountRefused())
            CKeptDeviceLogin::Instance().Follow(device);
        Dizid::CSingleton<CTemporaryMgr>::Instance()->SetValue(QStringLiteral("Device/UserName"),
                                                               form.userName);
        if (DeviceModel* model = SharedDeviceModel())
            model->AddDevice(device);
    }
    catch (const Dizid::CHandleException&)
    {
        return;
    }
    accept();
}

bool CAddDvrDialog::RefuseModifyInUse()
{
    uint32_t lsh = 0;
    try
    {
        lsh = m_hDevice->GetLSH();
    }
    catch (const Dizid::CHandleException&)
    {
        return true;
    }
    if (Dizid::CSingleton<Dizid::CWorkStateMgr>::Instance()->IsDeviceWork(lsh))
    {
        CDeviceNotices::Tell(tr("There is some channel at preview or recording in this device, please stop "
                                "it before proceeding!"),
                             this);
        return true;
    }
    if (IsDeviceBroadcast(lsh))
    {
        CDeviceNotices::Tell(tr("The device is proceeding voice talk broadcast, please stop first."), this);
        return true;
    }
    return false;
}

bool CAddDvrDialog::ModifyDevice(const qDizid::tagDeviceForm& form, const std::string& password)
{
    if (form.privateDomain)
        return m_hDevice->ModifyInPrivateDomainMode(
            Local(form.nickName), Local(form.userName), password, Local(form.address),
            form.ipServer ? kIpServerPort : kDdnsPort, Local(form.deviceId),
            Dizid::LoginType::Type(form.ipServer ? 2 : 3), std::string());
    if (IsAddress(form.address))
        return m_hDevice->ModifyInIPMode(Local(form.nickName), Local(form.address), form.port,
                                         Local(form.userName), password, std::string());
    return m_hDevice->ModifyInCommonDomainMode(Local(form.nickName), Local(form.address), form.port,
                                               Local(form.userName), password, std::string());
}

// Checked first; the device is logged out only for the change itself and logged in again whether
// the change was taken or not.
void CAddDvrDialog::OnModifyDVR()
{
    if (RefuseModifyInUse())
        return;
    const qDizid::tagDeviceForm form = ReadForm();
    if (!CheckForm(form, true))
        return;
    const bool acceptReplaced =
        m_pForm->m_pAcceptReplacedCheck->isVisible() && m_pForm->m_pAcceptReplacedCheck->isChecked();
    const auto outcome = qDizid::RunConnectionChange<Dizid::CDevice>(
        this, tr("Modifying..."), m_hDevice, form,
        [this, &form, acceptReplaced](const std::string& password)
        { return ModifyDevice(form, password) && (!acceptReplaced || m_hDevice->AcceptReplacement()); },
        tr("Modify device failed!"));
    if (!outcome)
        return;
    const unsigned number = static_cast<unsigned>(outcome->loginError & 0xFFFFFFFFu);
    if (!outcome->online &&
        (number == Dizid::CDevice::ErrNotEncoder || number == Dizid::CDevice::ErrSerialExists ||
         number == Dizid::CDevice::ErrIdentityChanged))
        CDeviceNotices::TellError(static_cast<unsigned>(outcome->loginError >> 32), number, form.nickName,
                                  QString(), this);
    DeviceModel* model = SharedDeviceModel();
    if (model == nullptr || !model->ModifyDevice(m_hDevice))
    {
        reject();
        return;
    }
    try
    {
        m_uDeviceLsh = m_hDevice->GetLSH();
    }
    catch (const Dizid::CHandleException&)
    {
        return;
    }
    Dizid::CSingleton<CTemporaryMgr>::Instance()->SetValue(QStringLiteral("Device/UserName"), form.userName);
    accept();
}

void CAddDvrDialog::OnPdiscSearch()
{
    PickDiscovered(QtPdisc::FilterEncoder, QString(), m_hDevice.Empty());
}

void CAddDvrDialog::SetBatchMode()
{
    qDizid::HideForBatch(*m_pForm);
    m_pForm->m_pImportCheck->setVisible(m_hDevice.Empty());
    SetShowLeftBtn(false);
    setFixedSize(320, 200);
    m_bBatch = true;
    ConnectConfirm([this] { OnBatchAddDVR(); });
}

void CAddDvrDialog::OnBatchAddDVR()
{
    QString userName;
    QString password;
    if (!qDizid::ReadBatchCredentials(*m_pForm, qDizid::EFormKind::Device, userName, password))
        return;
    accept();
    qDizid::RunBatchAdd(this, parentWidget(), m_listBatch, userName, password, CAddDeviceThread::KindDevice,
                        IsImportToGroup());
}
