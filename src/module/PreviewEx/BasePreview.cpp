#include "module/PreviewEx/BasePreview.h"

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"
#include "module/InfoMgr/FileMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Playback/Private/MediaFileFinisher.h"
#include "module/Playback/Private/MediaFileName.h"
#include "module/Public/Singleton.h"
#include "platform/Vudove/Vudove.h"

#include <atomic>
#include <cstring>
#include <ctime>

#include <sys/stat.h>
#include <unistd.h>

namespace Dizid
{

namespace
{
const int kHeaderType = 1;
const unsigned kHeaderSize = CRecordSource::s_nHeaderSize;

uint32_t NumberOf(uint64_t code)
{
    return static_cast<uint32_t>(code & 0xFFFFFFFFu);
}

CErrorMgr::ErrorMgrSubModule SubModuleOf(uint64_t code)
{
    return static_cast<CErrorMgr::ErrorMgrSubModule>((code >> 32) & 0xFFFFu);
}

bool ReadSettings(tagSystemParamData& settings)
{
    return CSingleton<CSystemCfgMgr>::Instance()->GetSystemParam(settings);
}

std::atomic<std::string (*)(const std::string&)> s_snapshotTargetHook{nullptr};

// Removes the reserved name of a picture that was not taken, but only while it is still a regular
// file: a link, a FIFO or a device put in its place is not ours to remove.
void RemoveUntakenPicture(const std::string& path)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        ::unlink(path.c_str());
}
} // namespace

void CBasePreview::SetSnapshotTargetHook(std::string (*hook)(const std::string& reserved))
{
    s_snapshotTargetHook = hook;
}

CBasePreview::CBasePreview() : m_mutex(DOD_Mutex::Recursive), m_recording(m_record, *this)
{
    RegisterWith(&m_streamWrapper);
    RegisterWith(&m_playStream);
    RegisterWith(&m_record);
}

CBasePreview::~CBasePreview()
{
    StopPreview();
    m_bParamSet = false;
    UnregisterWith(&m_record);
    UnregisterWith(&m_playStream);
    UnregisterWith(&m_streamWrapper);
}

void CBasePreview::Fail(CErrorMgr::ErrorMgrSubModule sub, uint32_t number)
{
    SetLastErrorCode(CErrorMgr::CreateErrorCode(CErrorMgr::MainPreview, sub, number));
}

unsigned CBasePreview::ThrowBFramesFor(int level, unsigned current)
{
    return (level >= 0 && level <= 2) ? static_cast<unsigned>(level) : current;
}

unsigned CBasePreview::DisplayBuffersFor(int level, unsigned current)
{
    static const unsigned kBuffers[] = {3, 7, 15};
    return (level >= 0 && level <= 2) ? kBuffers[level] : current;
}

void CBasePreview::ReadPerformanceSettings()
{
    SetPlayPerformance();
    SetNetworkPerformance();
}

void CBasePreview::SetPlayPerformance()
{
    tagSystemParamData settings;
    if (ReadSettings(settings))
        m_nThrowBFrameNum = ThrowBFramesFor(static_cast<int>(settings.PlayPerformance), m_nThrowBFrameNum);
}

void CBasePreview::SetNetworkPerformance()
{
    tagSystemParamData settings;
    if (ReadSettings(settings))
        m_nDisplayBufNum = DisplayBuffersFor(static_cast<int>(settings.NetworkPerformance), m_nDisplayBufNum);
}

bool CBasePreview::StartPreview(void* window)
{
    m_mutex.Lock();
    if (!m_bParamSet)
    {
        Fail(CErrorMgr::SubOwn, ErrNotReady);
        m_mutex.Unlock();
        return false;
    }
    StopPreview();
    if (!BeforPreview())
    {
        m_mutex.Unlock();
        return false;
    }
    ReadPerformanceSettings();
    m_hWnd = window;
    m_pfnDraw = nullptr;
    m_nDrawUser = 0;
    RealStreamParam param;
    m_mutex.Unlock();
    if (!GetRealStreamParam(param))
    {
        Fail(CErrorMgr::SubOwn, ErrNotReady);
        return false;
    }
    m_mutex.Lock();
    m_bSwitchWnd = false;
    m_bSoundAtSwitch = false;
    // Previewing before joining: the connection may hand over its header on its own thread
    // before the join returns, and a header refused then does not come again.
    m_bPreviewing = true;
    bool added = false;
    m_streamWrapper.StartTakeStream(added, this, param);
    m_bPreviewing = added;
    if (!added)
    {
        Fail(m_streamWrapper.GetSubModule(), m_streamWrapper.GetLastErrorCode());
        m_mutex.Unlock();
        return false;
    }
    m_mutex.Unlock();
    NotifyPreview(PreviewStarted);
    return true;
}

void CBasePreview::StopPreview()
{
    m_record.StopRecord();
    {
        DOD_MutexGuard guard(m_mutex);
        if (!m_bPreviewing)
            return;
        m_playStream.CloseSound();
        m_bPreviewing = false;
        m_playStream.SetSkipWhenFull(true);
        m_streamWrapper.StopTakeStream(this);
        m_playStream.Stop();
    }
    AfterPreview();
    NotifyPreview(PreviewStopped);
}

void CBasePreview::Disable()
{
    StopPreview();
    m_bParamSet = false;
}

void CBasePreview::InputData(const unsigned char* data, unsigned int length, int type)
{
    if (m_bSwitchWnd)
    {
        unsigned char header[kHeaderSize] = {};
        m_streamWrapper.GetHeader(header);
        Replay(header, m_bSoundAtSwitch);
        m_bSwitchWnd = false;
    }
    if (type == kHeaderType)
    {
        if (length >= kHeaderSize && m_playStream.IsEqualToStreamHead(data))
            DOD_OutputDebug("[qa][CBasePreview::InputData]same stream head");
        else if (length >= kHeaderSize)
            Replay(data, m_playStream.HasSound());
    }
    else if (!m_playStream.IsPaused())
    {
        const int input = m_playStream.InputStreamData(data, length);
        if (input == CPlayStream::InputDroppedFull)
        {
            RealStreamParam param;
            GetRealStreamParam(param);
            DIZID_LOG_ERR(
                "[qa][CBasePreview::InputData]Skip input stream into vudove, due to the vudove buffer is "
                "full. Device name = [%s], channel no = [%d]",
                param.strDeviceIP.c_str(), param.iChannel);
        }
        else if (input == CPlayStream::InputRefused)
        {
            TellRefusedInput();
        }
    }
    m_recording.Input(data, length, type);
}

bool CBasePreview::Replay(const unsigned char* header)
{
    return Replay(header, m_playStream.HasSound());
}

bool CBasePreview::IsPictureTooLarge(uint64_t code)
{
    return code == CErrorMgr::CreateErrorCode(CErrorMgr::MainPreview, CErrorMgr::SubPlayer,
                                              RDX_ERR_PICTURE_TOO_LARGE);
}

void CBasePreview::TellRefusedInput()
{
    if (NumberOf(m_playStream.GetLastErrorCode()) != RDX_ERR_PICTURE_TOO_LARGE ||
        m_bTooLargeTold.exchange(true))
        return;
    RealStreamParam param;
    GetRealStreamParam(param);
    DIZID_LOG_ERR("[qa][CBasePreview::InputData]The stream's pictures are larger than any device sends (more "
                  "than %d pixels): not shown. Device name = [%s], channel no = [%d]",
                  RDX_MAX_PICTURE_PIXELS, param.strDeviceIP.c_str(), param.iChannel);
    Fail(CErrorMgr::SubPlayer, RDX_ERR_PICTURE_TOO_LARGE);
    NotifyPreview(StreamFailed);
}

bool CBasePreview::Replay(const unsigned char* header, bool sound)
{
    if (!m_bPreviewing)
        return false;
    m_bTooLargeTold = false;
    if (!m_playStream.Play(header, kHeaderSize, m_hWnd, true, true))
        return false;
    if (sound)
        m_playStream.OpenSound();
    m_playStream.ThrowBFrame(m_nThrowBFrameNum);
    m_playStream.SetDisplayBuf(m_nDisplayBufNum);
    return m_playStream.RegisterDrawFun(m_pfnDraw, m_nDrawUser);
}

bool CBasePreview::Display(bool show)
{
    if (!m_bPreviewing)
    {
        Fail(CErrorMgr::SubOwn, ErrNotReady);
        return false;
    }
    if (show != m_playStream.IsPaused())
        return true;
    m_playStream.ClearBuf();
    if (!m_playStream.Pause(!show))
    {
        Fail(CErrorMgr::SubOwn, NumberOf(m_playStream.GetLastErrorCode()));
        return false;
    }
    return true;
}

bool CBasePreview::SwitchWindow(void* window)
{
    if (!m_bPreviewing)
    {
        Fail(CErrorMgr::SubOwn, ErrNotReady);
        return false;
    }
    m_bSoundAtSwitch = m_playStream.HasSound();
    m_hWnd = window;
    m_playStream.Stop();
    m_bSwitchWnd = true;
    return true;
}

bool CBasePreview::SetDisplayRegion(float left, float top, float right, float bottom)
{
    if (m_playStream.SetDisplayRegion(left, top, right, bottom))
        return true;
    Fail(CErrorMgr::SubOwn, NumberOf(m_playStream.GetLastErrorCode()));
    return false;
}

bool CBasePreview::RegisterDrawFun(DrawFun draw, int user)
{
    m_pfnDraw = draw;
    m_nDrawUser = user;
    if (m_playStream.RegisterDrawFun(draw, user))
        return true;
    const uint64_t code = m_playStream.GetLastErrorCode();
    if (NumberOf(code) == 0)
        Fail(CErrorMgr::SubOwn, ErrDrawRefused);
    else
        Fail(SubModuleOf(code), NumberOf(code));
    return false;
}

bool CBasePreview::RefreshPlay() const
{
    return m_playStream.RefreshPlay();
}

// The picture file is named from the group and camera through CMediaFileName:
// both names are reduced to safe characters, the file lies inside the capture
// folder and is created exclusively before the device or the port writes it.
bool CBasePreview::Snapshot()
{
    m_strRefusedSnapshot.clear();
    if (!m_bPreviewing)
        return false;
    PreviewSnapshotParam param;
    if (!GetSnapshotParam(param))
    {
        Fail(CErrorMgr::SubOwn, ErrNotReady);
        return false;
    }
    const time_t now = ::time(nullptr);
    tagSystemParamData settings;
    const std::string folder = ReadSettings(settings) ? GetText(settings.CaptureFile) : std::string();
    std::string path =
        CMediaFileName::ReservePicturePath(folder, param.strGroupName, param.strCameraName, now);
    if (path.empty())
    {
        Fail(CErrorMgr::SubOwn, ErrNotReady);
        return false;
    }
    if (const auto hook = s_snapshotTargetHook.load())
    {
        const std::string instead = hook(path);
        if (instead != path)
            ::unlink(path.c_str());
        path = instead;
    }
    int deviceError = 0;
    const DEZ_JPEGPARA jpeg = {2, 0};
    if (!CChanelPicture::SnapshotFromDevice(deviceError, param.iUserID,
                                            static_cast<uint32_t>(param.iChannelNo), param.iChannelLSH, jpeg,
                                            path))
    {
        SnapshotParam portParam;
        portParam.iChannelLSH = param.iChannelLSH;
        portParam.iStreamLSH = param.iCameraLSH;
        portParam.strGroupName = param.strGroupName;
        portParam.strCameraName = param.strCameraName;
        if (!m_playStream.Snapshot(portParam, path))
        {
            const uint32_t number = NumberOf(m_playStream.GetLastErrorCode());
            if (number == RDX_ERR_NOT_REGULAR_FILE)
                m_strRefusedSnapshot = path;
            RemoveUntakenPicture(path);
            Fail(CErrorMgr::SubPlayer, number);
            return false;
        }
    }
    const uint64_t size = CMediaFileFinisher::FileSize(path);
    m_lastSnapshot = CSingleton<CFileMgr>::Instance()->AddSnapshotFile(param.iChannelLSH, param.iCameraLSH,
                                                                       now, CMediaFileName::BaseName(path),
                                                                       path, static_cast<uint32_t>(size));
    return true;
}

bool CBasePreview::StartRecord()
{
    if (!m_bPreviewing)
    {
        Fail(CErrorMgr::SubOwn, ErrNotReady);
        return false;
    }
    CErrorMgr::ErrorMgrSubModule sub = CErrorMgr::SubOwn;
    uint32_t number = 0;
    if (m_recording.Start(sub, number))
        return true;
    Fail(sub, number);
    return false;
}

void CBasePreview::GetStreamHeader(unsigned char (&header)[s_nHeaderSize]) const
{
    std::memset(header, 0, sizeof(header));
    m_streamWrapper.GetHeader(header);
}

void CBasePreview::MakeKeyFrame()
{
    m_streamWrapper.MakeKeyFrame();
}

void CBasePreview::Update()
{
    UpdateForBase();
}

bool CBasePreview::UpdateForBase()
{
    const int self = DOD_Thread_GetSelfId();
    return UpdateFromTaker(self) || UpdateFromPort(self) || UpdateFromRecorder(self);
}

bool CBasePreview::UpdateFromTaker(int self)
{
    const RealStreamState state = m_streamWrapper.GetState();
    if (state == RealStreamNone ||
        m_streamWrapper.GetPayload() != reinterpret_cast<void*>(static_cast<intptr_t>(self)))
        return false;
    if (state == RealStreamOpen)
    {
        NotifyPreview(StreamConnected);
    }
    else if (state == RealStreamFailed)
    {
        Fail(m_streamWrapper.GetNotifySubModule(), static_cast<uint32_t>(m_streamWrapper.GetNotifyNumber()));
        NotifyPreview(StreamFailed);
    }
    return true;
}

bool CBasePreview::UpdateFromPort(int self)
{
    const CPlayStream::StateType state = m_playStream.GetState();
    if (state == CPlayStream::StateNone || m_playStream.GetNotifyThreadId() != self)
        return false;
    if (state == CPlayStream::SoundOpened)
        NotifyPreview(SoundOpened);
    else if (state == CPlayStream::SoundClosed)
        NotifyPreview(SoundClosed);
    else if (state == CPlayStream::VolumeChanged)
        NotifyPreview(VolumeChanged);
    return true;
}

bool CBasePreview::UpdateFromRecorder(int self)
{
    const CRecord::StateType state = m_record.GetState();
    if (state == CRecord::StateNone || m_record.GetNotifyThreadId() != self)
        return false;
    switch (state)
    {
    case CRecord::RecordStarted:
        NotifyPreview(RecordStarted);
        break;
    case CRecord::RecordStopped:
        NotifyPreview(RecordStopped);
        break;
    case CRecord::DiskFull:
        NotifyPreview(RecordDiskFull);
        break;
    case CRecord::FileFinished:
        if (m_recording.CatalogueFinishedFile(m_lastClip))
            NotifyPreview(ClipCatalogued);
        break;
    default:
        break;
    }
    return true;
}

} // namespace Dizid
