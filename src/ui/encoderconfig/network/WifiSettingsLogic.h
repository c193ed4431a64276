// The rules of the Wi-Fi settings dialog without its widgets: the form as a plain state, the
// record shown as a form, the checks of Confirm in their order, the form written back into the
// lent records, and what the device's wireless capability offers.  Pure functions, any thread.
//
// Secrets (WEP keys, the pre-shared key, the enterprise and private-key passwords) are never put
// into the form: a device sends them zeroed anyway.  An empty secret field keeps the record's
// bytes while the security mode and the SSID (enterprise: and the EAP method and the user or
// identity) are the stored ones; otherwise it must be typed.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace Dizid
{
class NetworkSetting;
class RangeElement;
} // namespace Dizid

// The controls a check can point at.
enum class EWifiField
{
    Ssid,
    Key1,
    Key2,
    Key3,
    Key4,
    Cipher,
    Username,
    Identity,
    AnonymousIdentity,
    Password,
    Ip,
    Mask,
    Gateway,
    Dns1,
    Dns2,
};

// The longest enterprise texts the device takes, in bytes of the device codec: the record's
// fields, or the capability's shorter limits.
struct tagEapTextLimits
{
    int anonymousIdentity = 32;
    int userName = 32;
    int identity = 32;
    int password = 32;
};

// What the form shows.  -1 in a choice: no button of the group checked, or no current combo item.
struct tagWifiForm
{
    QString ssid;
    int networkMode = 0;         // 0 managed, 1 ad hoc
    int securityMode = -1;       // 0 none, 1 WEP, 2 WPA-PSK, 3 WPA enterprise, 4 WPA2-PSK, 5 WPA2 enterprise
    int wepAuth = 0;             // 0 open, 1 shared
    int wepKeyLength = 0;        // 0 64-bit, 1 128-bit
    int wepKeyType = 0;          // 0 hexadecimal, 1 ASCII
    int keyInUse = 0;            // 0-3
    std::array<QString, 4> keys; // key 1 is the pre-shared key in the PSK modes
    int pskMaxLength = 63;       // the longest pre-shared key the device takes
    int cipher = -1;             // the record's coding: 0 AES, 1 TKIP
    int eapMethod = -1;          // 0 EAP-TTLS, 1 EAP-PEAP, 2 EAP-TLS
    int eapolVersion = -1;
    int innerAuth = -1;
    int peapVersion = -1;
    int peapLabel = -1;
    QString anonymousIdentity;
    QString identity;
    QString userName;
    QString password;           // the enterprise password, or the private-key password of EAP-TLS
    tagEapTextLimits eapLimits; // what the device takes; not part of what is shown
    bool workModeShown = false;
    int workMode = 0; // 0 automatic switch, 1 wired
    QString ip;
    QString mask;
    QString gateway;
    QString dns1;
    QString dns2;
    QString mac;
    bool dhcp = false;
    bool dnsAuto = false;

    bool operator==(const tagWifiForm& other) const;
};

struct tagWifiProblem
{
    EWifiField field;
    QString message;
};

// One inner-authentication, EAPOL or PEAP combo item.
struct tagWifiItem
{
    QString text;
    int data;
};

// What the capability lets the user choose.  An absent element is std::nullopt: the dialog then
// leaves those controls as they are.
struct tagWifiOffer
{
    std::optional<std::vector<int>> networkModes;
    std::optional<std::vector<int>> securityModes;
    std::optional<std::vector<int>> wepAuth;
    std::optional<std::vector<int>> wepKeyLength;
    std::optional<std::vector<int>> wepKeyType;
    std::optional<int> pskMaxLength;
    std::optional<std::vector<int>> pskCiphers; // the record's coding (0 AES, 1 TKIP)
};

// The enterprise choices of one security mode (3 or 5).
struct tagEnterpriseOffer
{
    std::optional<std::vector<int>> ciphers; // the record's coding
    std::optional<std::vector<int>> methods; // 0 TTLS, 1 PEAP, 2 TLS
    std::optional<std::vector<tagWifiItem>> eapolItems;
    std::optional<std::vector<tagWifiItem>> innerItems;
    std::optional<std::vector<tagWifiItem>> peapVersionItems;
    std::optional<std::vector<tagWifiItem>> peapLabelItems;
    std::optional<int> anonymousIdentityMax;
    std::optional<int> userNameMax;
    std::optional<int> identityMax;
    std::optional<int> passwordMax;
};

class CWifiSettingsLogic
{
public:
    static constexpr int s_nSsidBytes = 32;
    static constexpr int s_nWepKeyBytes = 33;
    static constexpr int s_nPskKeyBytes = 63;
    static constexpr int s_nEapTextBytes = 32;
    static constexpr int s_nAddressBytes = 16;

    // The records as the form shows them (secrets stay empty).
    static tagWifiForm FromRecords(const tagDEZ_WIFI_CFG& wifi, const tagDEZ_WIFI_WORKMODE& workMode,
                                   bool workModeRead);
    // The checks of Confirm in their order; the first that fails, or nothing.
    static std::optional<tagWifiProblem> Check(const tagWifiForm& form, const tagDEZ_WIFI_CFG& stored);
    // Writes the form into the records (only after Check passed).
    static void Store(const tagWifiForm& form, tagDEZ_WIFI_CFG& wifi, tagDEZ_WIFI_WORKMODE& workMode);

    // Whether an empty secret field keeps the stored bytes.
    static bool KeepsStoredSecret(const tagWifiForm& form, const tagDEZ_WIFI_CFG& stored);

    static tagWifiOffer Offer(const Dizid::NetworkSetting& ability);
    static tagEnterpriseOffer EnterpriseOffer(const Dizid::NetworkSetting& ability, int securityMode,
                                              int method);
    // The method the enterprise panel starts with: the first the capability offers, else EAP-TTLS.
    static int FirstMethod(const Dizid::NetworkSetting& ability, int securityMode);
    // The inner-authentication items of a method when the device lists none.
    static std::vector<tagWifiItem> DefaultInnerItems(int method);

    // True when the text holds a character other than 0-9, A-F, a-f.
    static bool CheckHex(const QString& text);
    // The MAC address as "%02x:%02x:%02x:%02x:%02x:%02x".
    static QString MacText(const uint8_t* mac);
    // A byte text field that may fill its width without a terminating zero, decoded.
    static QString FieldText(const char* field, int width, bool deviceCodec);
};
