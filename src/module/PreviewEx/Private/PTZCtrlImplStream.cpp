#include "module/PreviewEx/Private/PTZCtrlImplStream.h"

#include "module/Public/HandleException.h"

namespace Dizid
{

int CPTZCtrlImplStream::GetUserID() const
{
    try
    {
        return GetStream()->GetChannel()->GetHostDeviceUserID();
    }
    catch (const CHandleException&)
    {
        return -1;
    }
}

int CPTZCtrlImplStream::GetChannelNo() const
{
    try
    {
        return static_cast<int>(GetStream()->GetChannel()->GetChannelNo());
    }
    catch (const CHandleException&)
    {
        return -1;
    }
}

void CPTZCtrlImplStream::SetStream(const CHandle<CStream>& stream)
{
    DOD_MutexGuard guard(m_mutex);
    m_stream = stream;
}

CHandle<CStream> CPTZCtrlImplStream::GetStream() const
{
    DOD_MutexGuard guard(m_mutex);
    return m_stream;
}

} // namespace Dizid
