#include "ui/encoderconfig/DeviceConfigOpener.h"

#include "platform/DevPanel/DevPanel.h"
#include "ui/encoderconfig/DeviceConfig.h"
#include "ui/widgets/base/Helper.h"

namespace
{
AB_REM_BOOL OpenDeviceConfig(int userID, const AB_REM_DEVICE_INFO* device, const AB_REM_DIALOG_SETTINGS*,
                             void*)
{
    CDeviceConfig dialog(userID, static_cast<QWidget*>(device->parentWidget));
    // A device whose parameters cannot be read (or a cancelled load) gets no dialog: the panel
    // reports that the dialog did not open, and why.
    if (!dialog.ShowDeviceInfo())
    {
        AB_REM_SetDialogFailure(qDizid::ConvertFromUnicodeQString(dialog.OpenFailure(), false).c_str());
        return AB_REM_FALSE;
    }
    dialog.exec();
    return AB_REM_TRUE;
}
} // namespace

namespace qDizid
{
namespace EncoderConfig
{
void RegisterDeviceDialog()
{
    AB_REM_SetDeviceDialog(&OpenDeviceConfig, nullptr);
}
} // namespace EncoderConfig
} // namespace qDizid
