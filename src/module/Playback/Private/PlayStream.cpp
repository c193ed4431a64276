#include "module/Playback/Private/PlayStream.h"

#include "module/Audio/SoundControler.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Playback/Private/ClipsBuffer.h"
#include "module/Playback/Private/PortControl.h"
#include "module/Public/SafeMapPointer.h"
#include "platform/StreamParse/StreamParse.h"
#include "platform/Vudove/Vudove.h"

#include <cstring>

namespace Dizid
{

namespace
{
// Port number -> port object, for the player's callbacks.
CSafeMapPointer<CPlayStream>& Storage()
{
    static CSafeMapPointer<CPlayStream> storage;
    return storage;
}

const unsigned kRealTimeDisplayBuf = 5;
const unsigned kFileDisplayBuf = 15;
const unsigned kInputRetryMs = 15;
} // namespace

CPlayStream::CPlayStream() : m_pSoundControler(CSingleton<CSoundControler>::Instance())
{
    m_nPort = PortControl::ClaimPort(Storage(), this);
}

CPlayStream::~CPlayStream()
{
    Stop();
    // Also waits for a hand-over in progress that still names this port.
    m_pSoundControler->CloseSound(this);
    UnregisterWithAll();
    PortControl::ReleasePort(Storage(), m_nPort);
}

CPlayStream* CPlayStream::FindByPort(int port)
{
    return Storage().Find(port);
}

// ---- playing ------------------------------------------------------------------

bool CPlayStream::Play(const unsigned char* head, unsigned int headLength, void* hWnd, bool skipWhenFull,
                       bool realTime)
{
    if (m_nPort < 0)
        return Fail(CErrorMgr::SubOwn, ErrNoPort);
    Stop();
    if (!OpenPort(head, headLength, realTime))
        return false;
    if (!RDX_Play(m_nPort, hWnd))
    {
        FailByPlayer();
        RDX_Stop(m_nPort);
        RDX_CloseStream(m_nPort);
        return false;
    }
    if (!realTime)
    {
        DOD_MutexGuard lock(m_mtxClip);
        std::memcpy(m_byStreamHead, head, s_nStreamHeadSize);
        if (m_nAnalyzeHandle != -1)
            StreamParseOpenStreamEx(m_nAnalyzeHandle, m_byStreamHead);
    }
    m_hPlayWnd = hWnd;
    m_bSkipWhenFull = skipWhenFull;
    m_bRealTime = realTime;
    m_bPlaying = true;
    return true;
}

bool CPlayStream::OpenPort(const unsigned char* head, unsigned int headLength, bool realTime)
{
    if (!RDX_SetStreamOpenMode(m_nPort, realTime ? RDX_STREAM_REALTIME : RDX_STREAM_FILE) ||
        !RDX_SetDisplayCallBack(m_nPort, &CPlayStream::DisplayCBFun) ||
        !RDX_OpenStream(m_nPort, head, headLength, s_nSourceBufferSize))
        return FailByPlayer();
    if (!RDX_SetDisplayBuf(m_nPort, realTime ? kRealTimeDisplayBuf : kFileDisplayBuf))
    {
        FailByPlayer();
        RDX_CloseStream(m_nPort);
        return false;
    }
    if (realTime)
    {
        RDX_SetDisplayMode(m_nPort, RDX_DISPLAY_BY_TIME);
    }
    else
    {
        DOD_MutexGuard lock(m_mtxClip);
        if (!m_pClipsBuffer)
            m_pClipsBuffer = std::make_unique<CClipsBuffer>(s_nSourceBufferSize);
    }
    return true;
}

int CPlayStream::InputStreamData(const unsigned char* data, unsigned int length)
{
    if (!m_bPlaying)
        return InputNotPlaying;
    while (!RDX_InputData(m_nPort, data, length))
    {
        if (!m_bPlaying)
            return InputAccepted; // stopped meanwhile: nothing left to feed
        const unsigned error = RDX_GetLastError(m_nPort);
        if (error != RDX_ERR_BUFFER_FULL)
        {
            // Waiting would never help (a chunk larger than the whole buffer, a closed port).
            Fail(CErrorMgr::SubPlayer, error);
            WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                     "[qa][CPlayStream::InputStreamData]player refused %u bytes, error code: %u", length,
                     error);
            return InputRefused;
        }
        if (m_bSkipWhenFull)
            return InputDroppedFull;
        DOD_Sleep(kInputRetryMs);
        if (!m_bPlaying)
            return InputAccepted;
    }
    if (!m_bRealTime)
        KeepRecentData(data, length);
    return InputAccepted;
}

void CPlayStream::KeepRecentData(const unsigned char* data, unsigned int length)
{
    DOD_MutexGuard lock(m_mtxClip);
    if (m_pClipsBuffer)
        m_pClipsBuffer->Append(data, length);
    ClipsStream(data, length);
}

std::size_t CPlayStream::GetRecentDataSize() const
{
    DOD_MutexGuard lock(m_mtxClip);
    return m_pClipsBuffer ? m_pClipsBuffer->Size() : 0;
}

bool CPlayStream::IsEqualToStreamHead(const unsigned char* head) const
{
    if (head == nullptr)
        return false;
    DOD_MutexGuard lock(m_mtxClip);
    return std::memcmp(head, m_byStreamHead, s_nStreamHeadSize) == 0;
}

void CPlayStream::Stop()
{
    if (!m_bPlaying)
        return;
    StopClips();
    CloseSound();
    m_bPlaying = false;
    RDX_Stop(m_nPort);
    if (!RDX_CloseStream(m_nPort))
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                 "[qa][CPlayStream::Stop]failed to RDX_CloseStream, error code: %u",
                 RDX_GetLastError(m_nPort));
    m_bPause = false;
    m_bOneByOne = false;
    m_nSpeed = 0;
    m_hPlayWnd = nullptr;
    m_nThrowBFrame = 0;
    DOD_MutexGuard lock(m_mtxClip);
    std::memset(m_byStreamHead, 0, sizeof(m_byStreamHead));
    if (m_pClipsBuffer)
        m_pClipsBuffer->Clear();
}

// ---- controls -----------------------------------------------------------------

int CPlayStream::SetSpeedTo(int step)
{
    if (step < s_nMinSpeed || step > s_nMaxSpeed || !m_bPlaying)
        return 0;
    const int start = m_nSpeed;
    while (m_nSpeed != step)
    {
        const bool stepped = m_nSpeed < step ? Fast() : Slow();
        if (!stepped)
            return step - m_nSpeed; // the player refused: never ask again for the same step
    }
    return step - start;
}

bool CPlayStream::Normal()
{
    if (!Pause(false))
        return false;
    const bool stepped = StepToNormalSpeed();
    m_bOneByOne = false;
    if (!RDX_Play(m_nPort, m_hPlayWnd))
        return FailByPlayer();
    return stepped;
}

unsigned int CPlayStream::GetSourceBufferRemain() const
{
    return m_bPlaying ? RDX_GetSourceBufferRemain(m_nPort) : 0;
}

void CPlayStream::ClearBuf()
{
    if (m_bPlaying)
        RDX_ResetSourceBuffer(m_nPort);
}

bool CPlayStream::SetDisplayBuf(unsigned int frames)
{
    if (!FailUnlessPlaying())
        return false;
    return RDX_SetDisplayBuf(m_nPort, frames) || FailByPlayer();
}

bool CPlayStream::GetPictureSize(unsigned int& width, unsigned int& height)
{
    if (!m_bPlaying)
    {
        width = 0;
        height = 0;
        return Fail(CErrorMgr::SubOwn, ErrRefused);
    }
    return RDX_GetPictureSize(m_nPort, &width, &height) || FailByPlayer();
}

time_t CPlayStream::GetOSDTime() const
{
    if (!m_bPlaying)
        return -1;
    return PortControl::UnpackPackedTime(RDX_GetSpecialData(m_nPort));
}

} // namespace Dizid
