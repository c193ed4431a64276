#include "ui/devices/logic/DeviceFormCheck.h"

#include <QCoreApplication>

namespace qDizid
{
namespace
{
const char* Context(EFormKind kind)
{
    return kind == EFormKind::NVR ? "CAddNvrDialog" : "CAddDvrDialog";
}

tagFormRefusal Refuse(EFormKind kind, EFormField field, const char* text)
{
    return {field, QCoreApplication::translate(Context(kind), text)};
}

bool HasQuote(const QString& text)
{
    return text.contains(QLatin1Char('\''));
}

bool UsesPort(const tagDeviceForm& form, EFormKind kind)
{
    return kind == EFormKind::NVR || !form.privateDomain;
}

// Whether the typed form reaches the same host as the stored one, with the same user name.
bool SameConnection(const tagDeviceForm& typed, const tagDeviceForm& stored, EFormKind kind)
{
    if (typed.privateDomain != stored.privateDomain || typed.address != stored.address ||
        typed.userName != stored.userName)
        return false;
    if (typed.privateDomain && (typed.ipServer != stored.ipServer || typed.deviceId != stored.deviceId))
        return false;
    return !UsesPort(typed, kind) || typed.port == stored.port;
}
} // namespace

tagFormRefusal CheckBatchCredentials(const QString& userName, const QString& password, EFormKind kind)
{
    if (userName.isEmpty())
        return Refuse(kind, EFormField::UserName,
                      QT_TRANSLATE_NOOP("CAddDvrDialog", "User name cannot be empty."));
    if (HasQuote(userName))
        return Refuse(
            kind, EFormField::UserName,
            QT_TRANSLATE_NOOP("CAddDvrDialog", "User name cannot contain the following symbol (')."));
    if (HasQuote(password))
        return Refuse(
            kind, EFormField::Password,
            QT_TRANSLATE_NOOP("CAddDvrDialog", "Password cannot contain the following symbol (')."));
    // Refused whole, never cut: a shortened password is another password.
    if (password.toUtf8().size() > kMaxPasswordBytes)
        return Refuse(kind, EFormField::Password,
                      QT_TRANSLATE_NOOP("CAddDvrDialog", "Password cannot be longer than 64 characters."));
    return {};
}

tagFormRefusal CheckDeviceForm(const tagDeviceForm& form, const tagDeviceFormRules& rules)
{
    const EFormKind kind = rules.kind;
    const bool nvr = kind == EFormKind::NVR;
    if (form.nickName.isEmpty())
        return Refuse(kind, EFormField::NickName,
                      QT_TRANSLATE_NOOP("CAddDvrDialog", "Nick name cannot be empty."));
    if (rules.nameTaken && rules.nameTaken(form.nickName))
        return Refuse(kind, EFormField::NickName,
                      QT_TRANSLATE_NOOP("CAddDvrDialog", "This nick name already exists."));
    if (form.address.isEmpty())
        return Refuse(kind, EFormField::Address,
                      QT_TRANSLATE_NOOP("CAddDvrDialog", "Address cannot be empty."));
    if (HasQuote(form.address))
        return Refuse(kind, EFormField::Address,
                      QT_TRANSLATE_NOOP("CAddDvrDialog", "Address cannot contain the following symbol (')."));
    if (form.privateDomain)
    {
        if (form.deviceId.isEmpty())
        {
            if (nvr)
                return Refuse(kind, EFormField::DeviceId,
                              QT_TRANSLATE_NOOP("CAddNvrDialog", "Device identification cannot be empty."));
            return form.ipServer
                       ? Refuse(kind, EFormField::DeviceId,
                                QT_TRANSLATE_NOOP("CAddDvrDialog", "Device ID cannot be empty."))
                       : Refuse(kind, EFormField::DeviceId,
                                QT_TRANSLATE_NOOP("CAddDvrDialog", "Device domain name cannot be empty."));
        }
    }
    else if (rules.addressTaken && rules.addressTaken(form.address, form.port))
    {
        return nvr ? Refuse(kind, EFormField::Address,
                            QT_TRANSLATE_NOOP("CAddNvrDialog", "This NVR already exists."))
                   : Refuse(kind, EFormField::Address,
                            QT_TRANSLATE_NOOP("CAddDvrDialog", "This device already exists."));
    }
    const tagFormRefusal credentials = CheckBatchCredentials(form.userName, form.password, kind);
    if (credentials.field != EFormField::None)
        return credentials;
    if (UsesPort(form, kind) && form.port < 2000)
        return Refuse(kind, EFormField::Port,
                      QT_TRANSLATE_NOOP("CAddDvrDialog", "Port No. ranges from 2000 to 65535."));
    if (rules.stored && form.password.isEmpty() && !SameConnection(form, *rules.stored, kind))
        return Refuse(
            kind, EFormField::Password,
            QT_TRANSLATE_NOOP("CAddDvrDialog",
                              "The address, port or user name changed, please enter the password again."));
    return {};
}

uint16_t FormPort(const QString& text)
{
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok, 10);
    return ok && value <= 65535 ? static_cast<uint16_t>(value) : 0;
}
} // namespace qDizid
