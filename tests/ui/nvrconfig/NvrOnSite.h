// The NVR dialog opened on a device of the capability site as the client's list opens it (a new
// log-in of the device's administrator, password "<device>-admin"), and the device's writes as the
// simulator counts them: shared by the site programs that walk the dialog's forms and controls.
#pragma once

#include "support/ConfigSite.h"
#include "support/DevSimProcess.h"
#include "ui/nvrconfig/NVRConfig.h"

#include <memory>
#include <string>

namespace NvrTest
{
struct tagOnSite
{
    int login = -1;                     // -1 when the device refused the log-in
    std::unique_ptr<CNVRConfig> dialog; // shown; null when the log-in failed or the dialog did not open
};

inline tagOnSite OpenOnSite(DizidTest::CConfigSite& site, const std::string& device)
{
    tagOnSite opened;
    opened.login = site.Login(device, "admin", device + "-admin");
    if (opened.login < 0)
        return opened;
    auto dialog = std::make_unique<CNVRConfig>(nullptr);
    dialog->m_iUserID = opened.login;
    dialog->SetIdentity({QString::fromStdString(device), QStringLiteral("admin")});
    if (!dialog->ShowDeviceInfo())
        return opened;
    dialog->show();
    opened.dialog = std::move(dialog);
    return opened;
}

// The records the device took since the last call (the count is reset); all ones when the
// simulator does not answer.
inline unsigned long long WritesSince(DizidTest::CConfigSite& site, const std::string& device)
{
    const auto numbers =
        Dizid::Test::CDevSimProcess::AnswerNumbers(site.Sim().Command("cfgwrites " + device));
    site.Sim().Command("cfgwrites " + device + " reset");
    return numbers.empty() ? ~0ull : numbers.back();
}
} // namespace NvrTest
