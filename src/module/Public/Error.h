// The core's exception for fatal conditions.
#pragma once

#include <exception>
#include <string>

namespace Dizid
{

// A fatal core error: a first-level code (the kind of failure), a second-level code (a detail
// whose meaning depends on the first) and an 8-bit message (English, GBK or SQLite's own text).
//
// First-level codes: 1 an observer failed during a notification (second level 0); 2 an
// enumeration value outside the handled set (0); 3 SQLite refused a statement (SQLite's result
// code); 4 stored data contradicts itself (0); 6 a worker thread ran out of memory (1).
//
// Readers use the three accessors: what() is std::exception's own and does not carry the message.
// Thrown by value; copying never throws away a code or the message.
class CError : public std::exception
{
public:
    enum Level1
    {
        ObserverFailed = 1,
        UnknownEnumValue = 2,
        DatabaseFailed = 3,
        DataInconsistent = 4,
        ThreadOutOfMemory = 6,
    };

    CError(int errorLevel1, const std::string& errorMsg, int errorLevel2) noexcept;
    ~CError() override;

    int GetErrorLevel1() const { return m_nErrorLevel1; }
    int GetErrorLevel2() const { return m_nErrorLevel2; }
    const std::string& GetErrorMsg() const { return m_strErrorMsg; }

private:
    int m_nErrorLevel1;
    int m_nErrorLevel2;
    std::string m_strErrorMsg;
};

} // namespace Dizid
