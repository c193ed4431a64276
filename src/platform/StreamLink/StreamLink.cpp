// Clients of stream media servers' control ports.
#include "platform/StreamLink/StreamLink.h"

#include "PlayerTable.h"

#include "platform/DevWire/WireSocket.h"

#include <map>
#include <memory>
#include <mutex>

namespace
{
struct tagClient
{
    std::mutex io;
    int fd = -1;
    uint32_t sequence = 0;
    ~tagClient() { DevWire::CloseSocket(fd); }
};

struct tagLibrary
{
    std::mutex mutex;
    bool initialised = false;
    MF_HANDLE nextHandle = 1;
    std::map<MF_HANDLE, std::shared_ptr<tagClient>> clients;
};

tagLibrary& Library()
{
    static tagLibrary library;
    return library;
}

std::shared_ptr<tagClient> Find(MF_HANDLE handle)
{
    tagLibrary& library = Library();
    std::lock_guard<std::mutex> lock(library.mutex);
    const auto found = library.clients.find(handle);
    return found == library.clients.end() ? nullptr : found->second;
}

int Failed(int* error, int number)
{
    if (error != nullptr)
    {
        *error = number;
    }
    return -1;
}

int ErrorOf(DevWire::ExchangeStatus status)
{
    switch (status)
    {
    case DevWire::ExchangeStatus::Closed:
        return MF_ERR_SESSION_ENDED;
    case DevWire::ExchangeStatus::BadAnswer:
    case DevWire::ExchangeStatus::Malformed:
        return MF_ERR_STATE;
    default:
        return MF_ERR_NETWORK;
    }
}

// One exchange on the client's connection; 0 with the answer's body, or -1 with *error set.
int Request(MF_HANDLE handle, uint16_t code, const DevWire::CWriter& request, std::vector<uint8_t>& body,
            int* error)
{
    const auto client = Find(handle);
    if (!client)
    {
        return Failed(error, MF_ERR_PARAMETER);
    }
    std::lock_guard<std::mutex> lock(client->io);
    DevWire::tagAnswer answer;
    const auto status = DevWire::Exchange(client->fd, code, ++client->sequence, request.Data(),
                                          DevWire::DeadlineIn(MF_TIMEOUT_MS), answer);
    if (status != DevWire::ExchangeStatus::Ok)
    {
        // A late answer would leave the connection out of step: close it.
        DevWire::ShutdownSocket(client->fd);
        return Failed(error, ErrorOf(status));
    }
    if (answer.status != 0)
    {
        // The server's own reason is positive; anything else would read as one of ours or none.
        return Failed(error, answer.status > 0 ? answer.status : MF_ERR_SERVER);
    }
    body = std::move(answer.body);
    return 0;
}
} // namespace

extern "C"
{

    int InitStreamClientLib(void)
    {
        tagLibrary& library = Library();
        std::lock_guard<std::mutex> lock(library.mutex);
        library.initialised = true;
        StreamLink::OpenPlayers();
        return 0;
    }

    int FiniStreamClientLib(void)
    {
        std::map<MF_HANDLE, std::shared_ptr<tagClient>> clients;
        tagLibrary& library = Library();
        {
            std::lock_guard<std::mutex> lock(library.mutex);
            library.initialised = false;
            clients.swap(library.clients);
        }
        StreamLink::ClosePlayers();
        return 0;
    }

    MF_HANDLE MF_ClientInit(const char* address, uint16_t port)
    {
        tagLibrary& library = Library();
        {
            std::lock_guard<std::mutex> lock(library.mutex);
            if (!library.initialised || address == nullptr)
            {
                return 0;
            }
        }
        DevWire::IoStatus status = DevWire::IoStatus::Ok;
        const int fd = DevWire::ConnectTcp(address, port, DevWire::DeadlineIn(MF_TIMEOUT_MS), status);
        if (fd < 0)
        {
            return 0;
        }
        auto client = std::make_shared<tagClient>();
        client->fd = fd;
        std::lock_guard<std::mutex> lock(library.mutex);
        if (!library.initialised)
        {
            return 0;
        }
        const MF_HANDLE handle = library.nextHandle++;
        library.clients[handle] = std::move(client);
        return handle;
    }

    int MF_ClientRemoteConfig(MF_HANDLE client, uint16_t rtspPort, uint16_t privatePort, uint16_t poolUpper,
                              uint16_t poolLower, int* error)
    {
        DevWire::CWriter request;
        request.U16(rtspPort).U16(privatePort).U16(poolUpper).U16(poolLower);
        std::vector<uint8_t> body;
        return Request(client, DevWire::kSmsRemoteConfig, request, body, error);
    }

    int MF_StateQuery(MF_HANDLE client, uint32_t* linkCount, uint32_t* streamCount, uint16_t* poolLower,
                      uint16_t* poolUpper, uint16_t* rtspPort, int* error)
    {
        std::vector<uint8_t> body;
        if (Request(client, DevWire::kSmsStateQuery, DevWire::CWriter(), body, error) != 0)
        {
            return -1;
        }
        DevWire::CReader reader(body);
        uint32_t links = 0;
        uint32_t streams = 0;
        uint16_t lower = 0;
        uint16_t upper = 0;
        uint16_t rtsp = 0;
        if (!reader.U32(links) || !reader.U32(streams) || !reader.U16(lower) || !reader.U16(upper) ||
            !reader.U16(rtsp) || !reader.AtEnd())
        {
            return Failed(error, MF_ERR_STATE);
        }
        const auto put = [](auto* target, auto value)
        {
            if (target != nullptr)
            {
                *target = value;
            }
        };
        put(linkCount, links);
        put(streamCount, streams);
        put(poolLower, lower);
        put(poolUpper, upper);
        put(rtspPort, rtsp);
        return 0;
    }

    int MF_ClientDestroy(MF_HANDLE client)
    {
        tagLibrary& library = Library();
        std::shared_ptr<tagClient> removed;
        std::lock_guard<std::mutex> lock(library.mutex);
        const auto found = library.clients.find(client);
        if (found == library.clients.end())
        {
            return -1;
        }
        removed = found->second;
        library.clients.erase(found);
        return 0;
    }

} // extern "C"
