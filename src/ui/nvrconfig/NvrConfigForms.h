// The NVR dialog's forms: the shell (page list, page stack, dialog keys) and one form per page.
// Built value-initialised, so a page's widgets stay null until its page is made.
#pragma once

#include "ui_NvrConfigChannelsPage.h"
#include "ui_NvrConfigExceptionPage.h"
#include "ui_NvrConfigFilesPage.h"
#include "ui_NvrConfigGeneralPage.h"
#include "ui_NvrConfigHddPage.h"
#include "ui_NvrConfigLogPage.h"
#include "ui_NvrConfigNetworkPage.h"
#include "ui_NvrConfigSchedulePage.h"
#include "ui_NvrConfigShell.h"
#include "ui_NvrConfigStatusPage.h"
#include "ui_NvrConfigUserPage.h"

namespace DizidUiForMac
{
struct tagNvrConfigForms : Ui_NvrConfigShell,
                           Ui_NvrConfigStatusPage,
                           Ui_NvrConfigGeneralPage,
                           Ui_NvrConfigChannelsPage,
                           Ui_NvrConfigSchedulePage,
                           Ui_NvrConfigNetworkPage,
                           Ui_NvrConfigUserPage,
                           Ui_NvrConfigHddPage,
                           Ui_NvrConfigExceptionPage,
                           Ui_NvrConfigFilesPage,
                           Ui_NvrConfigLogPage
{
};
} // namespace DizidUiForMac
