// Failure of a handle dereference.
#pragma once

#include <exception>
#include <string>

namespace Dizid
{

// Thrown when an empty handle is dereferenced; what() returns the message.  Users catch this base
// (by reference) around a dereference and turn it into their own failure result.
class CHandleException : public std::exception
{
public:
    explicit CHandleException(const std::string& message);
    ~CHandleException() override;

    const char* what() const noexcept override;

private:
    std::string m_strMessage;
};

} // namespace Dizid
