// Targets a file writer must refuse, each beside a real file it must not touch: a FIFO (with a
// reader waiting, so that a plain open would go through and write into it instead of hanging the
// test), a device node and a link to the real file.  A writer that opens only regular files
// refuses all three at once.  The FIFO's reader is closed with the object.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace DizidTest
{
struct tagHostileTarget
{
    const char* kind; // "FIFO", "device", "link": the word a refusal names it by
    std::string path;
};

class CHostileTargets
{
public:
    // Made in folder (which exists): "fifo", "link" to "victim"; the device is /dev/null.
    explicit CHostileTargets(const std::string& folder)
        : m_fifo(folder + "/fifo"), m_link(folder + "/link"), m_victim(folder + "/victim")
    {
        std::ofstream(m_victim) << s_victimText;
        ::mkfifo(m_fifo.c_str(), 0600);
        m_reader = ::open(m_fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (::symlink(m_victim.c_str(), m_link.c_str()) != 0)
            m_link.clear();
    }
    ~CHostileTargets()
    {
        if (m_reader >= 0)
            ::close(m_reader);
    }
    CHostileTargets(const CHostileTargets&) = delete;
    CHostileTargets& operator=(const CHostileTargets&) = delete;

    bool Ready() const { return m_reader >= 0 && !m_link.empty(); }
    std::vector<tagHostileTarget> All() const
    {
        return {{"FIFO", m_fifo}, {"device", "/dev/null"}, {"link", m_link}};
    }
    // The file behind the link still holds what it held, the FIFO got no byte.
    bool Untouched() const
    {
        std::ifstream in(m_victim);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        char byte = 0;
        return text == s_victimText && ::read(m_reader, &byte, 1) <= 0;
    }

private:
    static constexpr const char* s_victimText = "not to be overwritten";
    std::string m_fifo;
    std::string m_link;
    std::string m_victim;
    int m_reader = -1;
};
} // namespace DizidTest
