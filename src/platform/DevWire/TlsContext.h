// The TLS 1.3 settings both ends of a device link share, and a device's own identity.
//
// A device shows a self-signed certificate: no authority vouches for it, so the client
// checks no chain and pins the certificate's SHA-256 fingerprint with the device's
// record instead (LinkTls.h gives it).  Only TLS 1.3 is spoken, without session
// tickets or resumption: every link makes a fresh handshake.
//
// Threads: a context is read-only once made and may serve any number of links on any
// threads at once.
#pragma once

#include <memory>
#include <string>

struct ssl_ctx_st;
struct x509_st;

namespace DevWire
{
// A key pair and its self-signed certificate, both PEM.
struct tagTlsIdentity
{
    std::string keyPem;
    std::string certificatePem;
    bool Empty() const { return keyPem.empty() || certificatePem.empty(); }
};

// A new P-256 key pair and a certificate of it for commonName, valid for twenty years;
// empty when the library failed.
tagTlsIdentity NewTlsIdentity(const std::string& commonName);

// A certificate's SHA-256 fingerprint as upper-case hex pairs between colons ("AB:01:..."),
// as a client pins it; empty for none (or a certificate that cannot be read).
std::string CertificateFingerprint(x509_st* certificate);
std::string CertificateFingerprint(const std::string& certificatePem);

// Keeps the TLS library set up until the process has ended, instead of torn down by its own exit
// handler: a thread still on a link while the process exits, or joined only by a static's end,
// would otherwise meet a library already cleaned up, and its per-thread state would be lost.
// Called before an object whose end joins such threads is made, and before any context.
void KeepTlsLibraryToTheEnd();

class CTlsContext
{
public:
    ~CTlsContext();
    CTlsContext(const CTlsContext&) = delete;
    CTlsContext& operator=(const CTlsContext&) = delete;

    // The client side of every link (one per process).  Null when the library failed.
    static std::shared_ptr<CTlsContext> Client();
    // A device showing identity; null when the key or the certificate cannot be read.
    static std::shared_ptr<CTlsContext> Server(const tagTlsIdentity& identity);

    ssl_ctx_st* Get() const { return m_context; }

private:
    explicit CTlsContext(ssl_ctx_st* context) : m_context(context) {}
    ssl_ctx_st* m_context;
};
} // namespace DevWire
