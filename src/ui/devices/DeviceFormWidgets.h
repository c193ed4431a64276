// Helpers over the form the device and NVR dialogs share.  UI thread.
#pragma once

#include "ui/devices/logic/DeviceFormCheck.h"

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
// Limits and tool tips of the shared fields.
void SetFormLimits(DizidUiForMac::Ui_AddDVRWidgetClass& form, QObject* owner);
// What was typed, trimmed as the checks expect.
tagDeviceForm ReadDeviceForm(DizidUiForMac::Ui_AddDVRWidgetClass& form);
} // namespace qDizid
