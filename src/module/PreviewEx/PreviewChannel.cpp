#include "module/PreviewEx/PreviewChannel.h"

namespace Dizid
{

CPreviewChannel::~CPreviewChannel()
{
    StopPreview();
}

bool CPreviewChannel::SetParams(int userID, unsigned channelNo, bool zeroChannel)
{
    DOD_MutexGuard guard(m_mutex);
    if (m_bPreviewing || userID < 0)
        return false;
    m_lUserID = userID;
    m_nChannelNo = channelNo;
    m_bZeroChannel = zeroChannel;
    m_bParamSet = true;
    return true;
}

bool CPreviewChannel::GetRealStreamParam(RealStreamParam& param) const
{
    param = RealStreamParam();
    param.iUserID = m_lUserID;
    param.iChannel = static_cast<int32_t>(m_nChannelNo.load());
    param.bZeroChannel = m_bZeroChannel;
    return true;
}

} // namespace Dizid
