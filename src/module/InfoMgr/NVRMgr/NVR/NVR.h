// One registered network video recorder (NVR): its row, its device SDK log-in and its notifications.
#pragma once

#include "module/InfoMgr/DataProcess/NVRDataProcess.h"
#include "module/InfoMgr/IdentityPin.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/LockedStateObservable.h"
#include "platform/DOD/DOD.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <atomic>
#include <mutex>
#include <string>

namespace Dizid
{

struct NVRNotice
{
    enum StateType
    {
        NVRNoState = 0,
        NVRLoggedIn = 1,        // after a successful log-in
        NVRLoggingOut = 2,      // at the start of every Logout
        NVRLoggedOut = 3,       // Logout closed the SDK log-in
        NVRIdentityRefused = 4, // a log-in refused: the NVR answering is another one
    };
};

class CObservableNVR : public NVRNotice, public CLockedStateObservable<NVRNotice::StateType>
{
public:
    using StateType = NVRNotice::StateType;
};

// Owned by CNVRMgr; others hold CHandle<CNVR>.  Mirrors one TInfo_NVR row.
//
// Threads: any thread.  m_mutex (recursive) serialises log-in, log-out, the modify operations and
// the clock setting, and is held through the SDK exchange of a log-in; the record has a leaf lock of
// its own, so readers (GetData, the manager's finds) never wait for a log-in.  Notifications run on
// the calling thread with m_mutex released (NVRLoggingOut before it is taken).
// Errors: failures keep main module 2 errors (ErrorNumber below, or sub module 1 with the SDK's
// number); the modify operations report only false, but for a change that cannot be stored
// (ErrKeyUnusable, ErrNotStored).  An unknown log-in type throws CError(2).
// Secrets: the password is never logged.
class CNVR : public CObservableNVR, public CBaseErrorCode
{
public:
    enum ErrorNumber : uint32_t
    {
        ErrDnsFailed = 0x50102,    // the host name resolved to no address
        ErrNotNVR = 0x50109,       // the device that answered is not an NVR
        ErrSerialExists = 0x5010a, // another NVR row holds the serial number
        ErrKeyUnusable = 0x5010b,  // a change not stored: the password cannot be encrypted
        ErrNotStored = 0x5010c,    // a change not stored: the database refused it
        // The NVR answering shows another certificate, or reports another serial number, than the
        // one registered.
        ErrIdentityChanged = 0x5010d,
        ErrPinNotStored = 0x5010e, // a first log-in's certificate could not be pinned: not logged in
    };

    // The IP server's port for NVR look-ups.
    static constexpr uint16_t kIPServerPort = 7071;

    explicit CNVR(const tagNVRData& data);
    // Logs out (NVRLoggingOut, and NVRLoggedOut when it was logged in).
    ~CNVR() override;

    // True when logged in at return (also when it already was: then nothing is notified).  What
    // the NVR is (its certificate, its serial) is checked as a device's is (CIdentityPin): another
    // one answering is refused (ErrIdentityChanged, NVRIdentityRefused) until accepted.
    bool Login();
    // What answered the last log-in refused with ErrIdentityChanged (refused false: none).
    CIdentityPin::tagAnswered RefusedIdentity() const { return m_pin.Refused(); }
    // The user takes the NVR that answered in place of the registered one (as CDevice's).
    bool AcceptReplacement();
    // Whether the last log-in was refused for the account; cleared by a log-in that succeeds and by
    // a stored change.  The start-up pass leaves such an NVR alone.
    bool AccountRefused() const { return m_pin.AccountRefused(); }
    void Logout();

    // Connection data by address (log-in type 0) or host name (1); false, nothing changed, while
    // logged in, for an empty name, address or user name, or a name or address and port another
    // NVR uses, or when the change cannot be stored.
    bool ModifyInIPMode(const std::string& name, const std::string& address, uint16_t port,
                        const std::string& userName, const std::string& password);
    bool ModifyInCommonDomainMode(const std::string& name, const std::string& address, uint16_t port,
                                  const std::string& userName, const std::string& password);
    bool ModifyInIPOrComDomain(const std::string& name, const std::string& address, uint16_t port,
                               const std::string& userName, const std::string& password,
                               LoginType::Type type);
    // Through an IP server (log-in type 2); allowed while logged in.
    bool ModifyInPrivateDomainMode(const std::string& name, uint16_t port, const std::string& userName,
                                   const std::string& password, const std::string& ipServerAddr,
                                   const std::string& deviceID);

    // Sets the NVR's clock to this computer's local time; false when logged out or refused.
    bool CheckTime();

    tagNVRData GetData() const;
    std::string GetName() const;
    // SDK log-in id, -1 while logged out.
    int GetUserID() const { return m_userID.load(); }
    bool IsOnline() const { return GetUserID() >= 0; }
    // From the last successful log-in's device parameters.
    bool GetVersionFlag() const { return m_versionFlag.load(); }
    // The certificate fingerprint pinned at the first log-in (empty: none yet).
    std::string GetFingerprint() const { return m_pin.Fingerprint(); }

private:
    // The log-in id; kNotReached (the error set) or kRefused (the error set and told).
    static constexpr int kNotReached = -1;
    static constexpr int kRefused = -2;
    int LoginBySdk(const tagNVRData& data, std::string& address, bool& otherIdentity);
    bool CheckLoggedInDevice(const DEZ_DEVICEINFO_V30& info, const tagNVRData& data, bool& otherIdentity);
    void LogOtherIdentity(const tagNVRData& data) const;
    bool ReadDeviceParameters(int userID);
    void FailAfterLogin(uint64_t error);
    void SetError(uint32_t subModule, uint32_t number);
    // Stores the changed row; one that cannot be stored sets the record back to before, with the reason.
    bool StoreChange(const tagNVRData& row, const tagNVRData& before);
    bool IsTakenByOther(const std::string& name, const std::string& address, uint16_t port,
                        bool nameOnly) const;

    tagNVRData m_data;
    std::atomic<int> m_userID{-1};
    std::atomic<bool> m_versionFlag{false};
    // The serial number changed during the log-in in progress (guarded by m_mutex).
    bool m_pendingRowWrite = false;
    mutable DOD_Mutex m_mutex;
    mutable std::mutex m_dataMutex;
    CIdentityPin m_pin{EPinOwner::NVR, m_data.LSH};
};

} // namespace Dizid
