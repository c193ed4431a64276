// Helpers over the form the device and NVR dialogs share.  UI thread.
#pragma once

#include "module/InfoMgr/IdentityPin.h"
#include "ui/devices/logic/DeviceFormCheck.h"
#include "ui/pdisc/QtPdisc/PdiscRecords.h"

class QKeyEvent;
class QWidget;
namespace DizidUiForMac
{
class Ui_AddDVRWidgetClass;
}

namespace qDizid
{
// The field a refusal points at.
QWidget* FormFieldWidget(DizidUiForMac::Ui_AddDVRWidgetClass& form, EFormField field);
// Hides everything but the user name, the password and the import box.
void HideForBatch(DizidUiForMac::Ui_AddDVRWidgetClass& form);
// The rows of what a registered device is (its serial and its certificate's fingerprint), shown
// for a registered device only.
void ShowIdentityRows(DizidUiForMac::Ui_AddDVRWidgetClass& form, bool shown);
void FillIdentityRows(DizidUiForMac::Ui_AddDVRWidgetClass& form, const QString& serial,
                      const QString& fingerprint);
// The box that takes a replaced device (or NVR) in place of the registered one, shown after a log-in
// refused because another one answered, naming what answered.
void ShowAcceptReplaced(DizidUiForMac::Ui_AddDVRWidgetClass& form,
                        const Dizid::CIdentityPin::tagAnswered& answered);
// Limits and tool tips of the shared fields.
void SetFormLimits(DizidUiForMac::Ui_AddDVRWidgetClass& form, QObject* owner);
// What was typed, trimmed as the checks expect.
tagDeviceForm ReadDeviceForm(DizidUiForMac::Ui_AddDVRWidgetClass& form);
// The user name (trimmed) and password typed for a batch add; false, with the refusal shown at its
// field, when they do not pass the checks for kind.
bool ReadBatchCredentials(DizidUiForMac::Ui_AddDVRWidgetClass& form, EFormKind kind, QString& userName,
                          QString& password);
// Puts one discovered device into the form: its serial number as the device ID when a private domain
// is ticked (the address cleared, and the port set to dnsPort unless that is empty), else its address
// and port; the nick name takes the focus.
void ShowPickedDevice(DizidUiForMac::Ui_AddDVRWidgetClass& form, const UiPDISC_DEVICE_INFO& picked,
                      const QString& dnsPort);
// The user name remembered from the last add: shown selected, and selected again each time the field
// takes the focus while it is unchanged, so what the operator types replaces it.
void ShowRememberedUserName(DizidUiForMac::Ui_AddDVRWidgetClass& form, const QString& userName);
// Return, Enter and Select confirm the device dialogs as OK does.
bool IsConfirmKey(const QKeyEvent& event);
} // namespace qDizid
