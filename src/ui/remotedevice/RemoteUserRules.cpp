#include "ui/remotedevice/RemoteUserRules.h"

#include "ui/widgets/base/DeviceText.h"
#include "ui/widgets/views/input/AddressCheck.h"

#include <QCoreApplication>

#include <cstring>
#include <string>

namespace qDizid
{
namespace RemoteUserRules
{

namespace
{
const uint8_t s_nAdministratorLevel = 2;
// The device keeps a user name in the first 16 bytes of its field.
const size_t s_nNameBytes = 16;
const uint8_t s_nNoLevel = 255;
const QLatin1Char s_apostrophe('\'');
const QString s_strNoAddress = QStringLiteral("0.0.0.0");
const QString s_strNoMac = QStringLiteral("00:00:00:00:00:00");

tagUserRefusal RefuseUserText(UserField field, const char* message, bool focus = true)
{
    return {field, QCoreApplication::translate("CRemoteUser", message), focus};
}

bool IsNameTaken(const QString& name, const DEZ_USER_V30& table, int entry)
{
    char bytes[sizeof(table.users[0].name)] = {};
    DeviceText::Write(name, bytes);
    for (int other = 0; other < DEZ_MAX_USERS; ++other)
    {
        if (other != entry && std::memcmp(table.users[other].name, bytes, sizeof(bytes)) == 0)
            return true;
    }
    return false;
}

tagUserRefusal CheckName(const QString& name, const DEZ_USER_V30& table, int entry, bool checkDuplicate)
{
    if (name.isEmpty())
        return RefuseUserText(UserField::Name,
                              QT_TRANSLATE_NOOP("CRemoteUser", "User name cannot be empty."));
    if (name.contains(s_apostrophe))
        return RefuseUserText(
            UserField::Name,
            QT_TRANSLATE_NOOP("CRemoteUser", "User name cannot contain the following symbol (')."));
    const QString refusal = DeviceText::Encode(name, s_nNameBytes).refusal;
    if (!refusal.isEmpty())
        return {UserField::Name, refusal, true};
    if (checkDuplicate && IsNameTaken(name, table, entry))
        return RefuseUserText(UserField::Name,
                              QT_TRANSLATE_NOOP("CRemoteUser", "This user name already exists."));
    return {};
}

tagUserRefusal CheckPasswords(const tagUserTexts& texts)
{
    const char* const apostrophe =
        QT_TRANSLATE_NOOP("CRemoteUser", "Password cannot contain the following symbol (').");
    if (texts.password.contains(s_apostrophe))
        return RefuseUserText(UserField::Password, apostrophe);
    if (texts.verify.contains(s_apostrophe))
        return RefuseUserText(UserField::Verify, apostrophe);
    if (texts.password != texts.verify)
        return RefuseUserText(UserField::Verify,
                              QT_TRANSLATE_NOOP("CRemoteUser", "The password you typed do not match."));
    return {};
}

tagUserRefusal CheckAddresses(const QString& ip, const QString& mac)
{
    if (!ip.isEmpty() && ip != s_strNoAddress && !ParseIp4(ip))
        return RefuseUserText(UserField::Address,
                              QT_TRANSLATE_NOOP("CRemoteUser", "IP address is not correct."), false);
    if (!mac.isEmpty() && mac != s_strNoMac && !ParseMacAddress(mac))
        return RefuseUserText(UserField::Mac,
                              QT_TRANSLATE_NOOP("CRemoteUser", "MAC address is not correct."));
    return {};
}
} // namespace

bool IsAdministrator(const DEZ_USER_INFO_V30& user, int entry)
{
    return user.level == s_nAdministratorLevel || (user.level == s_nNoLevel && entry == 0);
}

EditMode ModifyMode(bool manageUsers, const DEZ_USER_INFO_V30& user, int entry)
{
    if (!manageUsers)
        return ModifyOwn;
    return IsAdministrator(user, entry) ? ModifyAdministrator : ModifyOther;
}

tagUserRefusal CheckUserTexts(const tagUserTexts& texts, const DEZ_USER_V30& table, int entry,
                              bool checkDuplicate)
{
    tagUserRefusal refusal = CheckName(texts.name.trimmed(), table, entry, checkDuplicate);
    if (refusal.Passed())
        refusal = CheckPasswords(texts);
    if (refusal.Passed())
        refusal = CheckAddresses(texts.ip.trimmed(), texts.mac.trimmed());
    return refusal;
}

void StoreMac(const QString& text, uint8_t (&mac)[6])
{
    std::memset(mac, 0, sizeof(mac));
    if (!ParseMacAddress(text))
        return;
    for (int part = 0; part < 6; ++part)
        mac[part] = uint8_t(text.mid(part * 3, 2).toUInt(nullptr, 16));
}

void WriteUserTexts(const tagUserTexts& texts, DEZ_USER_INFO_V30& user)
{
    DeviceText::Write(texts.name.trimmed(), user.name); // CheckName refused what does not fit
    if (!texts.password.isEmpty())
    {
        // The password field takes printable ASCII only, so no character is lost here.
        const QByteArray password = texts.password.toLatin1().left(int(sizeof(user.password)));
        std::memset(user.password, 0, sizeof(user.password));
        std::memcpy(user.password, password.constData(), size_t(password.size()));
    }
    const QString ip = texts.ip.trimmed().isEmpty() ? s_strNoAddress : texts.ip.trimmed();
    const QByteArray address = ip.toLatin1().left(int(sizeof(user.boundAddress.ipv4)));
    std::memset(user.boundAddress.ipv4, 0, sizeof(user.boundAddress.ipv4));
    std::memcpy(user.boundAddress.ipv4, address.constData(), size_t(address.size()));
    StoreMac(texts.mac.trimmed(), user.boundMac);
}

namespace
{
// The address an account is bound to; "0.0.0.0" and an empty text both mean none, so a new
// account that binds nothing changes no binding.
std::string BoundAddress(const DEZ_USER_INFO_V30& user)
{
    const std::string text(user.boundAddress.ipv4,
                           strnlen(user.boundAddress.ipv4, sizeof(user.boundAddress.ipv4)));
    return text == "0.0.0.0" ? std::string() : text;
}
} // namespace

bool BindingChanged(const DEZ_USER_V30& loaded, const DEZ_USER_V30& written)
{
    for (int entry = 0; entry < DEZ_MAX_USERS; ++entry)
    {
        const DEZ_USER_INFO_V30& before = loaded.users[entry];
        const DEZ_USER_INFO_V30& after = written.users[entry];
        if (after.name[0] == 0)
            continue;
        if (BoundAddress(before) != BoundAddress(after) ||
            std::memcmp(before.boundMac, after.boundMac, sizeof(after.boundMac)) != 0)
            return true;
    }
    return false;
}

} // namespace RemoteUserRules
} // namespace qDizid
