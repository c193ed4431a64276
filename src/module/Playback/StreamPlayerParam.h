// What the owner of a stream player tells it about the camera whose recordings it plays.
#pragma once

#include <cstdint>
#include <string>

namespace Dizid
{

// A plain value handed to CStreamPlayer::SetParams, which takes ownership of it.
class CStreamPlayerParam
{
public:
    CStreamPlayerParam() = default;
    CStreamPlayerParam(void* hPlayWnd, int lUserID, unsigned int dwChannelNo, uint32_t dwStreamLSH,
                       uint32_t dwChannelLSH, std::string strGroupName, std::string strStreamName);
    virtual ~CStreamPlayerParam();

    // 0 for this class, 1 for the mixed player's parameters, 3 for those naming a PC-NVR's device.
    virtual int GetPlayerParam() const { return 0; }

    void* m_hPlayWnd = nullptr;       // the display surface to render into
    int m_lUserID = -1;               // SDK log-in of the camera's device, -1 when offline
    unsigned int m_dwChannelNo = ~0u; // the camera's channel number on the device
    uint32_t m_dwStreamLSH = ~0u;     // the camera's key (StreamLSH of catalogue rows)
    uint32_t m_dwChannelLSH = ~0u;    // the channel's key (ChannelLSH of catalogue rows)
    std::string m_strGroupName;       // the camera group's name
    std::string m_strStreamName;      // the camera's name
};

} // namespace Dizid
