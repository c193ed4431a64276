// TInfo_User: the client's own user accounts.  Passwords are stored as salted
// PBKDF2-HMAC-SHA256 hashes and checked with VerifyPassword, never compared as text.
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"

namespace Dizid
{

struct tagUserData
{
    enum UserLevel : int32_t
    {
        SuperUser = 0,
        Administrator = 1,
        Operator = 2,
    };

    uint32_t LSH = INVALID_LSH;
    char Name[65] = {};
    // A password as entered (at most 64 bytes) or, once read from the table, its
    // stored hash; wide enough for the hash.
    char Password[129] = {};
    UserLevel Type = SuperUser;
    int32_t LoginTimes = 0;
    time_t LastLoginTime = 0;
};

class CUserDataProcess
{
public:
    static bool SelectAll(std::vector<tagUserData>& users);
    // Stores the user (its password hashed) and writes the new key into LSH.
    static bool InsertInto(tagUserData& user);
    // A password field that holds the stored hash is kept; any other text is
    // taken as a new password and hashed.
    static bool Update(const tagUserData& user);
    // Removes the user and its permission rows.
    static bool DeleteByLSH(uint32_t lsh);
    static bool DeleteAll();

    // Whether the entered password matches the stored one (the Password field of a
    // record read from the table).
    static bool VerifyPassword(const std::string& stored, const std::string& entered);
    // The stored form of a password field: a hash stays, a plain text is hashed.
    static std::string StoredPassword(const std::string& password);
};

} // namespace Dizid
