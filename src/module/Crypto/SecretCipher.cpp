#include "module/Crypto/SecretCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "module/Crypto/Base64Text.h"

namespace Dizid
{

namespace
{

const char s_szPrefix[] = "$gcm2$";       // bound to a context
const char s_szLegacyPrefix[] = "$gcm1$"; // without a context, read only
const size_t s_nPrefixLength = sizeof(s_szPrefix) - 1;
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

using CipherUpdate = int (*)(EVP_CIPHER_CTX*, unsigned char*, int*, const unsigned char*, int);

// The context goes in as associated data: authenticated, not encrypted.
bool AddContext(EVP_CIPHER_CTX* ctx, const std::string& context, CipherUpdate update)
{
    int length = 0;
    return context.empty() ||
           update(ctx, nullptr, &length, reinterpret_cast<const unsigned char*>(context.data()),
                  static_cast<int>(context.size())) == 1;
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

// Reads the key, refusing a file anyone but its owner (this user) may read or
// write, a symbolic link and anything but a regular file.  problem says why.
bool ReadKeyFile(const std::string& path, unsigned char* key, std::string& problem)
{
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
    {
        problem =
            errno == ENOENT ? "no key file" : "key file cannot be opened: " + std::string(strerror(errno));
        return false;
    }
    struct stat info = {};
    bool ok = false;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    {
        problem = "key file is not a regular file";
    }
    else if (info.st_uid != geteuid())
    {
        problem = "key file belongs to another user";
    }
    else if ((info.st_mode & 0777) != (S_IRUSR | S_IWUSR))
    {
        problem = "key file may be read or written by others (mode must be 0600)";
    }
    else
    {
        ok = ReadAll(fd, key, s_nKeyBytes);
        problem = ok ? std::string() : "key file is damaged";
    }
    close(fd);
    if (!ok)
    {
        OPENSSL_cleanse(key, s_nKeyBytes);
    }
    return ok;
}

// A new file of mode 0600 under a unique name beside path; -1 when none could be made.
int CreateTemporary(const std::string& path, std::string& temporary)
{
    for (int attempt = 0; attempt < 8; ++attempt)
    {
        unsigned char random[8];
        if (RAND_bytes(random, sizeof(random)) != 1)
        {
            return -1;
        }
        static const char s_szHex[] = "0123456789abcdef";
        temporary = path + ".new-";
        for (unsigned char byte : random)
        {
            temporary += s_szHex[byte >> 4];
            temporary += s_szHex[byte & 15];
        }
        int fd =
            open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd >= 0 || errno != EEXIST)
        {
            return fd;
        }
    }
    return -1;
}

// Creates the key file exclusively; another process creating it at the same time
// wins and its key is read instead.
bool CreateKeyFile(const std::string& path, unsigned char* key, std::string& problem)
{
    if (RAND_bytes(key, static_cast<int>(s_nKeyBytes)) != 1)
    {
        problem = "no random bytes for a key";
        return false;
    }
    std::string temporary;
    int fd = CreateTemporary(path, temporary);
    if (fd < 0)
    {
        problem = "key file cannot be created: " + std::string(strerror(errno));
        OPENSSL_cleanse(key, s_nKeyBytes);
        return false;
    }
    bool written = WriteAll(fd, key, s_nKeyBytes) && fsync(fd) == 0;
    close(fd);
    // link() fails when the key file exists already (a symbolic link too), so a key
    // is never replaced.
    bool placed = written && link(temporary.c_str(), path.c_str()) == 0;
    unlink(temporary.c_str());
    if (placed)
    {
        problem.clear();
        return true;
    }
    return ReadKeyFile(path, key, problem);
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
    if (ReadKeyFile(m_strKeyPath, m_key, m_strKeyProblem) ||
        (m_strKeyProblem == "no key file" && CreateKeyFile(m_strKeyPath, m_key, m_strKeyProblem)))
    {
        m_bKeyLoaded = true;
    }
    return m_bKeyLoaded;
}

std::string CSecretCipher::GetKeyProblem()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strKeyProblem;
}

bool CSecretCipher::IsCipherText(const std::string& stored)
{
    return stored.compare(0, s_nPrefixLength, s_szPrefix) == 0 ||
           stored.compare(0, s_nPrefixLength, s_szLegacyPrefix) == 0;
}

const char* CSecretCipher::CipherPrefix()
{
    return s_szPrefix;
}

bool CSecretCipher::Encrypt(const std::string& plain, std::string& stored, const std::string& context)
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
        !AddContext(ctx.get(), context, EVP_EncryptUpdate) ||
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

bool CSecretCipher::Decrypt(const std::string& stored, std::string& plain, const std::string& context)
{
    plain.clear();
    if (stored.empty())
    {
        return true;
    }
    std::string blob;
    if (!IsCipherText(stored) || !DecodeBase64Text(stored.substr(s_nPrefixLength), blob) ||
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
    // Texts of the older form were made without a context.
    const bool bound = stored.compare(0, s_nPrefixLength, s_szPrefix) == 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, m_key, nonce) != 1 ||
        (bound && !AddContext(ctx.get(), context, EVP_DecryptUpdate)) ||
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
