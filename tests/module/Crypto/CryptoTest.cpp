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

    ASSERT_TRUE(cipher.Encrypt("", stored));
    EXPECT_EQ(stored, "");
}
