#include "ui/devices/DeviceFormWidgets.h"

#include "ui/devices/DeviceNotices.h"

#include "ui/widgets/views/input/IntValidator.h"
#include "ui/widgets/views/input/RegExpValidator.h"
#include "ui_AddDVRWidget.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace
{
// Selects a remembered value whenever the field takes the focus, until the operator changes it:
// a click would otherwise put the cursor after it and typing would add to it.
class CSelectRemembered : public QObject
{
public:
    explicit CSelectRemembered(QLineEdit* edit) : QObject(edit), m_remembered(edit->text()) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit != nullptr && event->type() == QEvent::FocusIn && edit->text() == m_remembered)
        {
            // After the click that gave the focus: the click itself clears a selection.
            QPointer<QLineEdit> guarded(edit);
            QTimer::singleShot(0, edit,
                               [guarded, this]
                               {
                                   if (guarded != nullptr && guarded->text() == m_remembered)
                                       guarded->selectAll();
                               });
        }
        return false;
    }

private:
    QString m_remembered;
};
} // namespace

namespace qDizid
{
void ShowRememberedUserName(DizidUiForMac::Ui_AddDVRWidgetClass& form, const QString& userName)
{
    QLineEdit* edit = form.m_pUserNameLEdit;
    edit->setText(userName);
    if (userName.isEmpty())
        return;
    edit->selectAll();
    edit->installEventFilter(new CSelectRemembered(edit));
}

QWidget* FormFieldWidget(DizidUiForMac::Ui_AddDVRWidgetClass& form, EFormField field)
{
    switch (field)
    {
    case EFormField::NickName:
        return form.m_pNickNameLEdit;
    case EFormField::Address:
        return form.m_pIpLEdit;
    case EFormField::DeviceId:
        return form.m_pDSLEdit;
    case EFormField::UserName:
        return form.m_pUserNameLEdit;
    case EFormField::Password:
        return form.m_pPasswordLEdit;
    default:
        return form.m_pPortLEdit;
    }
}

void HideForBatch(DizidUiForMac::Ui_AddDVRWidgetClass& form)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{
             form.label_2, form.labelIP_DNS, form.labelPort, form.m_pLabelDevName, form.m_pCheckDNS,
             form.m_pNickNameLEdit, form.m_pIpLEdit, form.m_pPortLEdit, form.m_pDSLEdit, form.m_pProTypeLabel,
             form.m_pRadioBtnIPServer, form.m_pRadioBtnQYDDNS})
        widget->hide();
    ShowIdentityRows(form, false);
    form.m_pUserNameLEdit->setFocus();
}

void ShowIdentityRows(DizidUiForMac::Ui_AddDVRWidgetClass& form, bool shown)
{
    for (QWidget* widget :
         std::initializer_list<QWidget*>{form.m_pDevSerialLabel, form.m_pDevSerialLEdit,
                                         form.m_pDevCertificateLabel, form.m_pDevCertificateText})
        widget->setVisible(shown);
}

void ShowAcceptReplaced(DizidUiForMac::Ui_AddDVRWidgetClass& form,
                        const Dizid::CIdentityPin::tagAnswered& answered)
{
    form.m_pAcceptReplacedCheck->setText(
        answered.fingerprint.empty()
            ? QCoreApplication::translate("CAddDvrDialog", "Accept the replaced device (serial No. %1)")
                  .arg(QString::fromLocal8Bit(answered.serial.c_str()))
            : QCoreApplication::translate("CAddDvrDialog", "Accept the replaced device (certificate %1)")
                  .arg(QString::fromLatin1(answered.fingerprint.c_str())));
    form.m_pAcceptReplacedCheck->setVisible(answered.refused);
}

void FillIdentityRows(DizidUiForMac::Ui_AddDVRWidgetClass& form, const QString& serial,
                      const QString& fingerprint)
{
    form.m_pDevSerialLEdit->setText(serial);
    form.m_pDevSerialLEdit->setCursorPosition(0);
    // Lines of 11 bytes: the whole fingerprint fits the dialog's width, to be compared with what
    // the device tells.
    QString shown = fingerprint;
    for (int at = 32; at < shown.size(); at += 33)
    {
        if (shown.at(at) == QLatin1Char(':'))
            shown[at] = QLatin1Char('\n');
    }
    form.m_pDevCertificateText->setText(shown);
}

void SetFormLimits(DizidUiForMac::Ui_AddDVRWidgetClass& form, QObject* owner)
{
    form.m_pPortLEdit->setMaxLength(5);
    form.m_pPortLEdit->setValidator(new CIntValidator(1, 65535, owner));
    form.m_pPortLEdit->setToolTip(
        QCoreApplication::translate("CAddDvrDialog", "Port No. ranges from 2000 to 65535."));
    form.m_pNickNameLEdit->setValidator(new CRegExpValidator(32, owner));
    form.m_pIpLEdit->setValidator(new CRegExpValidator(64, owner));
    form.m_pDSLEdit->setValidator(new CRegExpValidator(255, owner));
    form.m_pUserNameLEdit->setValidator(new CRegExpValidator(32, owner));
}

tagDeviceForm ReadDeviceForm(DizidUiForMac::Ui_AddDVRWidgetClass& form)
{
    tagDeviceForm typed;
    typed.privateDomain = form.m_pCheckDNS->isChecked();
    typed.ipServer = form.m_pRadioBtnIPServer->isChecked();
    typed.nickName = form.m_pNickNameLEdit->text().trimmed();
    typed.address = form.m_pIpLEdit->text().trimmed();
    typed.deviceId = form.m_pDSLEdit->text().trimmed();
    typed.userName = form.m_pUserNameLEdit->text().trimmed();
    typed.password = form.m_pPasswordLEdit->text();
    typed.port = FormPort(form.m_pPortLEdit->text());
    return typed;
}

bool ReadBatchCredentials(DizidUiForMac::Ui_AddDVRWidgetClass& form, EFormKind kind, QString& userName,
                          QString& password)
{
    userName = form.m_pUserNameLEdit->text().trimmed();
    password = form.m_pPasswordLEdit->text();
    const tagFormRefusal refusal = CheckBatchCredentials(userName, password, kind);
    if (refusal.field == EFormField::None)
        return true;
    CDeviceNotices::FieldTip(FormFieldWidget(form, refusal.field), refusal.message);
    return false;
}

void ShowPickedDevice(DizidUiForMac::Ui_AddDVRWidgetClass& form, const UiPDISC_DEVICE_INFO& picked,
                      const QString& dnsPort)
{
    if (form.m_pCheckDNS->isChecked())
    {
        form.m_pIpLEdit->clear();
        if (!dnsPort.isEmpty())
            form.m_pPortLEdit->setText(dnsPort);
        form.m_pDSLEdit->setText(PDISC_TEXT(picked, szSerialNo));
        form.m_pDSLEdit->setCursorPosition(0);
    }
    else
    {
        form.m_pIpLEdit->setText(PDISC_TEXT(picked, szIpv4Addr));
        form.m_pPortLEdit->setText(QString::number(picked.iPort));
    }
    form.m_pNickNameLEdit->setFocus();
}

bool IsConfirmKey(const QKeyEvent& event)
{
    const int key = event.key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}
} // namespace qDizid
