#include "ui/devices/AddNvrDialog.h"

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/Public/Singleton.h"
#include "ui/devices/AddDeviceThread.h"
#include "ui/devices/BatchAddRun.h"
#include "ui/devices/DeviceFormWidgets.h"
#include "ui/devices/DeviceNotices.h"
#include "ui/devices/DialogRuns.h"
#include "ui/devices/KeptDeviceLogin.h"
#include "ui/devices/logic/DeviceAddSteps.h"
#include "ui/models/ModelManager.h"
#include "ui/models/lists/NVRModel.h"
#include "ui/pdisc/QtPdisc/QtPdisc.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/dialogs/remembered/TemporaryMgr.h"
#include "ui/widgets/views/input/AddressCheck.h"
#include "ui_AddDVRWidget.h"

using qDizid::CDeviceNotices;

namespace
{
Dizid::CNVRMgr& NVRs()
{
    return *Dizid::CSingleton<Dizid::CNVRMgr>::Instance();
}

NVRModel* SharedNVRModel()
{
    return Dizid::CSingleton<CModelManager>::Instance()->GetModelAs<NVRModel>(CModelManager::NVRModelId);
}

void ReportLoginRefusal(const QString& name, uint64_t code, QWidget* parent)
{
    const unsigned number = static_cast<unsigned>(code & 0xFFFFFFFFu);
    if (number == Dizid::CNVR::ErrNotNVR || number == Dizid::CNVR::ErrSerialExists ||
        number == Dizid::CNVR::ErrIdentityChanged)
        CDeviceNotices::TellError(static_cast<unsigned>(code >> 32), number, name, QString(), parent);
}
} // namespace

CAddNvrDialog::CAddNvrDialog(const Dizid::CHandle<Dizid::CNVR>& nvr, QWidget* parent)
    : CAddDeviceDialogBase(parent), m_hNVR(nvr)
{
    m_pForm->m_pImportCheck->hide();
    m_pForm->m_pProTypeLabel->hide();
    m_pForm->m_pRadioBtnIPServer->hide();
    m_pForm->m_pRadioBtnQYDDNS->hide();
    qDizid::ShowRememberedUserName(
        *m_pForm,
        Dizid::CSingleton<CTemporaryMgr>::Instance()->GetValue(QStringLiteral("NVR/UserName")).toString());
    if (m_hNVR.Empty())
    {
        qDizid::ShowIdentityRows(*m_pForm, false);
        DomainStateChanged(0);
        ConnectConfirm([this] { OnAddNVR(); });
        m_pForm->m_pCheckDNS->setChecked(false);
    }
    else
    {
        FillFromNVR();
        ConnectConfirm([this] { OnModifyNVR(); });
    }
    connect(m_pForm->m_pCheckDNS, &QCheckBox::stateChanged, this, &CAddNvrDialog::DomainStateChanged);
    connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CAddNvrDialog::PdiscSearch);
    m_pForm->m_pNickNameLEdit->setFocus();
    setFixedSize(355, m_hNVR.Empty() ? 355 : 405);
}

void CAddNvrDialog::FillFromNVR()
{
    try
    {
        const Dizid::tagNVRData data = m_hNVR->GetData();
        const bool ipServer = static_cast<int>(data.LoginType) == 2;
        DomainStateChanged(ipServer ? 2 : 0);
        m_pForm->m_pCheckDNS->setChecked(ipServer);
        m_pForm->m_pIpLEdit->setText(FromLocal(ipServer ? data.IPServerAddr : data.Address));
        m_pForm->m_pDSLEdit->setText(FromLocal(data.IDForLoginIPServer));
        m_pForm->m_pDSLEdit->setCursorPosition(0);
        m_pForm->m_pNickNameLEdit->setText(FromLocal(data.Name));
        m_pForm->m_pPortLEdit->setText(QString::number(data.Port));
        m_pForm->m_pUserNameLEdit->setText(FromLocal(data.UserName));
        m_pForm->m_pPasswordLEdit->setPlaceholderText(tr("Unchanged"));
        qDizid::FillIdentityRows(*m_pForm, FromLocal(data.Identifier),
                                 QString::fromLatin1(m_hNVR->GetFingerprint().c_str()));
        // A log-in refused because another NVR answers: the user may take that one in its place.
        qDizid::ShowAcceptReplaced(*m_pForm, m_hNVR->RefusedIdentity());
        m_storedForm = qDizid::ReadDeviceForm(*m_pForm);
    }
    catch (const Dizid::CHandleException&)
    {
    }
}

void CAddNvrDialog::DomainStateChanged(int state)
{
    const bool ipServer = state == 2;
    m_pForm->labelIP_DNS->setText(ipServer ? tr("DNS Address:") : tr("Address:"));
    m_pForm->m_pLabelDevName->setVisible(ipServer);
    m_pForm->m_pDSLEdit->setVisible(ipServer);
    m_pForm->m_pIpLEdit->clear();
    m_pForm->m_pPortLEdit->setText(QStringLiteral("8000"));
}

bool CAddNvrDialog::CheckForm(const qDizid::tagDeviceForm& form, bool modifying)
{
    uint32_t ownLSH = Dizid::INVALID_LSH;
    std::string ownName;
    try
    {
        if (modifying)
        {
            ownLSH = m_hNVR->GetData().LSH;
            ownName = m_hNVR->GetData().Name;
        }
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
    qDizid::tagDeviceFormRules rules;
    rules.kind = qDizid::EFormKind::NVR;
    rules.nameTaken = [&](const QString& name)
    { return Local(name) != ownName && !NVRs().FindNVR(Local(name)).Empty(); };
    rules.addressTaken = [&](const QString& address, uint16_t port)
    {
        Dizid::CHandle<Dizid::CNVR> other = NVRs().FindNVR(Local(address), port);
        try
        {
            return !other.Empty() && other->GetData().LSH != ownLSH;
        }
        catch (const Dizid::CHandleException&)
        {
            return false;
        }
    };
    return PassesCheck(form, rules, modifying, !modifying);
}

// An IPv6 address is stored as a domain name.
Dizid::CHandle<Dizid::CNVR> CAddNvrDialog::CreateNVR(const qDizid::tagDeviceForm& form) const
{
    const std::string password = form.password.toStdString();
    if (form.privateDomain)
        return NVRs().CreateNVRByPrivateDomain(Local(form.nickName), form.port, Local(form.userName),
                                               password, Local(form.address), Local(form.deviceId));
    if (qDizid::ParseIp4(form.address))
        return NVRs().CreateNVRByIP(Local(form.nickName), Local(form.address), form.port,
                                    Local(form.userName), password);
    return NVRs().CreateNVRByCommonDomain(Local(form.nickName), Local(form.address), form.port,
                                          Local(form.userName), password);
}

void CAddNvrDialog::OnAddNVR()
{
    const qDizid::tagDeviceForm form = qDizid::ReadDeviceForm(*m_pForm);
    if (!CheckForm(form, false))
        return;
    Dizid::CHandle<Dizid::CNVR> nvr = CreateNVR(form);
    if (nvr.Empty())
    {
        CDeviceNotices::Tell(form.nickName + QLatin1Char(' ') + tr("Add NVR failed!"), this);
        return;
    }
    if (!qDizid::LogInTypedTarget(
            this, tr("Logging in..."), form.nickName,
            [nvr] { return qDizid::LoginNewNVR(nvr, std::string()); }, NotLoggedInText()))
        return;
    if (NVRModel* model = SharedNVRModel())
        model->AddNVR(nvr);
    qDizid::ArmNVR(nvr);
    // Kept because it did not answer: logged in as soon as it does.
    if (!nvr->IsOnline() && !nvr->AccountRefused())
        CKeptDeviceLogin::Instance().Follow(nvr);
    Dizid::CSingleton<CTemporaryMgr>::Instance()->SetValue(QStringLiteral("NVR/UserName"), form.userName);
    qDizid::WriteDeviceLog(Dizid::OpLog::AddNVR, Dizid::INVALID_LSH, tr("Add NVR"));
    accept();
}

bool CAddNvrDialog::ModifyNVR(const qDizid::tagDeviceForm& form, const std::string& password)
{
    if (form.privateDomain)
        return m_hNVR->ModifyInPrivateDomainMode(Local(form.nickName), form.port, Local(form.userName),
                                                 password, Local(form.address), Local(form.deviceId));
    if (qDizid::ParseIp4(form.address))
        return m_hNVR->ModifyInIPMode(Local(form.nickName), Local(form.address), form.port,
                                      Local(form.userName), password);
    return m_hNVR->ModifyInCommonDomainMode(Local(form.nickName), Local(form.address), form.port,
                                            Local(form.userName), password);
}

void CAddNvrDialog::OnModifyNVR()
{
    const qDizid::tagDeviceForm form = qDizid::ReadDeviceForm(*m_pForm);
    if (!CheckForm(form, true))
        return;
    const bool acceptReplaced =
        m_pForm->m_pAcceptReplacedCheck->isVisible() && m_pForm->m_pAcceptReplacedCheck->isChecked();
    const auto outcome = qDizid::RunConnectionChange<Dizid::CNVR>(
        this, tr("Modifying..."), m_hNVR, form,
        [this, &form, acceptReplaced](const std::string& password)
        { return ModifyNVR(form, password) && (!acceptReplaced || m_hNVR->AcceptReplacement()); },
        tr("Modify NVR failed!"));
    if (!outcome)
        return;
    if (!outcome->online)
        ReportLoginRefusal(form.nickName, outcome->loginError, this);
    NVRModel* model = SharedNVRModel();
    if (model == nullptr || !model->ModifyNVR(m_hNVR))
    {
        reject();
        return;
    }
    Dizid::CSingleton<CTemporaryMgr>::Instance()->SetValue(QStringLiteral("NVR/UserName"), form.userName);
    accept();
}

void CAddNvrDialog::PdiscSearch()
{
    PickDiscovered(QtPdisc::FilterNvr, QStringLiteral("8000"), m_hNVR.Empty());
}

void CAddNvrDialog::SetBatchMode()
{
    qDizid::HideForBatch(*m_pForm);
    SetShowLeftBtn(false);
    setFixedSize(320, 200);
    m_bBatch = true;
    ConnectConfirm([this] { OnBatchAddNVR(); });
}

void CAddNvrDialog::OnBatchAddNVR()
{
    QString userName;
    QString password;
    if (!qDizid::ReadBatchCredentials(*m_pForm, qDizid::EFormKind::NVR, userName, password))
        return;
    accept();
    qDizid::RunBatchAdd(this, parentWidget(), m_listBatch, userName, password, CAddDeviceThread::KindNVR,
                        false);
}
