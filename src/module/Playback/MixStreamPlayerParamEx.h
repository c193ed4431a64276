// The mixed player's parameters for a camera recorded by a PC-NVR: the recorded device's
// port, address and identifier, with which the PC-NVR is asked for its recordings.
#pragma once

#include "module/Playback/MixStreamPlayerParam.h"

#include <cstdint>
#include <string>

namespace Dizid
{

class CMixStreamPlayerParamEx : public CMixStreamPlayerParam
{
public:
    CMixStreamPlayerParamEx() = default;
    CMixStreamPlayerParamEx(void* hPlayWnd, int lUserID, unsigned int dwChannelNo, uint32_t dwStreamLSH,
                            uint32_t dwChannelLSH, std::string strGroupName, std::string strStreamName,
                            int lNVRUserID, unsigned int dwNVRChannelNo, bool bPCNVR, uint32_t wDevicePort,
                            std::string strDeviceAddress, std::string strDeviceIdentifier);
    ~CMixStreamPlayerParamEx() override;

    int GetPlayerParam() const override { return 3; }

    uint32_t m_wDevicePort = 0; // 16 bits used
    std::string m_strDeviceAddress;
    std::string m_strDeviceIdentifier;
};

} // namespace Dizid
