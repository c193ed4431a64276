// Salted, slow hashes of the client's own user passwords (PBKDF2-HMAC-SHA256).
//
// The stored form is one text: "$pbkdf2-sha256$<iterations>$<salt>$<hash>" with
// salt and hash in Base64.  Every function may run on any thread; the only state is a
// count of the rounds run.
#pragma once

#include <string>

namespace Dizid
{

class CPasswordHash
{
public:
    static const int s_nDefaultIterations = 100000;

    // A new hash of the password with a fresh random salt.  Empty on failure of
    // the random source (never expected).
    static std::string Make(const std::string& password, int iterations = s_nDefaultIterations);
    // Whether the stored text has the hash form (and so is no plain-text password).
    static bool IsHash(const std::string& stored);
    // Whether the password matches the stored hash; false for anything not in hash form.
    static bool Verify(const std::string& password, const std::string& stored);
    // Takes the time of a Verify against a hash of the default iterations and matches nothing:
    // for a name that has no hash, so that the time does not tell which names exist.
    static void VerifyNone(const std::string& password);
    // The hash rounds this process has run so far (every derivation adds its iterations):
    // lets a check see that a refused log-in paid for a whole hash without timing it.
    static unsigned long long RoundsRun();
};

} // namespace Dizid
