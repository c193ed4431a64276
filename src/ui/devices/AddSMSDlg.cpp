#include "ui/devices/AddSMSDlg.h"

#include "module/InfoMgr/SMSMgr/SMS/SMSMgr.h"
#include "module/Public/Singleton.h"
#include "ui/devices/DeviceNotices.h"
#include "ui/devices/SMSManage.h"
#include "ui/devices/SMSModel.h"
#include "ui/devices/logic/DeviceFormCheck.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/views/input/AddressCheck.h"
#include "ui/widgets/views/input/IntValidator.h"
#include "ui/widgets/views/input/RegExpValidator.h"
#include "ui_AddSMSDlg.h"

#include <QKeyEvent>

using qDizid::CDeviceNotices;

namespace
{
constexpr uint16_t kLowestPort = 554;

std::string Local(const QString& text)
{
    return qDizid::ConvertFromUnicodeQString(text, false);
}

Dizid::CSMSMgr& Servers()
{
    return *Dizid::CSingleton<Dizid::CSMSMgr>::Instance();
}

void ShowError(uint64_t code, const QString& text1, const QString& text2, QWidget* parent)
{
    CDeviceNotices::Error(static_cast<unsigned>(code >> 32), static_cast<unsigned>(code & 0xFFFFFFFFu), text1,
                          text2, parent);
}
} // namespace

CAddSMSDlg::CAddSMSDlg(const Dizid::CHandle<Dizid::CSMS>& server, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_pForm(new DizidUiForMac::Ui_AddSMSDlgUi),
      m_hServer(server)
{
    m_pForm->setupUi(GetSetUpUiWidget());
    setFixedSize(345, 345);
    SetShowCloseBtn(true);
    m_pForm->m_pNickLEdit->setValidator(new CRegExpValidator(32, this));
    m_pForm->m_pIpLEdit->setValidator(new CRegExpValidator(15, this));
    m_pForm->m_pPortLEdit->setMaxLength(5);
    m_pForm->m_pPortLEdit->setValidator(new CIntValidator(0, 65535, this));
    m_pForm->m_pPortLEdit->setToolTip(tr("Port No. ranges from 554 to 65535."));
    m_pForm->m_pPlainCheck->setToolTip(tr(
        "For a server without TLS: streams go over plain RTSP, where the device password travels in clear."));
    SetOKBtnBehavior(false);
    if (m_hServer.Empty())
        connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CAddSMSDlg::OnAddSMS);
    else
    {
        try
        {
            const Dizid::tagSMSData data = m_hServer->GetData();
            m_pForm->m_pNickLEdit->setText(qDizid::ConvertToUnicode(data.Name, false));
            m_pForm->m_pIpLEdit->setText(qDizid::ConvertToUnicode(data.Address, false));
            m_pForm->m_pPortLEdit->setText(QString::number(data.Port));
            m_pForm->m_pPlainCheck->setChecked(data.PlainRtsp != 0);
            m_pForm->m_pSecurityLabel->setText(SMSModel::SecurityText(data, m_hServer->GetLinkState(), true));
        }
        catch (const Dizid::CHandleException&)
        {
        }
        connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CAddSMSDlg::OnModifySMS);
    }
    m_pForm->m_pNickLEdit->setFocus();
}

CAddSMSDlg::~CAddSMSDlg()
{
    delete m_pForm;
}

CAddSMSDlg::tagTyped CAddSMSDlg::Read() const
{
    return {m_pForm->m_pNickLEdit->text().trimmed(), m_pForm->m_pIpLEdit->text().trimmed(),
            qDizid::FormPort(m_pForm->m_pPortLEdit->text())};
}

bool CAddSMSDlg::Refuse(QWidget* field, const QString& text)
{
    CDeviceNotices::FieldTip(field, text);
    return false;
}

void CAddSMSDlg::OnAddSMS()
{
    const tagTyped typed = Read();
    const bool valid =
        (!typed.name.isEmpty() || Refuse(m_pForm->m_pNickLEdit, tr("Nick name cannot be empty."))) &&
        (Servers().FindSMSByName(Local(typed.name)).Empty() ||
         Refuse(m_pForm->m_pNickLEdit, tr("This nick name already exists."))) &&
        (!typed.address.isEmpty() || Refuse(m_pForm->m_pIpLEdit, tr("IP cannot be empty."))) &&
        (qDizid::ParseIp4(typed.address) || Refuse(m_pForm->m_pIpLEdit, tr("IP Address is not correct."))) &&
        (Servers().FindSMSByIp(Local(typed.address)).Empty() ||
         Refuse(m_pForm->m_pIpLEdit, tr("This IP already exists."))) &&
        (typed.port >= kLowestPort ||
         Refuse(m_pForm->m_pPortLEdit, tr("Port No. ranges from 554 to 65535.")));
    if (!valid)
        return;
    const Dizid::CHandle<Dizid::CSMS> server =
        Servers().CreateSMS(Local(typed.name), Local(typed.address), typed.port);
    if (server.Empty())
    {
        CDeviceNotices::WithEvent(typed.name + QLatin1Char(' ') + tr("Add stream media server failed!"),
                                  parentWidget());
        return;
    }
    Secure(server, typed);
    CSMSManage::SharedModel()->AddSMS(server);
    accept();
}

void CAddSMSDlg::Secure(const Dizid::CHandle<Dizid::CSMS>& server, const tagTyped& typed)
{
    const std::string address = Local(typed.address);
    std::string fingerprint;
    const auto state = CBusyCall::Call<Dizid::CSMS::LinkState>(
        this, tr("Reading the server's certificate..."),
        [&] { return Dizid::CSMS::ReadCertificate(address, typed.port, fingerprint); });
    try
    {
        Dizid::CSMS::LinkState found = state.value_or(Dizid::CSMS::LinkUnreachable);
        const std::string pinned = Dizid::GetText(server->GetData().CertFingerprint);
        if (found == Dizid::CSMS::LinkUnreachable && !pinned.empty())
        {
            // Not reached now: the pin it has stays (dropping it would open the way to plain RTSP).
            fingerprint = pinned;
            found = Dizid::CSMS::LinkTls;
        }
        server->SetSecurity(fingerprint, m_pForm->m_pPlainCheck->isChecked(), found);
    }
    catch (const Dizid::CHandleException&)
    {
    }
}

void CAddSMSDlg::OnModifySMS()
{
    Dizid::tagSMSData old;
    try
    {
        old = m_hServer->GetData();
    }
    catch (const Dizid::CHandleException&)
    {
        reject();
        return;
    }
    const tagTyped typed = Read();
    const QString oldName = qDizid::ConvertToUnicode(old.Name, false);
    const bool addressChanged = typed.address != qDizid::ConvertToUnicode(old.Address, false);
    const bool valid =
        (!typed.name.isEmpty() || Refuse(m_pForm->m_pNickLEdit, tr("Name cannot be empty."))) &&
        (typed.name == oldName || Servers().FindSMSByName(Local(typed.name)).Empty() ||
         Refuse(m_pForm->m_pNickLEdit, tr("This name already exists."))) &&
        (!typed.address.isEmpty() || Refuse(m_pForm->m_pIpLEdit, tr("IP cannot be empty."))) &&
        (!addressChanged || qDizid::ParseIp4(typed.address) ||
         Refuse(m_pForm->m_pIpLEdit, tr("IP Address is not correct."))) &&
        (!addressChanged || Servers().FindSMSByIp(Local(typed.address)).Empty() ||
         Refuse(m_pForm->m_pIpLEdit, tr("This IP already exists."))) &&
        (typed.port >= kLowestPort ||
         Refuse(m_pForm->m_pPortLEdit, tr("Port No. ranges from 554 to 65535.")));
    if (!valid)
        return;
    try
    {
        bool changed = m_hServer->SetName(Local(typed.name));
        if (changed && !m_hServer->SetAddrAndPort(Local(typed.address), typed.port))
        {
            const uint64_t code = m_hServer->GetLastErrorCode();
            m_hServer->SetName(old.Name);
            ShowError(code, oldName, tr("Modify stream media server failed!"), parentWidget());
            return;
        }
        if (!changed)
        {
            ShowError(m_hServer->GetLastErrorCode(), oldName, tr("Modify stream media server failed!"),
                      parentWidget());
            return;
        }
    }
    catch (const Dizid::CHandleException&)
    {
        reject();
        return;
    }
    Secure(m_hServer, typed);
    if (!CSMSManage::SharedModel()->ModifySMS(m_hServer))
    {
        reject();
        return;
    }
    accept();
}

void CAddSMSDlg::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select)
    {
        m_hServer.Empty() ? OnAddSMS() : OnModifySMS();
        return;
    }
    CBaseDialog::keyPressEvent(event);
}
