// Address look-up by name or serial.
#include "IpServer.h"

#include "platform/DevWire/WireSocket.h"

namespace DevSim
{
namespace
{
constexpr size_t kMaxKey = 256;
constexpr unsigned kAnswerTimeoutMs = 5000;
} // namespace

const CSimDevice* CIpServer::Find(const std::string& name, const std::string& serial) const
{
    // A name, when given, is looked for first, then the serial.
    for (const auto& device : m_devices)
    {
        if (!name.empty() && device->Profile().ipServerName == name)
        {
            return device.get();
        }
    }
    for (const auto& device : m_devices)
    {
        if (!serial.empty() && device->Live().serial == serial)
        {
            return device.get();
        }
    }
    return nullptr;
}

void CIpServer::Serve(int fd, const std::atomic<bool>& stopping) const
{
    DevWire::tagFrame frame;
    while (!stopping.load() && DevWire::RecvFrame(fd, frame, DevWire::kNoDeadline) == DevWire::IoStatus::Ok)
    {
        DevWire::CReader request(frame.payload);
        DevWire::CWriter body;
        const uint8_t* name = nullptr;
        const uint8_t* serial = nullptr;
        size_t nameSize = 0;
        size_t serialSize = 0;
        int status = DEZ_ERR_UNSUPPORTED;
        if (frame.header.code == DevWire::kResolve)
        {
            status = DEZ_ERR_BAD_DATA;
            if (request.Blob(name, nameSize, kMaxKey) && request.Blob(serial, serialSize, kMaxKey) &&
                request.AtEnd())
            {
                const CSimDevice* device =
                    Find(std::string(reinterpret_cast<const char*>(name), nameSize),
                         std::string(reinterpret_cast<const char*>(serial), serialSize));
                status = device == nullptr ? DEZ_ERR_NOT_REGISTERED : DEZ_ERR_NONE;
                if (device != nullptr)
                {
                    body.Text(device->Address()).U32(device->Port());
                }
            }
        }
        if (DevWire::SendFrame(
                fd, frame.header.code | DevWire::kAnswerFlag, frame.header.sequence,
                DevWire::AnswerPayload(status, status == 0 ? body.Data() : std::vector<uint8_t>{}),
                DevWire::DeadlineIn(kAnswerTimeoutMs)) != DevWire::IoStatus::Ok)
        {
            break;
        }
    }
}
} // namespace DevSim
