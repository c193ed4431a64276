#include "module/Playback/MixStreamPlayerParamEx.h"

#include <utility>

namespace Dizid
{

CMixStreamPlayerParamEx::CMixStreamPlayerParamEx(void* hPlayWnd, int lUserID, unsigned int dwChannelNo,
                                                 uint32_t dwStreamLSH, uint32_t dwChannelLSH,
                                                 std::string strGroupName, std::string strStreamName,
                                                 int lNVRUserID, unsigned int dwNVRChannelNo, bool bPCNVR,
                                                 uint32_t wDevicePort, std::string strDeviceAddress,
                                                 std::string strDeviceIdentifier)
    : CMixStreamPlayerParam(hPlayWnd, lUserID, dwChannelNo, dwStreamLSH, dwChannelLSH,
                            std::move(strGroupName), std::move(strStreamName), lNVRUserID, dwNVRChannelNo,
                            bPCNVR),
      m_wDevicePort(wDevicePort), m_strDeviceAddress(std::move(strDeviceAddress)),
      m_strDeviceIdentifier(std::move(strDeviceIdentifier))
{
}

CMixStreamPlayerParamEx::~CMixStreamPlayerParamEx() = default;

} // namespace Dizid
