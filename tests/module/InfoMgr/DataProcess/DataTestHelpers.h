// Values that break SQL built by formatting, and small helpers for the table tests.
#pragma once

#include <string>
#include <vector>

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

} // namespace DizidTest

#define EXPECT_SAME_TEXT(a, b, field)                                                                        \
    EXPECT_EQ(Dizid::GetText((a).field), Dizid::GetText((b).field)) << #field
