// The exception that the SQLite wrappers throw when SQLite refuses something.
#pragma once

#include <exception>
#include <string>

namespace Dizid
{

// Carries SQLite's (extended) result code and its message; what() returns the message.
class CSQlite3Error : public std::exception
{
public:
    // Also writes one line to the runtime's debug output.
    CSQlite3Error(int code, const std::string& message);
    ~CSQlite3Error() override = default;

    const char* what() const noexcept override { return m_strMessage.c_str(); }
    int GetCode() const { return m_nCode; }
    const std::string& GetMessage() const { return m_strMessage; }

private:
    int m_nCode;
    std::string m_strMessage;
};

} // namespace Dizid
