// Sets the process's time zone for one test and puts the previous one back.
#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

namespace DizidTest
{

class CZoneGuard
{
public:
    explicit CZoneGuard(const char* zone)
    {
        const char* old = std::getenv("TZ");
        m_hadZone = old != nullptr;
        m_oldZone = old != nullptr ? old : "";
        setenv("TZ", zone, 1);
        tzset();
    }
    ~CZoneGuard()
    {
        if (m_hadZone)
            setenv("TZ", m_oldZone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    CZoneGuard(const CZoneGuard&) = delete;
    CZoneGuard& operator=(const CZoneGuard&) = delete;

private:
    bool m_hadZone = false;
    std::string m_oldZone;
};

} // namespace DizidTest
