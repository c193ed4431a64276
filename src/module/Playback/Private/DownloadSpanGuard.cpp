#include "module/Playback/Private/DownloadSpanGuard.h"

#include "module/Log/logmodule/LogModule.h"
#include "platform/StreamParse/StreamParse.h"

namespace Dizid
{

CDownloadSpanGuard::~CDownloadSpanGuard()
{
    Stop();
}

void CDownloadSpanGuard::Start(const unsigned char* header, int64_t lastSecond)
{
    Stop();
    m_bPassed = false;
    m_lastUs = lastSecond * 1000000;
    m_handle = StreamParseGetSafeHandle();
    if (m_handle == -1)
    {
        DIZID_LOG_ERR("[qa][CDownloadSpanGuard::Start]no parser handle: the span is not watched");
        return;
    }
    StreamParseOpenStreamEx(m_handle, header);
}

bool CDownloadSpanGuard::Input(const unsigned char* data, unsigned int length)
{
    if (m_handle == -1 || m_bPassed)
        return m_bPassed;
    if (StreamParseInputData(m_handle, data, length) == 0)
        return false;
    tagStreamParsePacket packet = {};
    while (StreamParseGetPacketEx(m_handle, &packet) == 0)
    {
        const bool picture =
            packet.nType == STREAMPARSE_PACKET_KEY || packet.nType == STREAMPARSE_PACKET_VIDEO;
        if (picture && packet.llWallTimeUs >= 0 && packet.llWallTimeUs > m_lastUs)
        {
            m_bPassed = true;
            break;
        }
    }
    return m_bPassed;
}

void CDownloadSpanGuard::Stop()
{
    if (m_handle != -1)
        StreamParseClose(m_handle);
    m_handle = -1;
}

} // namespace Dizid
