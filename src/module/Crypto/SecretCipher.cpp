#include "module/Crypto/SecretCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "module/Crypto/Base64Text.h"

namespace Dizid
{

namespace
{

const char s_szPrefix[] = "$gcm1$";
const int s_nNonceBytes = 12;
const int s_nTagBytes = 16;
const size_t s_nKeyBytes = 32;

struct CipherCtxFree
{
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

bool ReadAll(int fd, unsigned char* buffer, size_t size)
{
    size_t done = 0;
    while (done < size)
    {
        ssize_t got = read(fd, buffer + done, size - done);
        if (got <= 0)
        {
            if (got < 0 && errno == EINTR)
            {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(got);
    }
    // The key file holds the key and nothing else.
    unsigned char extra = 0;
    return read(fd, &extra, 1) == 0;
}

bool WriteAll(int fd, const unsigned char* buffer, size_t size)
{
    size_t done = 0;
    while (done < size)
    {
        ssize_t put = write(fd, buffer + done, size - done);
        if (put <= 0)
        {
            if (put < 0 && errno == EINTR)
            {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(put);
    }
    return true;
}

bool ReadKeyFile(const std::string& path, unsigned char* key)
{
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        return false;
    }
    bool ok = ReadAll(fd, key, s_nKeyBytes);
    close(fd);
    return ok;
}

// Creates the key file exclusively; another process creating it at the same time
// wins and its key is read instead.
bool CreateKeyFile(const std::string& path, unsigned char* key)
{
    if (RAND_bytes(key, static_cast<int>(s_nKeyBytes)) != 1)
    {
        return false;
    }
    std::string temporary = path + ".new" + std::to_string(getpid());
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
    {
        return false;
    }
    bool written = WriteAll(fd, key, s_nKeyBytes) && fsync(fd) == 0;
    close(fd);
    // link() fails when the key file exists already, so a key is never replaced.
    bool placed = written && link(temporary.c_str(), path.c_str()) == 0;
    unlink(temporary.c_str());
    if (placed)
    {
        return true;
    }
    return ReadKeyFile(path, key);
}

} // namespace

CSecretCipher::CSecretCipher(std::string keyPath) : m_strKeyPath(std::move(keyPath)) {}

CSecretCipher::~CSecretCipher()
{
    OPENSSL_cleanse(m_key, sizeof(m_key));
}

bool CSecretCipher::LoadKey()
{
    if (m_bKeyLoaded)
    {
        return true;
    }
    if (ReadKeyFile(m_strKeyPath, m_key) || CreateKeyFile(m_strKeyPath, m_key))
    {
        m_bKeyLoaded = true;
    }
    return m_bKeyLoaded;
}

bool CSecretCipher::IsCipherText(const std::string& stored)
{
    return stored.compare(0, sizeof(s_szPrefix) - 1, s_szPrefix) == 0;
}

bool CSecretCipher::Encrypt(const std::string& plain, std::string& stored)
{
    stored.clear();
    if (plain.empty())
    {
        return true;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!LoadKey())
    {
        return false;
    }
    std::string blob(s_nNonceBytes + plain.size() + s_nTagBytes, '\0');
    unsigned char* nonce = reinterpret_cast<unsigned char*>(&blob[0]);
    unsigned char* body = nonce + s_nNonceBytes;
    unsigned char* tag = body + plain.size();
    if (RAND_bytes(nonce, s_nNonceBytes) != 1)
    {
        return false;
    }
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    int finalLength = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, m_key, nonce) != 1 ||
        EVP_EncryptUpdate(ctx.get(), body, &length, reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), body + length, &finalLength) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, s_nTagBytes, tag) != 1)
    {
        return false;
    }
    stored = s_szPrefix + EncodeBase64Text(blob);
    return true;
}

bool CSecretCipher::Decrypt(const std::string& stored, std::string& plain)
{
    plain.clear();
    if (stored.empty())
    {
        return true;
    }
    std::string blob;
    if (!IsCipherText(stored) || !DecodeBase64Text(stored.substr(sizeof(s_szPrefix) - 1), blob) ||
        blob.size() < static_cast<size_t>(s_nNonceBytes + s_nTagBytes))
    {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!LoadKey())
    {
        return false;
    }
    const unsigned char* nonce = reinterpret_cast<const unsigned char*>(blob.data());
    const unsigned char* body = nonce + s_nNonceBytes;
    int bodyLength = static_cast<int>(blob.size()) - s_nNonceBytes - s_nTagBytes;
    unsigned char tag[s_nTagBytes];
    std::copy(body + bodyLength, body + bodyLength + s_nTagBytes, tag);
    std::string out(static_cast<size_t>(bodyLength), '\0');
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    int finalLength = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, m_key, nonce) != 1 ||
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(&out[0]), &length, body, bodyLength) !=
            1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, s_nTagBytes, tag) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(&out[0]) + length, &finalLength) != 1)
    {
        OPENSSL_cleanse(&out[0], out.size());
        return false;
    }
    plain.swap(out);
    return true;
}

} // namespace Dizid
