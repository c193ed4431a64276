#include "module/Playback/Private/VudoveFileProbe.h"

#include "module/Playback/Private/PlayerTime.h"
#include "module/Public/SafeMapPointer.h"
#include "platform/Vudove/Vudove.h"

#include <chrono>
#include <vector>

namespace Dizid
{

namespace
{
const auto kPictureWait = std::chrono::milliseconds(1000);

CSafeMapPointer<CVudoveFileProbe>& Probes()
{
    static CSafeMapPointer<CVudoveFileProbe> probes;
    return probes;
}
} // namespace

CVudoveFileProbe::CVudoveFileProbe()
{
    int port = -1;
    if (RDX_GetPort(&port) != 0)
    {
        m_nPort = port;
        Probes().Insert(port, this);
    }
}

CVudoveFileProbe::~CVudoveFileProbe()
{
    StopPlay();
    if (m_nPort >= 0)
    {
        Probes().Remove(m_nPort);
        RDX_FreePort(m_nPort);
    }
}

bool CVudoveFileProbe::StartPlay(const std::string& path)
{
    StopPlay();
    if (m_nPort < 0 || path.empty() || !RDX_OpenFile(m_nPort, path.c_str()))
        return false;
    m_bOpen = true;
    unsigned int begin = kNoPlayerTime, end = kNoPlayerTime;
    if (!RDX_GetFileTimeEx(m_nPort, &begin, &end, nullptr))
        begin = end = kNoPlayerTime;
    m_tBegin = UnpackPlayerTime(begin);
    m_tEnd = UnpackPlayerTime(end);
    if (!RDX_SetDisplayCallBack(m_nPort, &CVudoveFileProbe::DisplayCallback) || !RDX_Play(m_nPort, nullptr))
    {
        StopPlay();
        return false;
    }
    m_bPlaying = true;
    return true;
}

bool CVudoveFileProbe::Snapshot(const std::string& jpegPath)
{
    if (!m_bPlaying || jpegPath.empty())
        return false;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_strCapturePath = jpegPath;
    m_bCaptureOK = false;
    m_bCaptureRequested = true;
    m_captured.wait_for(lock, kPictureWait, [this] { return !m_bCaptureRequested; });
    m_bCaptureRequested = false;
    return m_bCaptureOK;
}

void CVudoveFileProbe::StopPlay()
{
    if (!m_bOpen)
        return;
    RDX_Stop(m_nPort);
    RDX_SetDisplayCallBack(m_nPort, nullptr);
    RDX_CloseFile(m_nPort);
    m_bOpen = false;
    m_bPlaying = false;
    m_tBegin = m_tEnd = -1;
}

void CVudoveFileProbe::DisplayCallback(int port, char* picture, int size, int width, int height, int,
                                       int type, int)
{
    if (CVudoveFileProbe* probe = Probes().Find(port))
        probe->TakePicture(picture, size, width, height, type);
}

void CVudoveFileProbe::TakePicture(char* picture, int size, int width, int height, int type)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bCaptureRequested)
        return;
    std::vector<char> path(m_strCapturePath.begin(), m_strCapturePath.end());
    path.push_back('\0');
    m_bCaptureOK = RDX_ConvertToJpegFile(picture, size, width, height, type, path.data()) != 0;
    m_bCaptureRequested = false;
    m_captured.notify_all();
}

} // namespace Dizid
