// TSpecial1: the one remembered pair of user name and password, the only table
// the program creates itself.  Each value is stored encrypted (AES-256-GCM with
// the installation's key, bound to its column) as Base64 text without trailing
// "=", beside its length in bytes.  A save whose values cannot be encrypted fails
// and changes nothing.  A value that cannot be decrypted reads as empty, with a log line.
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

    // The stored text of one value of a column (bound to it); false when the value
    // cannot be encrypted.  And back: values written before the binding read too.
    static bool EncodeValue(const std::string& value, const char* column, std::string& text);
    static std::string DecodeValue(const std::string& stored, long long size, const char* column);
};

} // namespace Dizid
