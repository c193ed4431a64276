// Results, greetings and requests shared by the entry points.
#include "SdkRequest.h"

#include "SdkError.h"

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

unsigned int ConnectError(DevWire::IoStatus status)
{
    return status == DevWire::IoStatus::TimedOut ? DEZ_ERR_TIMEOUT : DEZ_ERR_CONNECT;
}

std::shared_ptr<CDeviceLink> Greet(const std::string& address, uint16_t port, DevWire::Deadline deadline,
                                   uint8_t (&nonce)[DevWire::kNonceSize])
{
    DevWire::IoStatus status = DevWire::IoStatus::Ok;
    const int fd = DevWire::ConnectTcp(address, port, deadline, status);
    if (fd < 0)
    {
        Fail(ConnectError(status));
        return nullptr;
    }
    auto link = std::make_shared<CDeviceLink>(fd);
    DevWire::CWriter hello;
    hello.U16(DevWire::kProtocolVersion);
    std::vector<uint8_t> answer;
    const int result = link->Exchange(DevWire::kHello, hello.Data(), answer, deadline);
    DevWire::CReader reader(answer);
    uint16_t version = 0;
    if (result != DEZ_ERR_NONE || !reader.U16(version) || !reader.Raw(nonce, sizeof nonce))
    {
        Fail(result != DEZ_ERR_NONE ? static_cast<unsigned>(result) : DEZ_ERR_BAD_DATA);
        return nullptr;
    }
    return link;
}

bool Request(int userID, uint16_t code, const DevWire::CWriter& request, std::vector<uint8_t>& body)
{
    if (!Started())
    {
        return false;
    }
    const auto session = Core().FindSession(userID);
    if (!session)
    {
        return Fail(DEZ_ERR_USER_ID);
    }
    const int result = session->link->Exchange(code, request.Data(), body, Core().NewDeadline());
    if (result != DEZ_ERR_NONE)
    {
        Core().Log().Write(LogLevel::Debug, "log-in %d: request 0x%04x failed with %d", userID, code, result);
        return Fail(static_cast<unsigned>(result));
    }
    return Succeed();
}
} // namespace Dudizavu
