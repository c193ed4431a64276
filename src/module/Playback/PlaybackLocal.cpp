#include "module/Playback/PlaybackLocal.h"

#include "module/Audio/SoundControler.h"
#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Playback/Private/PortControl.h"
#include "module/Public/SafeMapPointer.h"
#include "module/Public/Singleton.h"
#include "module/Public/Utility.h"
#include "platform/Vudove/Vudove.h"

#include <vector>

namespace Dizid
{

namespace
{
// Port number -> local player, for the display callback.
CSafeMapPointer<CPlaybackLocal>& Storage()
{
    static CSafeMapPointer<CPlaybackLocal> storage;
    return storage;
}

std::string FormatLocal(time_t when, const char* format, const char* fallback)
{
    struct tm local = {};
    if (when < 0 || localtime_r(&when, &local) == nullptr)
        return fallback;
    char text[32] = {};
    return strftime(text, sizeof(text), format, &local) > 0 ? text : fallback;
}

// The file's name without folder and without its last extension.
std::string BareFileName(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string CaptureFolder()
{
    tagSystemParamData settings;
    if (!CSingleton<CSystemCfgMgr>::Instance()->GetSystemParam(settings))
        return std::string();
    std::string folder = GetText(settings.CaptureFile);
    // The options page may store the folder without its final separator.
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
        folder += '/';
    return folder;
}
} // namespace

CPlaybackLocal::CPlaybackLocal() : m_pSoundControler(CSingleton<CSoundControler>::Instance())
{
    m_nPort = PortControl::ClaimPort(Storage(), this);
}

CPlaybackLocal::~CPlaybackLocal()
{
    StopPlay();
    // Also waits for a hand-over in progress that still names this player.
    m_pSoundControler->CloseSound(this);
    UnregisterWithAll();
    PortControl::ReleasePort(Storage(), m_nPort);
}

// ---- playing ------------------------------------------------------------------

bool CPlaybackLocal::StartPlay(const std::string& path, void* hWnd)
{
    if (m_nPort < 0)
        return Fail(CErrorMgr::SubOwn, ErrRefused);
    StopPlay();
    if (path.empty())
        return Fail(CErrorMgr::SubOwn, ErrRefused);
    m_tFileBegin = -1;
    m_tFileEnd = -1;
    m_nFileTime = 0;
    if (!OpenFile(path))
        return false;
    if (!RDX_Play(m_nPort, hWnd))
    {
        FailByPlayer();
        RDX_Stop(m_nPort);
        RDX_CloseFile(m_nPort);
        return false;
    }
    RDX_SetDisplayCallBack(m_nPort, &CPlaybackLocal::DisplayCBFun);
    m_hPlayWnd = hWnd;
    m_strFilePath = path;
    m_bPlaying = true;
    NotifyObservers(PlayStarted);
    return true;
}

bool CPlaybackLocal::OpenFile(const std::string& path)
{
    if (!RDX_OpenFile(m_nPort, path.c_str()))
        return FailByPlayer();
    unsigned begin = RDX_NO_TIME, end = RDX_NO_TIME, reserved = 0;
    if (!RDX_SetFileEndCallback(m_nPort, &CPlaybackLocal::PlayEndCallBack, this) ||
        !RDX_GetFileTimeEx(m_nPort, &begin, &end, &reserved))
    {
        FailByPlayer();
        // Nothing plays yet, so StopPlay would not close it: close it here.
        RDX_CloseFile(m_nPort);
        return false;
    }
    m_tFileBegin = PortControl::UnpackPackedTime(begin);
    m_tFileEnd = PortControl::UnpackPackedTime(end);
    m_nFileTime = RDX_GetFileTime(m_nPort);
    return true;
}

void CPlaybackLocal::StopPlay()
{
    // Observers hear the stop with the lock released, so one may hand work to a thread that stops.
    if (StopUnderLock())
        NotifyObservers(PlayStopped);
}

bool CPlaybackLocal::StopUnderLock()
{
    DOD_MutexGuard lock(m_Mutex);
    if (!m_bPlaying)
        return false;
    CloseSound();
    RDX_SetDisplayCallBack(m_nPort, nullptr);
    RDX_Stop(m_nPort);
    if (!RDX_CloseFile(m_nPort))
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                 "[qa][CPlaybackLocal::StopPlay]failed to RDX_CloseFile, error code: %u",
                 RDX_GetLastError(m_nPort));
    m_nSpeed = 0;
    m_nThrowBFrame = 0;
    m_bOneByOne = false;
    m_bPlaying = false;
    m_bPause = false;
    m_hPlayWnd = nullptr;
    return true;
}

// ---- controls -----------------------------------------------------------------

void CPlaybackLocal::AfterControl(PortControl::Control control)
{
    // In the order of PortControl::Control.
    static const StateType notices[] = {Paused, Resumed, FrameShown, SpeededUp, SlowedDown};
    NotifyObservers(notices[static_cast<int>(control)]);
}

bool CPlaybackLocal::Normal()
{
    if (!Pause(false))
        return false;
    const bool stepped = StepToNormalSpeed();
    m_bOneByOne = false;
    const bool played = RDX_Play(m_nPort, m_hPlayWnd) != 0;
    if (!played)
        FailByPlayer();
    NotifyObservers(NormalPlay);
    return played && stepped;
}

bool CPlaybackLocal::SetPlayPos(int percent)
{
    if (!m_bPlaying || !RDX_SetPlayPos(m_nPort, static_cast<float>(percent) / 100.0f))
        return false;
    if (m_bPause || m_bOneByOne)
        RDX_OneByOne(m_nPort); // a still picture shows the new place
    return true;
}

int CPlaybackLocal::GetPlayPos() const
{
    return m_bPlaying ? static_cast<int>(RDX_GetPlayPos(m_nPort) * 100.0f) : 0;
}

long CPlaybackLocal::GetOSDTime() const
{
    return m_bPlaying ? PortControl::UnpackPackedTime(RDX_GetSpecialData(m_nPort)) : -1;
}

// ---- snapshot -----------------------------------------------------------------

std::string CPlaybackLocal::GetSnapPath() const
{
    DOD_MutexGuard lock(m_mtxSnap);
    return m_strSnapPath;
}

std::string CPlaybackLocal::PictureTimeText() const
{
    const unsigned packed = RDX_GetSpecialData(m_nPort);
    if (packed == RDX_NO_TIME)
        return std::string();
    const long when = PortControl::UnpackPackedTime(packed);
    return FormatLocal(static_cast<time_t>(when), "%Y%m%d%H%M%S", "00000000000000");
}

std::string CPlaybackLocal::DefaultSnapPath() const
{
    const std::string dayFolder = CaptureFolder() + FormatLocal(time(nullptr), "%Y%m%d", "00000000") + "/";
    MakeFullPathDir(dayFolder.c_str());
    return dayFolder + BareFileName(m_strFilePath) + "_" + PictureTimeText() + "_" +
           std::to_string(static_cast<unsigned long>(clock())) + ".jpg";
}

bool CPlaybackLocal::Snapshot(const std::string& path)
{
    if (!m_bPlaying || m_bPause || m_bOneByOne)
        return Fail(CErrorMgr::SubOwn, ErrSnapshotRefused);
    return WaitForSnapshot(path.empty() ? DefaultSnapPath() : path);
}

bool CPlaybackLocal::WaitForSnapshot(const std::string& target)
{
    DOD_SEM semaphore = nullptr;
    if (DOD_SemCreate(&semaphore, 0) == -1)
        return false;
    {
        DOD_MutexGuard lock(m_mtxSnap);
        m_hSnapSem = semaphore;
        m_strSnapPath = target;
        m_bSnapOK = false;
        m_bSnapPending = true;
    }
    const bool signalled = DOD_SemTimedWait(&semaphore, s_nSnapshotWaitMs) == 0;
    bool written = false;
    {
        // After this the display callback leaves the semaphore alone.
        DOD_MutexGuard lock(m_mtxSnap);
        m_bSnapPending = false;
        m_hSnapSem = nullptr;
        written = m_bSnapOK;
    }
    DOD_SemDestroy(&semaphore);
    if (!signalled || !written)
        return FailByPlayer();
    return true;
}

void CPlaybackLocal::SnapshotInCallback(char* buffer, int size, int width, int height, int type)
{
    DOD_MutexGuard lock(m_mtxSnap);
    if (!m_bSnapPending)
        return;
    std::vector<char> path(m_strSnapPath.begin(), m_strSnapPath.end());
    path.push_back('\0');
    m_bSnapOK = RDX_ConvertToJpegFile(buffer, size, width, height, type, path.data()) != 0;
    m_bSnapPending = false;
    DOD_SemPost(&m_hSnapSem);
}

void CPlaybackLocal::DisplayCBFun(int port, char* buffer, int size, int width, int height, int, int type, int)
{
    if (CPlaybackLocal* player = Storage().Find(port))
        player->SnapshotInCallback(buffer, size, width, height, type);
}

void CPlaybackLocal::PlayEndCallBack(int, void* user)
{
    if (user)
        static_cast<CPlaybackLocal*>(user)->NotifyObservers(FileEnded);
}

} // namespace Dizid
