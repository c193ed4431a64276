// Private base that forbids copying the classes derived from it.
#pragma once

namespace Dizid
{

class CNoncopyable
{
public:
    CNoncopyable(const CNoncopyable&) = delete;
    CNoncopyable& operator=(const CNoncopyable&) = delete;

protected:
    CNoncopyable() = default;
    ~CNoncopyable() = default;
};

} // namespace Dizid
