// Value <-> text conversions with a standard string stream's default formatting:
// integers (and unscoped enumerations) in decimal, double with six significant digits,
// strings unchanged.  Used for stored settings, XML values and SQL texts.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace Dizid
{

template <typename T>
std::string StringCast(const T& value)
{
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

// Reads one value from the start of text: leading white space is skipped and reading
// stops at the first character that does not belong to the value ("12ab" gives 12).
// A text that does not start with a value of T (or a number out of T's range) gives
// T's zero value.  For std::string: the first white-space-delimited word.
template <typename T>
T ConvertFromString(const std::string& text)
{
    std::istringstream stream(text);
    T value{};
    if (!(stream >> value))
        return T{};
    return value;
}

// Empties values, then appends ConvertFromString<T> of every non-empty piece of text
// between separators, in order (",1,,22,3," gives 1, 22, 3).
template <typename T>
void StringToArray(std::vector<T>& values, const std::string& text, char separator)
{
    values.clear();
    std::size_t start = 0;
    while (start <= text.size())
    {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            values.push_back(ConvertFromString<T>(text.substr(start, end - start)));
        start = end + 1;
    }
}

// Empties text, then joins StringCast<T> of the values with the separator between two
// values ({1, 22, 3} gives "1,22,3"; no values give "").
template <typename T>
void ArrayToString(std::string& text, const std::vector<T>& values, char separator)
{
    text.clear();
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        if (i > 0)
            text += separator;
        text += StringCast<T>(values[i]);
    }
}

} // namespace Dizid
