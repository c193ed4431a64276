// TSpecial1: the one remembered pair of user name and password, the only table
// the program creates itself.  Each value is stored encrypted (AES-256-GCM with
// the installation's key) as Base64 text without trailing "=", beside its length
// in bytes.  A value that cannot be decrypted reads as empty, with a log line.
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <string>

namespace Dizid
{

class CSpencialTablePassword
{
public:
    static bool CreateTable();
    static bool IsTableCreate();
    static bool HasValues();
    static bool InsertInto(const std::string& user, const std::string& password);
    // Rewrites every row.
    static bool Update(const std::string& user, const std::string& password);
    // The first row's values; false (texts unchanged) when the table is empty.
    static bool Select(std::string& user, std::string& password);

    // The stored text of one value, and back.
    static std::string EncodeValue(const std::string& value);
    static std::string DecodeValue(const std::string& stored, long long size);
};

} // namespace Dizid
