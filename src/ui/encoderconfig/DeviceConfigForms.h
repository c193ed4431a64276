// The encoder dialog's forms: the shell (page list, page stack, dialog buttons) and one form per
// page.  Built value-initialised, so a page's widgets stay null until its page is made.
#pragma once

#include "ui_DeviceConfigAlarmPage.h"
#include "ui_DeviceConfigAtmPage.h"
#include "ui_DeviceConfigChannelsPage.h"
#include "ui_DeviceConfigExceptionPage.h"
#include "ui_DeviceConfigFilesPage.h"
#include "ui_DeviceConfigGeneralPage.h"
#include "ui_DeviceConfigHddPage.h"
#include "ui_DeviceConfigHolidayPage.h"
#include "ui_DeviceConfigLogPage.h"
#include "ui_DeviceConfigNetworkPage.h"
#include "ui_DeviceConfigOtherPage.h"
#include "ui_DeviceConfigResourcePage.h"
#include "ui_DeviceConfigStatusPage.h"
#include "ui_DeviceConfigUserPage.h"
#include "ui_DeviceConfigZeroChannelPage.h"
#include "ui_DeviceWndConfig.h"

namespace DizidUiForMac
{
struct tagDeviceConfigForms : Ui_DeviceWndConfig,
                              Ui_DeviceConfigStatusPage,
                              Ui_DeviceConfigGeneralPage,
                              Ui_DeviceConfigChannelsPage,
                              Ui_DeviceConfigNetworkPage,
                              Ui_DeviceConfigAlarmPage,
                              Ui_DeviceConfigUserPage,
                              Ui_DeviceConfigHddPage,
                              Ui_DeviceConfigExceptionPage,
                              Ui_DeviceConfigFilesPage,
                              Ui_DeviceConfigLogPage,
                              Ui_DeviceConfigHolidayPage,
                              Ui_DeviceConfigOtherPage,
                              Ui_DeviceConfigZeroChannelPage,
                              Ui_DeviceConfigResourcePage,
                              Ui_DeviceConfigAtmPage
{
};
} // namespace DizidUiForMac
