#include "ui/encoderconfig/network/FtpSettingsLogic.h"

#include "ui/encoderconfig/network/FieldChecks.h"
#include "ui/encoderconfig/network/WifiSettingsLogic.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/views/input/AddressCheck.h"

#include <QCoreApplication>

#include <cstring>

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CFTPSettings", text);
}

qDizid::tagPasswordAccount Account(const tagFtpForm& form)
{
    return {{form.server.trimmed()}, qDizid::PortValue(form.port), form.userName.trimmed()};
}

} // namespace

tagFtpForm CFtpSettingsLogic::FromRecord(const DEZ_FTPCFG& ftp)
{
    tagFtpForm form;
    form.enabled = ftp.ftpEnabled != 0;
    form.server = CWifiSettingsLogic::FieldText(ftp.ftpServerAddress, sizeof ftp.ftpServerAddress, false);
    form.userName = qDizid::DeviceText::Read(ftp.ftpUserName);
    form.port = QString::number(ftp.ftpPort == 0 ? s_nUsualPort : ftp.ftpPort);
    form.level = ftp.ftpDirectoryLevel >= 0 && ftp.ftpDirectoryLevel <= 2 ? ftp.ftpDirectoryLevel : -1;
    // A mode of 0 shows the first item.
    form.topMode = ftp.ftpTopDirectoryMode <= 3 ? std::max<int>(ftp.ftpTopDirectoryMode, 1) : -1;
    form.subMode = ftp.ftpSubDirectoryMode <= 2 ? std::max<int>(ftp.ftpSubDirectoryMode, 1) : -1;
    return form;
}

std::optional<tagFtpProblem> CFtpSettingsLogic::Check(const tagFtpForm& form, const DEZ_FTPCFG& stored)
{
    if (!form.enabled)
        return std::nullopt;
    const QString server = form.server.trimmed();
    const QString user = form.userName.trimmed();
    const QString password = form.password.trimmed();
    const QString port = form.port.trimmed();
    if (server.isEmpty())
        return tagFtpProblem{EFtpField::Server, Tr("FTP Server cannot be empty."), true};
    if (!qDizid::IsAvailableIpv4(server))
        return tagFtpProblem{EFtpField::Server, Tr("IP address is not correct."), false};
    if (user.isEmpty())
        return tagFtpProblem{EFtpField::UserName, Tr("User Name cannot be empty."), true};
    if (user.contains(QLatin1Char('\'')))
        return tagFtpProblem{EFtpField::UserName, Tr("User Name contain the following symbol (')!"), true};
    if (const QString refusal = qDizid::DeviceFieldRefusal(user, sizeof stored.ftpUserName);
        !refusal.isEmpty())
        return tagFtpProblem{EFtpField::UserName, refusal, true};
    // A server in use keeps its password when none is typed, but only for the same account: the
    // device would hand its stored password to whatever server or user is typed.
    if (password.isEmpty() && (stored.ftpEnabled == 0 || Account(form) != Account(FromRecord(stored))))
        return tagFtpProblem{EFtpField::Password, Tr("Password cannot be empty."), true};
    if (password.contains(QLatin1Char('\'')))
        return tagFtpProblem{EFtpField::Password, Tr("Password contain the following symbol (')."), true};
    // Both servers alike: no server listens on port 0, and a number past 65535 is no port.
    if (port.isEmpty())
        return tagFtpProblem{EFtpField::Port, Tr("FTP Port cannot be empty."), true};
    if (qDizid::PortValue(port) == 0)
        return tagFtpProblem{EFtpField::Port, Tr("FTP Port ranges from 1 to 65535."), true};
    return std::nullopt;
}
