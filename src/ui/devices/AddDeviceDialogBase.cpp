#include "ui/devices/AddDeviceDialogBase.h"

#include "module/InfoMgr/DataProcess/DataField.h"
#include "ui/devices/DeviceFormWidgets.h"
#include "ui/devices/DeviceNotices.h"
#include "ui/pdisc/QtPdisc/QtPdisc.h"
#include "ui/widgets/base/Helper.h"
#include "ui_AddDVRWidget.h"

#include <QKeyEvent>

CAddDeviceDialogBase::CAddDeviceDialogBase(QWidget* parent)
    : CBaseDialog(parent, true, true, true, true, true), m_pForm(new DizidUiForMac::Ui_AddDVRWidgetClass)
{
    m_pForm->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetOKBtnBehavior(false);
    qDizid::SetFormLimits(*m_pForm, this);
}

CAddDeviceDialogBase::~CAddDeviceDialogBase()
{
    delete m_pForm;
}

void CAddDeviceDialogBase::ShowIPAndPort(const QString& address, const QString& port)
{
    m_pForm->m_pIpLEdit->setText(address);
    m_pForm->m_pPortLEdit->setText(port);
}

void CAddDeviceDialogBase::ConnectConfirm(std::function<void()> confirm)
{
    m_confirm = std::move(confirm);
    disconnect(this, &CBaseDialog::ClickedOKBtnSig, nullptr, nullptr);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, [this] { m_confirm(); });
}

void CAddDeviceDialogBase::keyPressEvent(QKeyEvent* event)
{
    if (qDizid::IsConfirmKey(*event) && m_confirm)
    {
        m_confirm();
        return;
    }
    CBaseDialog::keyPressEvent(event);
}

void CAddDeviceDialogBase::PickDiscovered(int filter, const QString& defaultPort, bool adding)
{
    QtPdisc discovery(static_cast<QtPdisc::Filter>(filter), this);
    discovery.SetTitle(tr("Online Device"));
    if (discovery.exec() != QDialog::Accepted)
        return;
    const QList<UiPDISC_DEVICE_INFO>& picked = discovery.m_selectedDevList;
    if (picked.size() == 1)
        qDizid::ShowPickedDevice(*m_pForm, picked.first(), defaultPort);
    else if (picked.size() > 1 && adding)
    {
        SetBatchMode();
        m_listBatch = picked;
    }
}

bool CAddDeviceDialogBase::PassesCheck(const qDizid::tagDeviceForm& form, qDizid::tagDeviceFormRules rules,
                                       bool modifying, bool focusRefusedPort)
{
    if (modifying)
        rules.stored = m_storedForm;
    const qDizid::tagFormRefusal refusal = qDizid::CheckDeviceForm(form, rules);
    if (refusal.field == qDizid::EFormField::None)
        return true;
    qDizid::CDeviceNotices::FieldTip(qDizid::FormFieldWidget(*m_pForm, refusal.field), refusal.message,
                                     focusRefusedPort || refusal.field != qDizid::EFormField::Port);
    return false;
}

std::string CAddDeviceDialogBase::Local(const QString& text)
{
    return qDizid::ConvertFromUnicodeQString(text, false);
}

QString CAddDeviceDialogBase::NotLoggedInText()
{
    return tr("was added but could not be logged in. It is listed as offline and is logged in once it "
              "answers to these settings.");
}

QString CAddDeviceDialogBase::FromLocal(const char* text)
{
    return qDizid::ConvertToUnicode(text, false);
}
