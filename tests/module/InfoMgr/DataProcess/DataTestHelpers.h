// Values that break SQL built by formatting, and small helpers for the table tests.
#pragma once

#include <string>
#include <vector>

#include "module/Crypto/SecretCipher.h"
#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/InfoMgr/DataProcess/DataField.h"

namespace DizidTest
{

// Quotes, doubled quotes, format directives, comment starters, and a long text
// that fills every field to its full length.
inline const std::vector<std::string>& HostileTexts()
{
    static const std::vector<std::string> texts = []
    {
        std::vector<std::string> list = {"'", "''", "%s%n%d", ";--", "O'Neil'); DROP TABLE TInfo_User;--"};
        std::string full;
        while (full.size() < 300)
        {
            full += "ab'%;-\"";
        }
        list.push_back(full);
        return list;
    }();
    return texts;
}

// Sets a text field from a value (cut to the field) and returns what it holds.
template <size_t N>
std::string Put(char (&field)[N], const std::string& value)
{
    Dizid::SetText(field, value);
    return Dizid::GetText(field);
}

// plain as secrets were stored before they were bound to their row: encrypted for the
// column, encrypted without a context (the oldest form), and in clear.  Empty texts when
// the installation's key cannot encrypt.
inline std::vector<std::string> OlderSecretForms(const std::string& plain, const char* column)
{
    std::string columnBound;
    std::string unbound;
    Dizid::CSecretCipher cipher(Dizid::CBaseProcess::GetKeyFilePath());
    if (!cipher.Encrypt(plain, columnBound, column) || !cipher.Encrypt(plain, unbound))
        return {std::string(), std::string(), plain};
    unbound.replace(0, 6, "$gcm1$");
    return {columnBound, unbound, plain};
}

} // namespace DizidTest

#define EXPECT_SAME_TEXT(a, b, field)                                                                        \
    EXPECT_EQ(Dizid::GetText((a).field), Dizid::GetText((b).field)) << #field
