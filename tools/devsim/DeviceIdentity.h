// A simulated device's TLS identity: its own key pair and self-signed certificate, made
// at its first start and kept in its state folder ("tls-key.pem", readable by the owner
// only, and "tls-certificate.pem"), so a restart shows the same certificate.  Without a
// state folder the identity lasts for the simulator's life.
//
// The impostor fault (control port "impostor") makes the device show another key pair,
// made when first needed: a device a client has not met.
//
// Thread-safe: connection threads and the control port share it.
#pragma once

#include "platform/DevWire/TlsContext.h"

#include <memory>
#include <mutex>
#include <string>

namespace DevSim
{
class CDeviceIdentity
{
public:
    CDeviceIdentity(const std::string& folder, const std::string& name);

    // The context a connection's handshake shows; null when no identity could be made.
    std::shared_ptr<DevWire::CTlsContext> Context(bool impostor);
    // The fingerprint of the certificate Context shows.
    std::string Fingerprint(bool impostor);

private:
    struct tagShown
    {
        std::shared_ptr<DevWire::CTlsContext> context;
        std::string fingerprint;
    };
    static tagShown Show(const DevWire::tagTlsIdentity& identity);
    // The kept identity of folder, or a new one written there.
    static DevWire::tagTlsIdentity LoadOrMake(const std::string& folder, const std::string& name);
    tagShown& Shown(bool impostor);

    const std::string m_name;
    std::mutex m_mutex;
    tagShown m_own;
    tagShown m_impostor;
};
} // namespace DevSim
