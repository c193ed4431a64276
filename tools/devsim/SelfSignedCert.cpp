// Making, keeping and loading a server's own certificate.
#include "SelfSignedCert.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace DevSim
{
namespace
{
constexpr long kValidSeconds = 10L * 365 * 24 * 3600;

struct tagFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    void operator()(X509* certificate) const { X509_free(certificate); }
    void operator()(FILE* file) const { std::fclose(file); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, tagFree>;
using CertPtr = std::unique_ptr<X509, tagFree>;
using FilePtr = std::unique_ptr<FILE, tagFree>;

CertPtr MakeCertificate(EVP_PKEY* key, const std::string& name)
{
    CertPtr certificate(X509_new());
    if (!certificate)
        return nullptr;
    unsigned char serial[16];
    FILE* random = std::fopen("/dev/urandom", "rb");
    const bool drawn = random != nullptr && std::fread(serial, 1, sizeof serial, random) == sizeof serial;
    if (random != nullptr)
        std::fclose(random);
    serial[0] &= 0x7F; // a positive serial number
    BIGNUM* number = drawn ? BN_bin2bn(serial, sizeof serial, nullptr) : nullptr;
    const bool numbered =
        number != nullptr && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate.get()));
    BN_free(number);
    X509_NAME* subject = X509_get_subject_name(certificate.get());
    const bool made =
        numbered && X509_set_version(certificate.get(), 2) == 1 &&
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0) != nullptr &&
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds) != nullptr &&
        X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0) == 1 &&
        X509_set_issuer_name(certificate.get(), subject) == 1 &&
        X509_set_pubkey(certificate.get(), key) == 1 && X509_sign(certificate.get(), key, EVP_sha256()) > 0;
    return made ? std::move(certificate) : nullptr;
}

bool Save(const std::string& keyPath, const std::string& certPath, EVP_PKEY* key, X509* certificate)
{
    const int keyFd = ::open(keyPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    FilePtr keyFile(keyFd >= 0 ? ::fdopen(keyFd, "w") : nullptr);
    if (!keyFile)
    {
        if (keyFd >= 0)
            ::close(keyFd);
        return false;
    }
    FilePtr certFile(std::fopen(certPath.c_str(), "w"));
    return PEM_write_PrivateKey(keyFile.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1 && certFile &&
           PEM_write_X509(certFile.get(), certificate) == 1;
}

bool Load(const std::string& keyPath, const std::string& certPath, KeyPtr& key, CertPtr& certificate)
{
    FilePtr keyFile(std::fopen(keyPath.c_str(), "r"));
    FilePtr certFile(std::fopen(certPath.c_str(), "r"));
    if (!keyFile || !certFile)
        return false;
    key.reset(PEM_read_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr));
    certificate.reset(PEM_read_X509(certFile.get(), nullptr, nullptr, nullptr));
    return key && certificate;
}
} // namespace

bool UseSelfSignedCert(SSL_CTX* context, const std::string& folder, const std::string& name,
                       std::string& error)
{
    const std::string keyPath = folder + "/" + name + "-key.pem";
    const std::string certPath = folder + "/" + name + "-cert.pem";
    KeyPtr key;
    CertPtr certificate;
    if (folder.empty() || !Load(keyPath, certPath, key, certificate))
    {
        key.reset(EVP_EC_gen("P-256"));
        certificate = key ? MakeCertificate(key.get(), name) : nullptr;
        if (!certificate)
        {
            error = "the certificate of " + name + " could not be made";
            return false;
        }
        if (!folder.empty() && !Save(keyPath, certPath, key.get(), certificate.get()))
        {
            error = "the certificate of " + name + " could not be kept in " + folder;
            return false;
        }
    }
    if (SSL_CTX_use_certificate(context, certificate.get()) != 1 ||
        SSL_CTX_use_PrivateKey(context, key.get()) != 1 || SSL_CTX_check_private_key(context) != 1)
    {
        error = "the certificate of " + name + " does not fit its key";
        return false;
    }
    return true;
}
} // namespace DevSim
