#include "platform/Vudove/PortTable.h"

#include "platform/Vudove/PlayerPort.h"
#include "platform/Vudove/Vudove.h"

namespace Vudove
{
namespace
{
thread_local int t_callbackPort = -1;
} // namespace

static_assert(RDX_MAX_PORT == 256, "the port table holds RDX_MAX_PORT ports");

CPortTable& CPortTable::Instance()
{
    static CPortTable instance;
    return instance;
}

int CPortTable::Allocate()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (std::size_t i = 0; i < m_ports.size(); ++i)
        if (!m_ports[i])
        {
            m_ports[i] = std::make_shared<CPlayerPort>(static_cast<int>(i));
            return static_cast<int>(i);
        }
    return -1;
}

bool CPortTable::Free(int port)
{
    std::shared_ptr<CPlayerPort> removed;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (port < 0 || port >= static_cast<int>(m_ports.size()) || !m_ports[static_cast<std::size_t>(port)])
            return false;
        removed.swap(m_ports[static_cast<std::size_t>(port)]);
    }
    removed->Shutdown(); // outside the table lock: it joins the port's threads
    return true;
}

std::shared_ptr<CPlayerPort> CPortTable::Find(int port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (port < 0 || port >= static_cast<int>(m_ports.size()))
        return nullptr;
    return m_ports[static_cast<std::size_t>(port)];
}

void CPortTable::SetError(int port, unsigned error)
{
    if (port == -1)
        port = t_callbackPort;
    if (const std::shared_ptr<CPlayerPort> found = Find(port))
        found->SetError(error);
    else
        m_globalError = error;
}

CCallbackPortScope::CCallbackPortScope(int port) : m_previous(t_callbackPort)
{
    t_callbackPort = port;
}

CCallbackPortScope::~CCallbackPortScope()
{
    t_callbackPort = m_previous;
}

int CCallbackPortScope::Current()
{
    return t_callbackPort;
}

} // namespace Vudove
