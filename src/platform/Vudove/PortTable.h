// The library's ports by number, and where errors of calls without a valid
// port go.  Thread-safe.
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>

namespace Vudove
{

class CPlayerPort;

class CPortTable
{
public:
    static CPortTable& Instance();

    // The lowest free number, -1 when every port is taken.
    int Allocate();
    // Removes the port; it stops once the last call still using it returns.
    bool Free(int port);
    std::shared_ptr<CPlayerPort> Find(int port);

    // The error of the last call that had no valid port.
    unsigned GlobalError() const { return m_globalError; }
    // Records error for port, or as the global error when port is not in use.
    // Port -1 means the port whose display callback runs on this thread, if any.
    void SetError(int port, unsigned error);

private:
    CPortTable() = default;

    std::mutex m_mutex;
    std::array<std::shared_ptr<CPlayerPort>, 256> m_ports;
    std::atomic<unsigned> m_globalError{0};
};

// Marks the calling thread as running port's display callback, so that a
// failing port-less call made there (a picture conversion) sets that port's error.
class CCallbackPortScope
{
public:
    explicit CCallbackPortScope(int port);
    ~CCallbackPortScope();
    CCallbackPortScope(const CCallbackPortScope&) = delete;
    CCallbackPortScope& operator=(const CCallbackPortScope&) = delete;

    static int Current();

private:
    int m_previous;
};

} // namespace Vudove
