#include "ui/users/LoginThrottle.h"

#include "module/Public/StringResource.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

CLoginThrottle::CLoginThrottle(Clock clock, std::string stateFile)
    : m_clock(std::move(clock)), m_stateFile(std::move(stateFile))
{
    Load();
}

CLoginThrottle& CLoginThrottle::Shared()
{
    const std::string& folder = Dizid::g_struStrResource.strDBPath;
    static CLoginThrottle s_throttle(Clock(), folder.empty() ? std::string() : folder + s_szStateFile);
    return s_throttle;
}

int64_t CLoginThrottle::Now() const
{
    if (m_clock)
    {
        return m_clock();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void CLoginThrottle::Load()
{
    if (m_stateFile.empty())
    {
        return;
    }
    std::ifstream file(m_stateFile);
    int failures = 0;
    int64_t allowedAt = 0;
    if (file >> failures >> allowedAt && failures >= 0 && failures <= s_nFreeFailures + 64)
    {
        m_nFailures = failures;
        m_nAllowedAt = allowedAt;
    }
}

void CLoginThrottle::Save() const
{
    if (m_stateFile.empty())
    {
        return;
    }
    // Written beside and renamed over, so a crash never leaves a half file that counts nothing.
    const std::string text = std::to_string(m_nFailures) + " " + std::to_string(m_nAllowedAt) + "\n";
    const std::string temporary = m_stateFile + ".part";
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        return;
    }
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (::close(fd) != 0 || !written || ::rename(temporary.c_str(), m_stateFile.c_str()) != 0)
    {
        ::unlink(temporary.c_str());
    }
}

int64_t CLoginThrottle::DelayAfter(int failures)
{
    if (failures < s_nFreeFailures)
    {
        return 0;
    }
    // Doubling stops at the cap long before the shift could overflow.
    int64_t delay = s_nFirstDelayMs;
    for (int i = s_nFreeFailures; i < failures && delay < s_nMaxDelayMs; ++i)
    {
        delay *= 2;
    }
    return std::min(delay, s_nMaxDelayMs);
}

int64_t CLoginThrottle::RemainingMs() const
{
    if (m_nFailures < s_nFreeFailures)
    {
        return 0;
    }
    return std::clamp<int64_t>(m_nAllowedAt - Now(), 0, DelayAfter(m_nFailures));
}

void CLoginThrottle::NoteFailure()
{
    if (m_nFailures < s_nFreeFailures + 64)
    {
        ++m_nFailures;
    }
    m_nAllowedAt = Now() + DelayAfter(m_nFailures);
    Save();
}

void CLoginThrottle::NoteSuccess()
{
    m_nFailures = 0;
    m_nAllowedAt = 0;
    Save();
}
