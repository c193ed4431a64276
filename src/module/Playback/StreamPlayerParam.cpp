#include "module/Playback/StreamPlayerParam.h"

#include <utility>

namespace Dizid
{

CStreamPlayerParam::CStreamPlayerParam(void* hPlayWnd, int lUserID, unsigned int dwChannelNo,
                                       uint32_t dwStreamLSH, uint32_t dwChannelLSH, std::string strGroupName,
                                       std::string strStreamName)
    : m_hPlayWnd(hPlayWnd), m_lUserID(lUserID), m_dwChannelNo(dwChannelNo), m_dwStreamLSH(dwStreamLSH),
      m_dwChannelLSH(dwChannelLSH), m_strGroupName(std::move(strGroupName)),
      m_strStreamName(std::move(strStreamName))
{
}

CStreamPlayerParam::~CStreamPlayerParam() = default;

} // namespace Dizid
