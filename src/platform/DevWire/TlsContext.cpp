// TLS 1.3 contexts and self-signed device identities.
#include "platform/DevWire/TlsContext.h"

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <mutex>

namespace DevWire
{
namespace
{
constexpr long kCertificateSeconds = 20L * 366 * 24 * 3600;

struct tagFreeKey
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct tagFreeCertificate
{
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct tagFreeBio
{
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using Key = std::unique_ptr<EVP_PKEY, tagFreeKey>;
using Certificate = std::unique_ptr<X509, tagFreeCertificate>;
using Bio = std::unique_ptr<BIO, tagFreeBio>;

std::string BioText(BIO* bio)
{
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return size > 0 ? std::string(data, static_cast<size_t>(size)) : std::string();
}

bool FillCertificate(X509* certificate, EVP_PKEY* key, const std::string& commonName)
{
    unsigned char serial[16];
    if (RAND_bytes(serial, sizeof serial) != 1)
    {
        return false;
    }
    serial[0] &= 0x7F; // a positive number
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    const bool numbered = number != nullptr && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate));
    BN_free(number);
    X509_NAME* name = X509_get_subject_name(certificate);
    return numbered && X509_set_version(certificate, 2) == 1 &&
           X509_gmtime_adj(X509_getm_notBefore(certificate), -3600) != nullptr &&
           X509_gmtime_adj(X509_getm_notAfter(certificate), kCertificateSeconds) != nullptr &&
           X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                                      reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1,
                                      0) == 1 &&
           X509_set_issuer_name(certificate, name) == 1 && X509_set_pubkey(certificate, key) == 1 &&
           X509_sign(certificate, key, EVP_sha256()) > 0;
}

// What both sides set: TLS 1.3 alone, no tickets, partial writes (a frame larger than a
// record goes out record by record), and a write retried from a moved buffer.
bool CommonSettings(SSL_CTX* context)
{
    SSL_CTX_set_mode(context, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    SSL_CTX_set_options(context, SSL_OP_NO_TICKET);
    SSL_CTX_set_session_cache_mode(context, SSL_SESS_CACHE_OFF);
    return SSL_CTX_set_min_proto_version(context, TLS1_3_VERSION) == 1 &&
           SSL_CTX_set_max_proto_version(context, TLS1_3_VERSION) == 1 &&
           SSL_CTX_set_num_tickets(context, 0) == 1;
}
} // namespace

std::string CertificateFingerprint(X509* certificate)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (certificate == nullptr || X509_digest(certificate, EVP_sha256(), digest, &size) != 1)
    {
        return {};
    }
    static const char kHex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(size * 3);
    for (unsigned int i = 0; i < size; ++i)
    {
        if (i > 0)
        {
            text.push_back(':');
        }
        text.push_back(kHex[digest[i] >> 4]);
        text.push_back(kHex[digest[i] & 0x0F]);
    }
    return text;
}

std::string CertificateFingerprint(const std::string& certificatePem)
{
    Bio text(BIO_new_mem_buf(certificatePem.data(), static_cast<int>(certificatePem.size())));
    Certificate certificate(text ? PEM_read_bio_X509(text.get(), nullptr, nullptr, nullptr) : nullptr);
    return CertificateFingerprint(certificate.get());
}

tagTlsIdentity NewTlsIdentity(const std::string& commonName)
{
    Key key(EVP_EC_gen("P-256"));
    Certificate certificate(X509_new());
    Bio keyText(BIO_new(BIO_s_mem()));
    Bio certificateText(BIO_new(BIO_s_mem()));
    if (!key || !certificate || !keyText || !certificateText ||
        !FillCertificate(certificate.get(), key.get(), commonName) ||
        PEM_write_bio_PrivateKey(keyText.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1 ||
        PEM_write_bio_X509(certificateText.get(), certificate.get()) != 1)
    {
        return {};
    }
    return {BioText(keyText.get()), BioText(certificateText.get())};
}

CTlsContext::~CTlsContext()
{
    SSL_CTX_free(m_context);
}

void KeepTlsLibraryToTheEnd()
{
    // Only the library's first set-up decides whether it registers its exit handler.
    static const int kept = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
    (void)kept;
}

std::shared_ptr<CTlsContext> CTlsContext::Client()
{
    KeepTlsLibraryToTheEnd(); // before the statics below, which end at exit
    static std::mutex mutex;
    static std::shared_ptr<CTlsContext> client;
    std::lock_guard<std::mutex> lock(mutex);
    if (client)
    {
        return client;
    }
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    if (context == nullptr || !CommonSettings(context))
    {
        SSL_CTX_free(context);
        return nullptr;
    }
    // No authority signs a device's certificate: the pin of its fingerprint stands in for the
    // chain (LinkTls.h), checked before anything secret is sent.
    SSL_CTX_set_verify(context, SSL_VERIFY_NONE, nullptr);
    client.reset(new CTlsContext(context));
    return client;
}

std::shared_ptr<CTlsContext> CTlsContext::Server(const tagTlsIdentity& identity)
{
    KeepTlsLibraryToTheEnd();
    Bio keyText(BIO_new_mem_buf(identity.keyPem.data(), static_cast<int>(identity.keyPem.size())));
    Bio certificateText(
        BIO_new_mem_buf(identity.certificatePem.data(), static_cast<int>(identity.certificatePem.size())));
    if (!keyText || !certificateText)
    {
        return nullptr;
    }
    Key key(PEM_read_bio_PrivateKey(keyText.get(), nullptr, nullptr, nullptr));
    Certificate certificate(PEM_read_bio_X509(certificateText.get(), nullptr, nullptr, nullptr));
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    if (!key || !certificate || context == nullptr || !CommonSettings(context) ||
        SSL_CTX_use_certificate(context, certificate.get()) != 1 ||
        SSL_CTX_use_PrivateKey(context, key.get()) != 1 || SSL_CTX_check_private_key(context) != 1)
    {
        SSL_CTX_free(context);
        return nullptr;
    }
    return std::shared_ptr<CTlsContext>(new CTlsContext(context));
}
} // namespace DevWire
