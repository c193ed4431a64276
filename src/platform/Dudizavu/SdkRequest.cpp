// Results, greetings, requests and records shared by the entry points.
#include "SdkRequest.h"

#include "SdkError.h"

#include <cstring>

namespace Dudizavu
{
int FailHandle(unsigned int error)
{
    Fail(error);
    return -1;
}

bool Started()
{
    return Core().IsInitialised() || Fail(DEZ_ERR_NOT_INITIALISED);
}

bool Request(int userID, uint16_t code, const DevWire::CWriter& request, std::vector<uint8_t>& body)
{
    if (!Started())
    {
        return false;
    }
    CSdkCore& core = Core();
    const auto session = core.FindSession(userID);
    if (!session)
    {
        return Fail(DEZ_ERR_USER_ID);
    }
    const int result = session->link->Exchange(code, request.Data(), body, core.NewDeadline());
    if (result != DEZ_ERR_NONE)
    {
        core.Log().Write(LogLevel::Debug, "log-in %d: request 0x%04x failed with %d", userID, code, result);
        return Fail(static_cast<unsigned>(result));
    }
    return Succeed();
}

bool TakeRecord(const std::vector<uint8_t>& body, void* buffer, unsigned int bufferSize,
                unsigned int* bytesReturned)
{
    DevWire::CReader reader(body);
    const uint8_t* record = nullptr;
    size_t size = 0;
    if (!reader.Blob(record, size, DevWire::kMaxPayload) || !reader.AtEnd())
    {
        return Fail(DEZ_ERR_BAD_DATA);
    }
    if (bytesReturned != nullptr)
    {
        *bytesReturned = static_cast<unsigned int>(size);
    }
    if (size > bufferSize)
    {
        return Fail(DEZ_ERR_BUFFER_TOO_SMALL);
    }
    std::memcpy(buffer, record, size);
    return Succeed();
}

unsigned int ConnectError(DevWire::IoStatus status)
{
    return status == DevWire::IoStatus::TimedOut ? DEZ_ERR_TIMEOUT : DEZ_ERR_CONNECT;
}

bool HelloRequest(tagGreeting& greeting, DevWire::CWriter& hello)
{
    if (!DevWire::RandomBytes(greeting.client, sizeof greeting.client))
    {
        return false;
    }
    hello.U16(DevWire::kProtocolVersion).Raw(greeting.client, sizeof greeting.client);
    return true;
}

bool TakeHelloAnswer(const std::vector<uint8_t>& body, tagGreeting& greeting)
{
    DevWire::CReader reader(body);
    uint16_t version = 0;
    return reader.U16(version) && reader.Raw(greeting.device, sizeof greeting.device) && reader.AtEnd();
}

std::shared_ptr<CDeviceLink> Greet(const std::string& address, uint16_t port, DevWire::Deadline deadline,
                                   tagGreeting& greeting)
{
    DevWire::CWriter hello;
    if (!HelloRequest(greeting, hello))
    {
        Fail(DEZ_ERR_OPERATION);
        return nullptr;
    }
    DevWire::IoStatus status = DevWire::IoStatus::Ok;
    const int fd = DevWire::ConnectTcp(address, port, deadline, status);
    if (fd < 0)
    {
        Fail(ConnectError(status));
        return nullptr;
    }
    auto link = std::make_shared<CDeviceLink>(fd);
    std::vector<uint8_t> answer;
    const int result = link->Exchange(DevWire::kHello, hello.Data(), answer, deadline);
    if (result != DEZ_ERR_NONE || !TakeHelloAnswer(answer, greeting))
    {
        Fail(result != DEZ_ERR_NONE ? static_cast<unsigned>(result) : DEZ_ERR_BAD_DATA);
        return nullptr;
    }
    return link;
}

void WriteLinkProof(DevWire::CWriter& open, const tagSession& session, const tagGreeting& greeting,
                    uint16_t openCode)
{
    const auto proof =
        DevWire::LinkProof(session.linkKey, greeting.Nonces(), openCode, session.sessionId.data());
    open.Raw(session.sessionId.data(), session.sessionId.size()).Raw(proof.data(), proof.size());
}

std::shared_ptr<CDeviceLink> OpenSecondaryLink(int userID, uint16_t openCode, const DevWire::CWriter& request,
                                               std::vector<uint8_t>* answer)
{
    if (!Started())
    {
        return nullptr;
    }
    CSdkCore& core = Core();
    const auto session = core.FindSession(userID);
    if (!session)
    {
        Fail(DEZ_ERR_USER_ID);
        return nullptr;
    }
    const DevWire::Deadline deadline = core.NewDeadline();
    tagGreeting greeting;
    auto link = Greet(session->address, session->port, deadline, greeting);
    if (!link)
    {
        return nullptr;
    }
    DevWire::CWriter open;
    WriteLinkProof(open, *session, greeting, openCode);
    open.Raw(request.Data().data(), request.Data().size());
    std::vector<uint8_t> body;
    const int result = link->Exchange(openCode, open.Data(), body, deadline);
    if (result != DEZ_ERR_NONE)
    {
        Fail(static_cast<unsigned>(result));
        return nullptr;
    }
    if (!link->Seal(
            DevWire::LinkSealKeys(session->linkKey, greeting.Nonces(), openCode, session->sessionId.data())))
    {
        Fail(DEZ_ERR_OPERATION);
        return nullptr;
    }
    if (answer != nullptr)
    {
        *answer = std::move(body);
    }
    return link;
}
} // namespace Dudizavu
