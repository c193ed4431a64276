// One registered stream media server: its row, and its own port settings read and written through
// the stream client library.
#pragma once

#include "module/InfoMgr/DataProcess/SMSDataProcess.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/StateObservable.h"
#include "platform/DOD/DOD.h"

#include <cstdint>
#include <mutex>
#include <string>

namespace Dizid
{

struct SMSNotice
{
    enum StateType
    {
        SMSNoState = 0,
        SMSPlaceChanged = 1, // name, address or port changed
        SMSProtocolChanged = 2,
        SMSSecurityChanged = 3, // the pinned certificate, the plain-RTSP choice or the link state
    };
};

class CObservableSMS : public SMSNotice, public CStateObservable<SMSNotice::StateType>
{
public:
    using StateType = SMSNotice::StateType;
};

// Owned by CSMSMgr; cameras and pages hold CHandle<CSMS>.  Mirrors one TInfo_SMS row.  Each
// exchange with the server opens and closes a client of its own; nothing stays connected.
//
// Threads: any thread.  m_mutex (recursive) serialises the setters and is held through the whole
// SetRemoteConfig exchange; the record has a leaf lock of its own, so readers (GetData, the
// manager's finds and uniqueness checks) never wait for an exchange.  SetAddrAndPort notifies with
// m_mutex held; SetName and SetProtocolType release it around their notification.
// Errors: failures keep main module 3 errors: sub module 0 with ErrorNumber, or sub module 3 with
// ErrClientInit or the stream client library's error number.  A failed setter changes nothing.
class CSMS : public CObservableSMS, public CBaseErrorCode
{
public:
    // The server's control port the client always talks to.
    static constexpr uint16_t s_nPrivatePort = 11119;

    enum ErrorNumber : uint32_t
    {
        ErrFieldEmpty = 0x60101, // empty name or address
        ErrInUse = 0x60102,      // another server has the name, or the address and port
        ErrClientInit = 60,      // (sub module 3) no client could be opened to the server
    };

    // How the server's RTSP link stands, as last learned (run time only; a loaded server starts
    // from its record: pinned or without TLS).
    enum LinkState
    {
        LinkTls = 0,                // the pinned certificate: the password travels inside TLS
        LinkPlainOnly = 1,          // no TLS: the password would travel in clear
        LinkCertificateChanged = 2, // another certificate answered: refused until Modify accepts it
        LinkUnreachable = 3,        // the certificate could not be read when registered or modified
        LinkNotPinned = 4,          // no certificate pinned, nothing learned yet this run
    };

    explicit CSMS(const tagSMSData& data);
    ~CSMS() override;
    CSMS(const CSMS&) = delete;
    CSMS& operator=(const CSMS&) = delete;

    tagSMSData GetData() const;
    uint32_t GetLSH() const;
    std::string GetName() const;
    std::string GetAddress() const;
    uint16_t GetPort() const;

    // True without writing when nothing changes.
    bool SetAddrAndPort(const std::string& address, uint16_t port);
    // True without writing when the name is this server's own.
    bool SetName(const std::string& name);
    void SetProtocolType(tagSMSData::ProtocolType type);

    // Sets the server's RTSP listen port and media port pool through its control port
    // (privatePort); then the record's Port follows the RTSP port (with SetAddrAndPort's checks
    // and notification).  False when the server refused or could not be reached (the record
    // unchanged), or when the record could not follow (another server has this address and port;
    // the server has changed all the same).
    bool SetRemoteConfig(uint16_t rtspPort, uint16_t poolLower, uint16_t poolUpper, uint16_t privatePort);
    // Reads the server's settings through s_nPrivatePort; on failure the outputs are as the
    // library left them.
    bool GetRemoteConfig(uint16_t& poolLower, uint16_t& poolUpper, uint16_t& rtspPort);

    // Connects to address:port with TLS and reads the server's certificate fingerprint (blocks
    // for up to the stream client's time-out: never on the UI thread).  LinkTls with the
    // fingerprint, LinkPlainOnly when the server answered without TLS, else LinkUnreachable.
    static LinkState ReadCertificate(const std::string& address, uint16_t port, std::string& fingerprint);
    // Pins fingerprint (empty: none) and keeps the installer's plain-RTSP choice; writes the row
    // and notifies SMSSecurityChanged.  The link state becomes state.
    void SetSecurity(const std::string& fingerprint, bool plainRtsp, LinkState state);
    // What a stream's connection found (seen: the fingerprint that answered); notifies
    // SMSSecurityChanged only when the state changes, so the status tells it once.
    void SetLinkState(LinkState state, const std::string& seen = std::string());
    LinkState GetLinkState() const;
    // A fingerprint as people compare it: upper-case hex pairs separated by colons.
    static std::string ShownFingerprint(const std::string& fingerprint);
    // The fingerprint of the refused certificate (LinkCertificateChanged), else empty.
    std::string GetSeenFingerprint() const;

private:
    void SetError(uint32_t subModule, uint32_t number);
    void WriteRow();

    tagSMSData m_data;
    LinkState m_linkState;
    std::string m_seenFingerprint;
    mutable std::mutex m_dataMutex;
    mutable DOD_Mutex m_mutex;
};

} // namespace Dizid
