#include "ui/encoderconfig/network/WifiSettingsLogic.h"

#include "module/InfoMgr/CapabilitySet/Documents/NetworkSetting.h"
#include "ui/encoderconfig/network/FieldChecks.h"
#include "ui/widgets/base/DeviceText.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/base/TextCodec.h"
#include "ui/widgets/views/input/AddressCheck.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <tuple>

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CWifiSettings", text);
}

bool IsPsk(int mode)
{
    return mode == 2 || mode == 4;
}

bool IsEnterprise(int mode)
{
    return mode == 3 || mode == 5;
}

// Zero-fills the field, then copies at most its width of the bytes.
void PutBytes(char* field, size_t width, const QByteArray& bytes)
{
    std::memset(field, 0, width);
    std::memcpy(field, bytes.constData(), std::min(width, static_cast<size_t>(bytes.size())));
}

// Checked before: stored whole.
void PutDeviceText(char* field, int width, const QString& text)
{
    qDizid::PutDeviceText(field, static_cast<size_t>(width), text);
}

// Single-byte text (keys and addresses).
void PutLatin1(char* field, int width, const QString& text)
{
    PutBytes(field, static_cast<size_t>(width), text.toLatin1());
}

// Why a key cannot be kept as Latin-1 text of width bytes: a character Latin-1 lacks would reach
// the device as a question mark, a key nobody typed.
QString KeyRefusal(const QString& key, int width)
{
    static const qDizid::CTextCodec* latin1 = qDizid::CTextCodec::CodecForName("ISO-8859-1");
    return qDizid::DeviceText::Encode(key, static_cast<size_t>(width), *latin1).refusal;
}

std::optional<std::vector<int>> Listed(const Dizid::RangeElement& element)
{
    if (!element.supported)
        return std::nullopt;
    return element.range;
}

// The capability's cipher codes (1 AES, 0 TKIP) in the record's coding (0 AES, 1 TKIP).
std::optional<std::vector<int>> Ciphers(const Dizid::RangeElement& element)
{
    if (!element.supported)
        return std::nullopt;
    std::vector<int> ciphers;
    for (int code : element.range)
    {
        if (code == 1)
            ciphers.push_back(0);
        else if (code == 0)
            ciphers.push_back(1);
    }
    return ciphers;
}

// Items of the codes the device lists, in its order; codes without a text are skipped.
std::optional<std::vector<tagWifiItem>> Items(const Dizid::RangeElement& element,
                                              const std::vector<tagWifiItem>& known)
{
    if (!element.supported)
        return std::nullopt;
    std::vector<tagWifiItem> items;
    for (int code : element.range)
    {
        const auto found = std::find_if(known.begin(), known.end(),
                                        [code](const tagWifiItem& item) { return item.data == code; });
        if (found != known.end())
            items.push_back(*found);
    }
    return items;
}

std::optional<int> Longest(const Dizid::MinMaxElement& element)
{
    if (!element.supported)
        return std::nullopt;
    return std::min(static_cast<int>(element.max), CWifiSettingsLogic::s_nEapTextBytes);
}

const std::vector<tagWifiItem>& EapolItems()
{
    static const std::vector<tagWifiItem> items{{QStringLiteral("1"), 0}, {QStringLiteral("2"), 1}};
    return items;
}

const Dizid::WPA_enterprise& Enterprise(const Dizid::NetworkSetting& ability, int securityMode)
{
    const Dizid::SecurityMode& modes = ability.WirelessSetting.SecurityMode;
    return securityMode == 5 ? modes.WPA2_enterprise : modes.WPA_enterprise;
}

std::optional<tagWifiProblem> CheckAddress(EWifiField field, const QString& text, bool mask,
                                           const char* message)
{
    if (text.isEmpty() || text == QLatin1String("0.0.0.0"))
        return std::nullopt;
    const bool valid = mask ? qDizid::IsNetMask(text) : qDizid::IsAvailableIpv4(text);
    if (valid)
        return std::nullopt;
    return tagWifiProblem{field, Tr(message)};
}

EWifiField KeyField(int index)
{
    static const EWifiField fields[] = {EWifiField::Key1, EWifiField::Key2, EWifiField::Key3,
                                        EWifiField::Key4};
    return fields[index];
}

std::optional<tagWifiProblem> CheckWepKey(const tagWifiForm& form, bool keep)
{
    if (form.keyInUse < 0 || form.keyInUse > 3)
        return std::nullopt;
    const QString& key = form.keys[static_cast<size_t>(form.keyInUse)];
    const EWifiField field = KeyField(form.keyInUse);
    const int number = form.keyInUse + 1;
    if (key.isEmpty())
    {
        if (keep)
            return std::nullopt;
        return tagWifiProblem{field, Tr("Key %1 cannot be empty.").arg(number)};
    }
    if (key.contains(QLatin1Char('\'')))
        return tagWifiProblem{field, Tr("Key %1 cannot contain the following symbols(like '.).").arg(number)};
    if (const QString refusal = KeyRefusal(key, CWifiSettingsLogic::s_nWepKeyBytes); !refusal.isEmpty())
        return tagWifiProblem{field, refusal};
    const bool hex = form.wepKeyType == 0;
    if (hex && CWifiSettingsLogic::CheckHex(key))
        return tagWifiProblem{field, Tr("Please input valid hex characters.")};
    if (hex && form.wepKeyLength == 0 && key.size() != 10)
        return tagWifiProblem{field, Tr("Please input 10 Hex characters.")};
    if (hex && form.wepKeyLength == 1 && key.size() != 26)
        return tagWifiProblem{field, Tr("Please input 26 Hex characters.")};
    if (!hex && form.wepKeyLength == 0 && key.size() != 5)
        return tagWifiProblem{field, Tr("Please input 5 ASCII characters.")};
    if (!hex && form.wepKeyLength == 1 && key.size() != 13)
        return tagWifiProblem{field, Tr("Please input 13 ASCII characters.")};
    return std::nullopt;
}

std::optional<tagWifiProblem> CheckPsk(const tagWifiForm& form, bool keep)
{
    const QString& key = form.keys[0];
    if (key.isEmpty() && !keep)
        return tagWifiProblem{EWifiField::Key1, Tr("Key 1 cannot be empty.")};
    if (key.contains(QLatin1Char('\'')))
        return tagWifiProblem{EWifiField::Key1, Tr("Key 1 cannot contain the following symbols(like '.).")};
    // A personal key of fewer than 8 characters is one no access point takes: the camera would
    // drop off the network.  An empty one kept leaves the device's key as it is.
    if (!key.isEmpty() && (key.size() < 8 || key.size() > form.pskMaxLength))
        return tagWifiProblem{EWifiField::Key1, Tr("Key length ranges from 8 to %1.").arg(form.pskMaxLength)};
    if (const QString refusal = KeyRefusal(key, CWifiSettingsLogic::s_nPskKeyBytes); !refusal.isEmpty())
        return tagWifiProblem{EWifiField::Key1, refusal};
    return std::nullopt;
}

std::optional<tagWifiProblem> CheckEnterprise(const tagWifiForm& form, bool keep)
{
    if ((form.eapMethod == 0 || form.eapMethod == 1) && form.userName.trimmed().isEmpty())
        return tagWifiProblem{EWifiField::Username, Tr("User name cannot be empty.")};
    if (form.eapMethod == 2 && form.identity.trimmed().isEmpty())
        return tagWifiProblem{EWifiField::Identity, Tr("Identity cannot be empty.")};
    if (form.password.trimmed().isEmpty() && !keep)
        return tagWifiProblem{EWifiField::Password, Tr("Password cannot be empty.")};
    // Stored whole or refused here, never cut: within the record's field and the capability's limit.
    const tagEapTextLimits& limits = form.eapLimits;
    const auto bytes = [](int limit) { return size_t(std::min(limit, CWifiSettingsLogic::s_nEapTextBytes)); };
    const bool tls = form.eapMethod == 2;
    const std::tuple<EWifiField, QString, int> texts[] = {
        {tls ? EWifiField::Identity : EWifiField::Username, tls ? form.identity : form.userName,
         tls ? limits.identity : limits.userName},
        {EWifiField::AnonymousIdentity, tls ? QString() : form.anonymousIdentity, limits.anonymousIdentity},
        {EWifiField::Password, form.password, limits.password}};
    for (const auto& [field, text, limit] : texts)
    {
        if (const QString refusal = qDizid::DeviceFieldRefusal(text.trimmed(), bytes(limit));
            !refusal.isEmpty())
            return tagWifiProblem{field, refusal};
    }
    return std::nullopt;
}

std::optional<tagWifiProblem> CheckSecurity(const tagWifiForm& form, bool keep)
{
    // A WPA mode without AES or TKIP would leave the byte another mode's record left there.
    if ((IsPsk(form.securityMode) || IsEnterprise(form.securityMode)) && form.cipher != 0 && form.cipher != 1)
        return tagWifiProblem{EWifiField::Cipher, Tr("Please choose the encryption type: AES or TKIP.")};
    if (IsPsk(form.securityMode))
        return CheckPsk(form, keep);
    if (IsEnterprise(form.securityMode))
        return CheckEnterprise(form, keep);
    if (form.securityMode == 1)
        return CheckWepKey(form, keep);
    return std::nullopt;
}

void StoreWep(const tagWifiForm& form, bool keep, DEZ_WIFI_WEP& wep)
{
    wep.wepAuthType = form.wepAuth == 0 ? 0 : 1;
    wep.wepKeyLength = form.wepKeyLength == 0 ? 0 : (form.wepKeyLength == 1 ? 1 : 2);
    wep.wepKeyType = form.wepKeyType == 0 ? 0 : 1;
    if (form.keyInUse >= 0 && form.keyInUse <= 3)
        wep.wepDefaultKey = static_cast<uint32_t>(form.keyInUse);
    for (size_t k = 0; k < form.keys.size(); ++k)
    {
        if (!(keep && form.keys[k].isEmpty()))
            PutLatin1(wep.wepKeys[k], CWifiSettingsLogic::s_nWepKeyBytes, form.keys[k]);
    }
}

void StorePsk(const tagWifiForm& form, bool keep, DEZ_WIFI_PSK& psk)
{
    if (!(keep && form.keys[0].isEmpty()))
    {
        psk.pskKeyLength = static_cast<uint32_t>(form.keys[0].size());
        PutLatin1(psk.pskKey, CWifiSettingsLogic::s_nPskKeyBytes, form.keys[0]);
    }
    if (form.cipher == 0 || form.cipher == 1)
        psk.pskEncryption = static_cast<uint8_t>(form.cipher);
}

// A combo without a current item keeps the stored value.
void PutChoice(uint8_t& field, int choice)
{
    if (choice >= 0)
        field = static_cast<uint8_t>(choice);
}

void StoreEnterprise(const tagWifiForm& form, bool keep, DEZ_WIFI_ENTERPRISE& eap)
{
    const int width = CWifiSettingsLogic::s_nEapTextBytes;
    if (form.cipher == 0 || form.cipher == 1)
        eap.eapEncryption = static_cast<uint8_t>(form.cipher);
    if (form.eapMethod < 0 || form.eapMethod > 2)
        return;
    eap.eapMethod = static_cast<uint8_t>(form.eapMethod);
    PutChoice(eap.eapolVersion, form.eapolVersion);
    const bool passwordKept = keep && form.password.trimmed().isEmpty();
    if (form.eapMethod == 2)
    {
        PutDeviceText(eap.eapAnonymousIdentity, width, form.identity.trimmed());
        if (!passwordKept)
            PutDeviceText(eap.eapUserName, width, form.password.trimmed());
        return;
    }
    PutChoice(eap.eapInnerAuth, form.innerAuth);
    if (form.eapMethod == 1)
    {
        PutChoice(eap.peapVersion, form.peapVersion);
        PutChoice(eap.peapLabel, form.peapLabel);
    }
    PutDeviceText(eap.eapAnonymousIdentity, width, form.anonymousIdentity.trimmed());
    PutDeviceText(eap.eapUserName, width, form.userName.trimmed());
    if (!passwordKept)
        PutDeviceText(eap.eapPassword, width, form.password.trimmed());
}

void EnterpriseFromRecord(const DEZ_WIFI_ENTERPRISE& eap, tagWifiForm& form)
{
    const int width = CWifiSettingsLogic::s_nEapTextBytes;
    form.cipher = eap.eapEncryption <= 1 ? eap.eapEncryption : -1;
    form.eapMethod = eap.eapMethod <= 2 ? eap.eapMethod : -1;
    form.eapolVersion = eap.eapolVersion;
    form.innerAuth = eap.eapInnerAuth;
    form.peapVersion = eap.peapVersion;
    form.peapLabel = eap.peapLabel;
    if (form.eapMethod == 2)
    {
        form.identity = CWifiSettingsLogic::FieldText(eap.eapAnonymousIdentity, width, true);
        return;
    }
    if (form.eapMethod >= 0)
    {
        form.anonymousIdentity = CWifiSettingsLogic::FieldText(eap.eapAnonymousIdentity, width, true);
        form.userName = CWifiSettingsLogic::FieldText(eap.eapUserName, width, true);
    }
}

// The network and user a secret is for: the SSID, and in the enterprise modes the user name
// (the identity for EAP-TLS, whose password opens the private key).
qDizid::tagPasswordAccount Account(const tagWifiForm& form)
{
    qDizid::tagPasswordAccount account{{form.ssid.trimmed()}, 0, {}};
    if (IsEnterprise(form.securityMode))
        account.userName = (form.eapMethod == 2 ? form.identity : form.userName).trimmed();
    return account;
}

QString AddressText(const char* field)
{
    return CWifiSettingsLogic::FieldText(field, CWifiSettingsLogic::s_nAddressBytes, false);
}

} // namespace

bool tagWifiForm::operator==(const tagWifiForm& other) const
{
    const auto tie = [](const tagWifiForm& f)
    {
        return std::tie(f.ssid, f.networkMode, f.securityMode, f.wepAuth, f.wepKeyLength, f.wepKeyType,
                        f.keyInUse, f.keys, f.cipher, f.eapMethod, f.eapolVersion, f.innerAuth, f.peapVersion,
                        f.peapLabel, f.anonymousIdentity, f.identity, f.userName, f.password, f.workModeShown,
                        f.workMode, f.ip, f.mask, f.gateway, f.dns1, f.dns2, f.mac, f.dhcp, f.dnsAuto);
    };
    return tie(*this) == tie(other);
}

QString CWifiSettingsLogic::FieldText(const char* field, int width, bool deviceCodec)
{
    QByteArray bytes(field, width);
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    return deviceCodec ? qDizid::DeviceText::Read(field, static_cast<size_t>(width))
                       : QString::fromLatin1(bytes);
}

QString CWifiSettingsLogic::MacText(const uint8_t* mac)
{
    return QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

bool CWifiSettingsLogic::CheckHex(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c)
                       {
                           const char16_t u = c.unicode();
                           return !((u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') ||
                                    (u >= 'a' && u <= 'f'));
                       });
}

tagWifiForm CWifiSettingsLogic::FromRecords(const tagDEZ_WIFI_CFG& wifi, const tagDEZ_WIFI_WORKMODE& workMode,
                                            bool workModeRead)
{
    tagWifiForm form;
    form.ssid = FieldText(wifi.wifiSsid, s_nSsidBytes, true);
    form.networkMode = wifi.wifiNetworkMode != 0 ? 1 : 0;
    form.securityMode = wifi.wifiSecurityMode <= 5 ? static_cast<int>(wifi.wifiSecurityMode) : -1;
    if (form.securityMode == 1)
    {
        const DEZ_WIFI_WEP& wep = wifi.security.wep;
        form.wepAuth = wep.wepAuthType != 0 ? 1 : 0;
        form.wepKeyLength = wep.wepKeyLength <= 1 ? static_cast<int>(wep.wepKeyLength) : 0;
        form.wepKeyType = wep.wepKeyType != 0 ? 1 : 0;
        form.keyInUse = wep.wepDefaultKey <= 3 ? static_cast<int>(wep.wepDefaultKey) : 0;
    }
    else if (IsPsk(form.securityMode))
    {
        const uint8_t cipher = wifi.security.psk.pskEncryption;
        form.cipher = cipher <= 1 ? cipher : -1;
    }
    else if (IsEnterprise(form.securityMode))
    {
        EnterpriseFromRecord(wifi.security.enterprise, form);
    }
    form.workModeShown = workModeRead;
    form.workMode = workMode.workMode != 0 ? 1 : 0;
    form.ip = AddressText(wifi.wifiIpAddress);
    form.mask = AddressText(wifi.wifiSubnetMask);
    form.gateway = AddressText(wifi.wifiGateway);
    form.dns1 = AddressText(wifi.wifiDns1);
    form.dns2 = AddressText(wifi.wifiDns2);
    form.mac = MacText(wifi.wifiMacAddress);
    form.dhcp = wifi.wifiDhcpEnabled != 0;
    form.dnsAuto = wifi.wifiDnsAuto != 0;
    return form;
}

bool CWifiSettingsLogic::KeepsStoredSecret(const tagWifiForm& form, const tagDEZ_WIFI_CFG& stored)
{
    if (form.securityMode < 0 || static_cast<uint32_t>(form.securityMode) != stored.wifiSecurityMode)
        return false;
    if (IsEnterprise(form.securityMode) && form.eapMethod != stored.security.enterprise.eapMethod)
        return false;
    const tagWifiForm storedForm = FromRecords(stored, {}, false);
    // A WEP key fits one length, one type and one slot: another of them needs its key typed.
    if (form.securityMode == 1 &&
        (form.wepKeyLength != storedForm.wepKeyLength || form.wepKeyType != storedForm.wepKeyType ||
         form.keyInUse != storedForm.keyInUse))
        return false;
    // The stored key or password belongs to one network and one user: it never follows another.
    return Account(form) == Account(storedForm);
}

std::optional<tagWifiProblem> CWifiSettingsLogic::Check(const tagWifiForm& form,
                                                        const tagDEZ_WIFI_CFG& stored)
{
    const QString ssid = form.ssid.trimmed();
    if (ssid.isEmpty())
        return tagWifiProblem{EWifiField::Ssid, Tr("SSID cannot be empty.")};
    if (ssid.contains(QLatin1Char('\'')))
        return tagWifiProblem{EWifiField::Ssid, Tr("SSID cannot contain the following symbols(like '.).")};
    if (const QString refusal = qDizid::DeviceFieldRefusal(ssid, s_nSsidBytes); !refusal.isEmpty())
        return tagWifiProblem{EWifiField::Ssid, refusal};
    if (auto problem = CheckSecurity(form, KeepsStoredSecret(form, stored)))
        return problem;
    const struct
    {
        EWifiField field;
        const QString& text;
        bool mask;
        const char* message;
    } addresses[] = {
        {EWifiField::Ip, form.ip, false, "IP address is not correct."},
        {EWifiField::Mask, form.mask, true, "Subnet mask is not correct."},
        {EWifiField::Gateway, form.gateway, false, "Default gateway is not correct."},
        {EWifiField::Dns1, form.dns1, false, "DNS 1 is not correct."},
        {EWifiField::Dns2, form.dns2, false, "DNS 2  is not correct."},
    };
    for (const auto& address : addresses)
    {
        if (auto problem = CheckAddress(address.field, address.text.trimmed(), address.mask, address.message))
            return problem;
    }
    return std::nullopt;
}

void CWifiSettingsLogic::Store(const tagWifiForm& form, tagDEZ_WIFI_CFG& wifi, tagDEZ_WIFI_WORKMODE& workMode)
{
    const bool keep = KeepsStoredSecret(form, wifi);
    PutDeviceText(wifi.wifiSsid, s_nSsidBytes, form.ssid.trimmed());
    wifi.wifiNetworkMode = form.networkMode == 0 ? 0 : 1;
    if (form.securityMode >= 0 && form.securityMode <= 5)
        wifi.wifiSecurityMode = static_cast<uint32_t>(form.securityMode);
    if (form.securityMode == 1)
        StoreWep(form, keep, wifi.security.wep);
    else if (IsPsk(form.securityMode))
        StorePsk(form, keep, wifi.security.psk);
    else if (IsEnterprise(form.securityMode))
        StoreEnterprise(form, keep, wifi.security.enterprise);
    if (form.workModeShown)
        workMode.workMode = form.workMode == 0 ? 0 : 1;
    PutLatin1(wifi.wifiIpAddress, s_nAddressBytes, form.ip.trimmed());
    PutLatin1(wifi.wifiSubnetMask, s_nAddressBytes, form.mask.trimmed());
    PutLatin1(wifi.wifiGateway, s_nAddressBytes, form.gateway.trimmed());
    PutLatin1(wifi.wifiDns1, s_nAddressBytes, form.dns1.trimmed());
    PutLatin1(wifi.wifiDns2, s_nAddressBytes, form.dns2.trimmed());
    wifi.wifiDhcpEnabled = form.dhcp ? 1 : 0;
    wifi.wifiDnsAuto = form.dnsAuto ? 1 : 0;
}

tagWifiOffer CWifiSettingsLogic::Offer(const Dizid::NetworkSetting& ability)
{
    tagWifiOffer offer;
    const Dizid::WirelessSetting& wireless = ability.WirelessSetting;
    if (wireless.supported)
        offer.networkModes = wireless.NetworkMode.range;
    const Dizid::SecurityMode& security = wireless.SecurityMode;
    if (security.supported)
        offer.securityModes = security.modeList;
    offer.wepAuth = Listed(security.WEP.AuthenticationType);
    offer.wepKeyLength = Listed(security.WEP.WEPKeyLength);
    offer.wepKeyType = Listed(security.WEP.WEPKeyType);
    if (security.WPA_PSK.supported)
    {
        if (security.WPA_PSK.WPAKeyLength.supported)
            offer.pskMaxLength = static_cast<int>(security.WPA_PSK.WPAKeyLength.max);
        offer.pskCiphers = Ciphers(security.WPA_PSK.WPAEncryptType).value_or(std::vector<int>{});
    }
    return offer;
}

std::vector<tagWifiItem> CWifiSettingsLogic::DefaultInnerItems(int method)
{
    if (method == 0)
        return {{QStringLiteral("PAP"), 0}, {QStringLiteral("MSCHAPV2"), 1}};
    if (method == 1)
        return {{QStringLiteral("GTC"), 0}, {QStringLiteral("MD5"), 1}, {QStringLiteral("MSCHAPV2"), 2}};
    return {};
}

tagEnterpriseOffer CWifiSettingsLogic::EnterpriseOffer(const Dizid::NetworkSetting& ability, int securityMode,
                                                       int method)
{
    tagEnterpriseOffer offer;
    const Dizid::WPA_enterprise& enterprise = Enterprise(ability, securityMode);
    if (enterprise.supported)
    {
        offer.ciphers = Ciphers(enterprise.WPAEncryptType).value_or(std::vector<int>{});
        offer.methods = Listed(enterprise.AuthType).value_or(std::vector<int>{});
    }
    if (method == 0 && enterprise.EAP_TTLS.supported)
    {
        const Dizid::EAP_TTLS& ttls = enterprise.EAP_TTLS;
        offer.eapolItems = Items(ttls.EapolVersion, EapolItems());
        offer.innerItems = Items(ttls.InterAuthType, DefaultInnerItems(0));
        offer.anonymousIdentityMax = Longest(ttls.AnonyIdentityLength);
        offer.userNameMax = Longest(ttls.UserNameLength);
        offer.passwordMax = Longest(ttls.PasswordLength);
    }
    else if (method == 1 && enterprise.EAP_PEAP.supported)
    {
        const Dizid::EAP_PEAP& peap = enterprise.EAP_PEAP;
        offer.eapolItems = Items(peap.EapolVersion, EapolItems());
        offer.innerItems = Items(peap.InterAuthType, DefaultInnerItems(1));
        offer.peapVersionItems =
            Items(peap.PeapVersion, {{QStringLiteral("0"), 0}, {QStringLiteral("1"), 1}});
        offer.peapLabelItems =
            Items(peap.PeapLabel, {{QStringLiteral("Old"), 0}, {QStringLiteral("New"), 1}});
        offer.anonymousIdentityMax = Longest(peap.AnonyIdentityLength);
        offer.userNameMax = Longest(peap.UserNameLength);
    }
    else if (method == 2 && enterprise.EAP_TLS.supported)
    {
        const Dizid::EAP_TLS& tls = enterprise.EAP_TLS;
        offer.eapolItems = Items(tls.EapolVersion, EapolItems());
        offer.identityMax = Longest(tls.IdentityLength);
        offer.passwordMax = Longest(tls.PrivateKeyPswdLength);
    }
    return offer;
}

int CWifiSettingsLogic::FirstMethod(const Dizid::NetworkSetting& ability, int securityMode)
{
    const Dizid::WPA_enterprise& enterprise = Enterprise(ability, securityMode);
    if (!enterprise.supported || !enterprise.AuthType.supported)
        return 0;
    for (int code : enterprise.AuthType.range)
    {
        if (code >= 0 && code <= 2)
            return code;
    }
    return 0;
}
