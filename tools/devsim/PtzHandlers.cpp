// PTZ requests of a simulated device: every video channel has a head (PtzCamera.h).
#include "DeviceConnection.h"

#include <cstring>

namespace DevSim
{
int CDeviceConnection::OnPtzControl(DevWire::CReader& request, DevWire::CWriter&)
{
    int32_t channel = 0;
    uint32_t command = 0;
    uint32_t stop = 0;
    uint32_t speed = 0;
    if (!request.I32(channel) || !request.U32(command) || !request.U32(stop) || !request.U32(speed) ||
        !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (!m_device.IsVideoChannel(channel))
    {
        return DEZ_ERR_CHANNEL;
    }
    if (stop > 1)
    {
        return DEZ_ERR_PARAMETER;
    }
    return m_device.Ptz().Control(channel, command, stop == 1, speed);
}

int CDeviceConnection::OnPtzPreset(DevWire::CReader& request, DevWire::CWriter&)
{
    int32_t channel = 0;
    uint32_t command = 0;
    uint32_t preset = 0;
    if (!request.I32(channel) || !request.U32(command) || !request.U32(preset) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (!m_device.IsVideoChannel(channel))
    {
        return DEZ_ERR_CHANNEL;
    }
    return m_device.Ptz().Preset(channel, command, preset);
}

int CDeviceConnection::OnPtzCruise(DevWire::CReader& request, DevWire::CWriter&)
{
    int32_t channel = 0;
    uint32_t command = 0;
    uint8_t route = 0;
    uint8_t point = 0;
    uint16_t value = 0;
    if (!request.I32(channel) || !request.U32(command) || !request.U8(route) || !request.U8(point) ||
        !request.U16(value) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (!m_device.IsVideoChannel(channel))
    {
        return DEZ_ERR_CHANNEL;
    }
    return m_device.Ptz().Cruise(channel, command, route, point, value);
}

int CDeviceConnection::OnPtzGetCruise(DevWire::CReader& request, DevWire::CWriter& answer)
{
    int32_t channel = 0;
    int32_t route = 0;
    if (!request.I32(channel) || !request.I32(route) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (!m_device.IsVideoChannel(channel))
    {
        return DEZ_ERR_CHANNEL;
    }
    DEZ_CRUISE_RET cruise{};
    const int status = m_device.Ptz().GetCruise(channel, route, cruise);
    answer.Blob(&cruise, sizeof cruise);
    return status;
}

int CDeviceConnection::OnPtzTrack(DevWire::CReader& request, DevWire::CWriter&)
{
    int32_t channel = 0;
    uint32_t command = 0;
    if (!request.I32(channel) || !request.U32(command) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (!m_device.IsVideoChannel(channel))
    {
        return DEZ_ERR_CHANNEL;
    }
    return m_device.Ptz().Track(channel, command);
}

int CDeviceConnection::OnPtzZoomBox(DevWire::CReader& request, DevWire::CWriter&)
{
    int32_t channel = 0;
    const uint8_t* bytes = nullptr;
    size_t size = 0;
    if (!request.I32(channel) || !request.Blob(bytes, size, sizeof(DEZ_POINT_FRAME)) || !request.AtEnd() ||
        size != sizeof(DEZ_POINT_FRAME))
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (!m_device.IsVideoChannel(channel))
    {
        return DEZ_ERR_CHANNEL;
    }
    DEZ_POINT_FRAME box;
    std::memcpy(&box, bytes, sizeof box);
    return m_device.Ptz().ZoomBox(channel, box);
}

int CDeviceConnection::OnPtzLens(DevWire::CReader& request, DevWire::CWriter&)
{
    int32_t channel = 0;
    uint32_t action = 0;
    if (!request.I32(channel) || !request.U32(action) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (!m_device.IsVideoChannel(channel))
    {
        return DEZ_ERR_CHANNEL;
    }
    return m_device.Ptz().Lens(channel, action);
}
} // namespace DevSim
