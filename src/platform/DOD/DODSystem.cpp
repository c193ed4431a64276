// Start-up, clocks, last error, host-name resolution and debug output of the runtime.
#include "platform/DOD/DOD.h"
#include "platform/DOD/DODPrivate.h"

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <netdb.h>
#include <sys/socket.h>
#include <thread>

namespace
{
thread_local int t_lastError = 0;
std::atomic<DOD_DEBUG_SINK> g_debugSink{nullptr};
} // namespace

namespace DodPrivate
{
void SetLastError(int error)
{
    t_lastError = error;
}

int Fail(int error)
{
    t_lastError = error;
    return -1;
}
} // namespace DodPrivate

int DOD_Init(void)
{
    return 0;
}

int DOD_Fini(void)
{
    return 0;
}

int DOD_GetLastError(void)
{
    return t_lastError;
}

void DOD_Sleep(unsigned int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

int64_t DOD_GetTimeTick64(void)
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

unsigned int DOD_GetTimeTick(void)
{
    return static_cast<unsigned int>(DOD_GetTimeTick64());
}

int DOD_GetAddressInfo(const char* host, const char* service, const void* /*hints*/, DOD_ADDRINFO** result)
{
    if (host == nullptr || result == nullptr)
        return DodPrivate::Fail(EINVAL);
    *result = nullptr;
    struct addrinfo hints = {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    struct addrinfo* list = nullptr;
    int rc = ::getaddrinfo(host, service, &hints, &list);
    if (rc != 0)
        return DodPrivate::Fail(rc == EAI_SYSTEM ? errno : ENOENT);
    DOD_ADDRINFO** tail = result;
    for (struct addrinfo* ai = list; ai != nullptr; ai = ai->ai_next)
    {
        auto* item = new DOD_ADDRINFO();
        item->family = ai->ai_family;
        const void* raw = ai->ai_family == AF_INET
                              ? static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(ai->ai_addr)->sin_addr)
                              : static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(ai->ai_addr)->sin6_addr);
        ::inet_ntop(ai->ai_family, raw, item->address, sizeof item->address);
        *tail = item;
        tail = &item->next;
    }
    ::freeaddrinfo(list);
    return 0;
}

void DOD_FreeAddressInfo(DOD_ADDRINFO* result)
{
    while (result != nullptr)
    {
        DOD_ADDRINFO* next = result->next;
        delete result;
        result = next;
    }
}

int DOD_InetPton(int family, const char* text, void* address)
{
    if (text == nullptr || address == nullptr)
        return -1;
    return ::inet_pton(family, text, address);
}

void DOD_SetDebugSink(DOD_DEBUG_SINK sink)
{
    g_debugSink.store(sink);
}

void DOD_OutputDebugString(const char* text)
{
    if (text == nullptr)
        return;
    if (DOD_DEBUG_SINK sink = g_debugSink.load())
        sink(text);
    else
        std::fprintf(stderr, "%s\n", text);
}

void DOD_OutputDebug(const char* format, ...)
{
    if (format == nullptr)
        return;
    char line[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    DOD_OutputDebugString(line);
}
