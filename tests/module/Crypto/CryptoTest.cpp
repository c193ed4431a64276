#include <gtest/gtest.h>

#include <sys/stat.h>

#include "module/Crypto/PasswordHash.h"
#include "module/Crypto/SecretCipher.h"
#include "support/TempDir.h"

using namespace Dizid;

// A hash verifies its own password only, and two hashes of one password differ (salt).
TEST(PasswordHash, VerifiesOnlyTheRightPassword)
{
    std::string first = CPasswordHash::Make("s3cret'", 1000);
    std::string second = CPasswordHash::Make("s3cret'", 1000);
    EXPECT_TRUE(CPasswordHash::IsHash(first));
    EXPECT_NE(first, second);
    EXPECT_TRUE(CPasswordHash::Verify("s3cret'", first));
    EXPECT_FALSE(CPasswordHash::Verify("s3cret", first));
    EXPECT_FALSE(CPasswordHash::Verify("", first));
    EXPECT_FALSE(CPasswordHash::IsHash("s3cret'"));
    EXPECT_FALSE(CPasswordHash::Verify("x", "$pbkdf2-sha256$0$AAAA$AAAA"));
}

// Secrets round-trip, the key file is private, and another key cannot read them.
TEST(SecretCipher, RoundTripWithPrivateKeyFile)
{
    DizidTest::CTempDir dir;
    CSecretCipher cipher(dir / "key");
    std::string stored;
    ASSERT_TRUE(cipher.Encrypt("pa'ss;--%s", stored));
    EXPECT_TRUE(CSecretCipher::IsCipherText(stored));
    EXPECT_EQ(stored.find("pa'ss"), std::string::npos);
    std::string plain;
    ASSERT_TRUE(cipher.Decrypt(stored, plain));
    EXPECT_EQ(plain, "pa'ss;--%s");

    struct stat info = {};
    ASSERT_EQ(stat((dir / "key").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);

    // A second object over the same file reads the same key.
    CSecretCipher again(dir / "key");
    ASSERT_TRUE(again.Decrypt(stored, plain));
    EXPECT_EQ(plain, "pa'ss;--%s");

    CSecretCipher other(dir / "other-key");
    EXPECT_FALSE(other.Decrypt(stored, plain));
    EXPECT_TRUE(plain.empty());
    std::string damaged = stored;
    damaged[damaged.size() - 3] = damaged[damaged.size() - 3] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(cipher.Decrypt(damaged, plain));
    EXPECT_FALSE(cipher.Decrypt("$gcm1$!!", plain));
    EXPECT_FALSE(cipher.Decrypt("$gcm2$!!", plain));

    ASSERT_TRUE(cipher.Encrypt("", stored));
    EXPECT_EQ(stored, "");
}

// A cipher text is bound to its context: it decrypts under that context only.
// Texts of the older form (no context) stay readable.
TEST(SecretCipher, CipherTextsAreBoundToTheirContext)
{
    DizidTest::CTempDir dir;
    CSecretCipher cipher(dir / "key");
    std::string stored;
    ASSERT_TRUE(cipher.Encrypt("device-secret", stored, "TInfo_Device.UserPwd"));
    std::string plain;
    EXPECT_TRUE(cipher.Decrypt(stored, plain, "TInfo_Device.UserPwd"));
    EXPECT_EQ(plain, "device-secret");
    for (const char* other : {"TInfo_NVR.UserPwd", "", "TInfo_Device.UserPw"})
    {
        SCOPED_TRACE(other);
        EXPECT_FALSE(cipher.Decrypt(stored, plain, other));
        EXPECT_TRUE(plain.empty());
    }
    // The older form was made without associated data.
    std::string legacy;
    ASSERT_TRUE(cipher.Encrypt("old-secret", legacy));
    legacy.replace(0, 6, "$gcm1$");
    ASSERT_TRUE(CSecretCipher::IsCipherText(legacy));
    EXPECT_TRUE(cipher.Decrypt(legacy, plain, "TInfo_Device.UserPwd"));
    EXPECT_EQ(plain, "old-secret");
}

// A key file others may read or write, of another kind, or reached through a
// symbolic link is refused with its reason and never replaced; a missing one is
// created private.
TEST(SecretCipher, UnsafeKeyFilesAreRefused)
{
    DizidTest::CTempDir dir;
    std::string stored;
    {
        CSecretCipher maker(dir / "key");
        ASSERT_TRUE(maker.Encrypt("x", stored));
    }
    const std::string key = dir / "key";
    ASSERT_EQ(symlink(key.c_str(), (dir / "link").c_str()), 0);
    ASSERT_EQ(mkdir((dir / "folder").c_str(), 0700), 0);
    struct
    {
        const char* what;
        std::string path;
        mode_t mode;
    } cases[] = {
        {"readable by the group", key, 0640}, {"readable by all", key, 0644},
        {"writable by all", key, 0602},       {"a symbolic link", dir / "link", 0600},
        {"a folder", dir / "folder", 0600},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(chmod(key.c_str(), c.mode), 0);
        CSecretCipher cipher(c.path);
        std::string again;
        EXPECT_FALSE(cipher.Encrypt("secret", again));
        EXPECT_TRUE(again.empty());
        EXPECT_FALSE(cipher.GetKeyProblem().empty());
        std::string plain;
        EXPECT_FALSE(cipher.Decrypt(stored, plain));
    }
    ASSERT_EQ(chmod(key.c_str(), 0600), 0);
    CSecretCipher restored(key);
    std::string plain;
    EXPECT_TRUE(restored.Decrypt(stored, plain));
    EXPECT_EQ(plain, "x");
}
