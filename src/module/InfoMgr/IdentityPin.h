// What a registered device or NVR is, checked at every log-in, in one place for both: the
// certificate it showed at its first log-in (its fingerprint, pinned beside its row), the serial
// and type its first authenticated log-in reported, the refusal of a log-in answered by another
// one until the user accepts that one, and the stop for an account the device refused.
//
// The SDK log-in goes through Login: the password goes only to the device showing the pinned
// certificate (any, before the first log-in), and the answer's serial and type travel inside TLS
// from that device, so only what an authenticated log-in gives is ever pinned.
//
// Threads: any thread; one internal mutex, never held during the SDK call.
#pragma once

#include "module/InfoMgr/DataProcess/IdentityPinDataProcess.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace Dizid
{

class CIdentityPin
{
public:
    // What answered a refused log-in: another certificate (fingerprint set, the serial unknown), or
    // the pinned one reporting another serial or type.
    struct tagAnswered
    {
        bool refused = false;
        std::string serial;
        int32_t type = -1;
        std::string fingerprint; // set when the certificate was another
    };

    CIdentityPin(EPinOwner owner, uint32_t lsh);

    // The SDK log-in against the pin: the log-in id, or -1 with the SDK's last error in error.  A
    // device showing another certificate is refused (DEZ_ERR_CERTIFICATE_CHANGED) and noted as
    // the refused identity; the account-refused stop follows the outcome.
    int Login(const std::string& address, uint16_t port, const std::string& userName,
              const std::string& password, DEZ_DEVICEINFO_V30& info, unsigned int& error);
    // Whether a device reporting serial and type is another than the one registered with them
    // (an empty serial or a type below 0: not registered yet).
    static bool IsOther(const std::string& registeredSerial, int32_t registeredType,
                        const std::string& serial, int32_t type);
    // A log-in whose serial or type is another: noted as refused, with the certificate shown.
    void RefuseReported(const std::string& serial, int32_t type);
    // A log-in that passed every check: the refusal is over, and the certificate it showed is pinned
    // when none is (the first log-in).  False when that pin cannot be stored.
    bool Passed();

    tagAnswered Refused() const;
    // The user takes what answered the refused log-in: its certificate is pinned when it was
    // another (the caller then forgets the registered serial and type, which the next log-in, from
    // that device, reports).  False when the pin cannot be stored.
    bool AcceptCertificate(const tagAnswered& answered);
    // The user changed the record (or accepted the replacement): the refusals are forgotten.
    void Forget();

    std::string Fingerprint() const;
    // Whether the last log-in was refused for the account (wrong password, locked account,
    // unknown log-in id): trying again only counts towards locking the account.
    bool AccountRefused() const { return m_accountRefused.load(); }
    void ClearAccountRefused() { m_accountRefused = false; }
    static bool IsAccountRefusal(unsigned int sdkError);

private:
    const EPinOwner m_owner;
    const uint32_t m_lsh;
    mutable std::mutex m_mutex;
    std::string m_fingerprint; // pinned; empty: none yet
    std::string m_shown;       // by the last log-in's device
    tagAnswered m_refused;
    std::atomic<bool> m_accountRefused{false};
};

} // namespace Dizid
