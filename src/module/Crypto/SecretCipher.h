// Encryption at rest of secrets that must be replayed (device, NVR, decoder and
// SMTP passwords, the remembered log-in): AES-256-GCM with a per-installation
// random key kept in a key file readable by its owner only (mode 0600), created
// on first use.
//
// Stored form: "$gcm1$" followed by Base64 of nonce (12 bytes), cipher text and
// tag (16 bytes).  The empty secret is stored as the empty text.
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

    // False when the key file cannot be read or created.
    bool Encrypt(const std::string& plain, std::string& stored);
    // False when the text is in cipher form but cannot be decrypted (other key,
    // damaged text) or the key is unavailable; plain is then empty.
    bool Decrypt(const std::string& stored, std::string& plain);

    // Whether a stored text has the cipher form.
    static bool IsCipherText(const std::string& stored);
    const std::string& GetKeyPath() const { return m_strKeyPath; }

private:
    bool LoadKey();

    std::string m_strKeyPath;
    std::mutex m_mutex;
    bool m_bKeyLoaded = false;
    unsigned char m_key[32] = {};
};

} // namespace Dizid
