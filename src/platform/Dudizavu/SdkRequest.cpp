// Results, greetings, requests and records shared by the entry points.
#include "SdkRequest.h"

#include "AnswerParse.h"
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

std::shared_ptr<CDeviceLink> Greet(const std::string& address, uint16_t port, DevWire::Deadline deadline)
{
    DevWire::IoStatus status = DevWire::IoStatus::Ok;
    int fd = DevWire::ConnectTcp(address, port, deadline, status);
    if (fd < 0)
    {
        Fail(ConnectError(status));
        return nullptr;
    }
    auto tls = DevWire::CLinkTls::Connect(fd, deadline, status);
    if (!tls)
    {
        DevWire::CloseSocket(fd);
        Fail(status == DevWire::IoStatus::TimedOut ? DEZ_ERR_TIMEOUT : DEZ_ERR_CONNECT);
        return nullptr;
    }
    auto link = std::make_shared<CDeviceLink>(fd, std::move(tls));
    DevWire::CWriter hello;
    hello.U16(DevWire::kProtocolVersion);
    std::vector<uint8_t> answer;
    const int result = link->Exchange(DevWire::kHello, hello.Data(), answer, deadline);
    uint16_t version = 0;
    if (result != DEZ_ERR_NONE || !ParseHelloAnswer(answer, version))
    {
        Fail(result != DEZ_ERR_NONE ? static_cast<unsigned>(result) : DEZ_ERR_BAD_DATA);
        return nullptr;
    }
    return link;
}

bool SameDevice(CDeviceLink& link, const tagSession& session)
{
    if (link.PeerFingerprint() == session.fingerprint)
    {
        return true;
    }
    link.Close();
    Fail(DEZ_ERR_CERTIFICATE_CHANGED);
    return false;
}

void WriteLinkOpen(DevWire::CWriter& open, const tagSession& session)
{
    open.Raw(session.sessionId.data(), session.sessionId.size())
        .Raw(session.linkToken.data(), session.linkToken.size());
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
    auto link = Greet(session->address, session->port, deadline);
    if (!link || !SameDevice(*link, *session))
    {
        return nullptr;
    }
    DevWire::CWriter open;
    WriteLinkOpen(open, *session);
    open.Raw(request.Data().data(), request.Data().size());
    std::vector<uint8_t> body;
    const int result = link->Exchange(openCode, open.Data(), body, deadline);
    if (result != DEZ_ERR_NONE)
    {
        Fail(static_cast<unsigned>(result));
        return nullptr;
    }
    if (answer != nullptr)
    {
        *answer = std::move(body);
    }
    return link;
}
} // namespace Dudizavu
