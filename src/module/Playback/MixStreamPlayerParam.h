// The mixed player's parameters: the camera's device and the NVR (or PC-NVR) that records it.
#pragma once

#include "module/Playback/StreamPlayerParam.h"

namespace Dizid
{

class CMixStreamPlayerParam : public CStreamPlayerParam
{
public:
    CMixStreamPlayerParam() = default;
    CMixStreamPlayerParam(void* hPlayWnd, int lUserID, unsigned int dwChannelNo, uint32_t dwStreamLSH,
                          uint32_t dwChannelLSH, std::string strGroupName, std::string strStreamName,
                          int lNVRUserID, unsigned int dwNVRChannelNo, bool bPCNVR);
    ~CMixStreamPlayerParam() override;

    int GetPlayerParam() const override { return 1; }

    int m_lNVRUserID = -1;               // SDK log-in of the NVR or PC-NVR, -1 when offline or none
    unsigned int m_dwNVRChannelNo = ~0u; // the camera's channel number on the NVR
    bool m_bPCNVR = false;               // the recorder is a PC-NVR
};

} // namespace Dizid
