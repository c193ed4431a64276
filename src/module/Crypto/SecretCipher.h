// Encryption at rest of secrets that must be replayed (device, NVR, decoder and
// SMTP passwords, the remembered log-in): AES-256-GCM with a per-installation
// random key kept in a key file readable by its owner only (mode 0600), created
// on first use.  A key file that is not a regular file of this user with mode
// 0600 (or reached through a symbolic link) is refused, with the reason kept.
//
// Stored form: "$gcm2$" followed by Base64 of nonce (12 bytes), cipher text and
// tag (16 bytes).  The cipher text is bound to its context (its table, column and
// row kind, or the row's key, as associated data), so it decrypts nowhere else.  Texts of the older
// "$gcm1$" form, made without a context, stay readable.  The empty secret is
// stored as the empty text.
// Threads: an object may be used from any thread (the key is loaded under a lock).
#pragma once

#include <mutex>
#include <string>

namespace Dizid
{

class CSecretCipher
{
public:
    explicit CSecretCipher(std::string keyPath);
    ~CSecretCipher();
    CSecretCipher(const CSecretCipher&) = delete;
    CSecretCipher& operator=(const CSecretCipher&) = delete;

    // False when the key file cannot be read or created (see GetKeyProblem).
    bool Encrypt(const std::string& plain, std::string& stored, const std::string& context = std::string());
    // False when the text is in cipher form but cannot be decrypted (other key,
    // another context, damaged text) or the key is unavailable; plain is then empty.
    bool Decrypt(const std::string& stored, std::string& plain, const std::string& context = std::string());

    // Whether a stored text has a cipher form.
    static bool IsCipherText(const std::string& stored);
    // The form new cipher texts start with.
    static const char* CipherPrefix();
    const std::string& GetKeyPath() const { return m_strKeyPath; }
    // Why the key could not be had ("" when it could or was not asked for yet).
    std::string GetKeyProblem();

private:
    bool LoadKey();

    std::string m_strKeyPath;
    std::string m_strKeyProblem;
    std::mutex m_mutex;
    bool m_bKeyLoaded = false;
    unsigned char m_key[32] = {};
};

} // namespace Dizid
