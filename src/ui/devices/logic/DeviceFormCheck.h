// The checks of the device and NVR add and modify dialogs, as a pure function of what was typed:
// the first failing field and its message, in the dialogs' fixed order.  The manager look-ups are
// passed in, so the rules are table-tested without a core.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace qDizid
{
enum class EFormField
{
    None,
    NickName,
    Address,
    DeviceId,
    UserName,
    Password,
    Port,
};

enum class EFormKind
{
    Device,
    NVR,
};

struct tagDeviceForm
{
    bool privateDomain = false; // "Private Domain" ticked
    bool ipServer = true;       // device dialog: the IP server way, else dynamic DNS
    QString nickName;           // trimmed
    QString address;            // trimmed
    QString deviceId;           // trimmed
    QString userName;           // trimmed
    QString password;           // as typed
    uint16_t port = 0;          // 0 when empty or not a number
};

struct tagDeviceFormRules
{
    EFormKind kind = EFormKind::Device;
    // Another object has this nick name (the caller skips the object being modified).
    std::function<bool(const QString& name)> nameTaken;
    // Another object has this address and port.
    std::function<bool(const QString& address, uint16_t port)> addressTaken;
    // When modifying: the connection as stored.  An empty password field stands for the stored
    // password, which may only go to the address, port and user name it was stored for.
    std::optional<tagDeviceForm> stored;
};

struct tagFormRefusal
{
    EFormField field = EFormField::None;
    QString message;
};

tagFormRefusal CheckDeviceForm(const tagDeviceForm& form, const tagDeviceFormRules& rules);
// What a device's or NVR's stored password holds.
constexpr int kMaxPasswordBytes = 64;

// The user name and password checks of a batch add.
tagFormRefusal CheckBatchCredentials(const QString& userName, const QString& password, EFormKind kind);
// The port typed, as an unsigned 16-bit decimal number; 0 when empty or not a number.
uint16_t FormPort(const QString& text);
} // namespace qDizid
