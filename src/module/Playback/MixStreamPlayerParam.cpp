#include "module/Playback/MixStreamPlayerParam.h"

#include <utility>

namespace Dizid
{

CMixStreamPlayerParam::CMixStreamPlayerParam(void* hPlayWnd, int lUserID, unsigned int dwChannelNo,
                                             uint32_t dwStreamLSH, uint32_t dwChannelLSH,
                                             std::string strGroupName, std::string strStreamName,
                                             int lNVRUserID, unsigned int dwNVRChannelNo, bool bPCNVR)
    : CStreamPlayerParam(hPlayWnd, lUserID, dwChannelNo, dwStreamLSH, dwChannelLSH, std::move(strGroupName),
                         std::move(strStreamName)),
      m_lNVRUserID(lNVRUserID), m_dwNVRChannelNo(dwNVRChannelNo), m_bPCNVR(bPCNVR)
{
}

CMixStreamPlayerParam::~CMixStreamPlayerParam() = default;

} // namespace Dizid
