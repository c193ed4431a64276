#include "module/Playback/Private/RemoteStream.h"

#include "module/Log/logmodule/LogModule.h"
#include "module/Playback/NASContinuousFile.h"
#include "module/Playback/PlaybackError.h"
#include "module/Playback/Private/DezTime.h"
#include "module/Playback/Private/NetworkDriveMapper.h"
#include "module/Playback/Private/PlaySdk.h"
#include "module/Public/Error.h"
#include "platform/Vdfs/Vdfs.h"

#include <algorithm>
#include <cstring>

namespace Dizid
{

namespace
{
constexpr unsigned int kMaxFileNameBytes = 100;
constexpr int kVdfsStreamMode = 16;
constexpr int kMaxSpeedStep = 4;
// "unknown kind of stream source" (GBK, as the core's other Chinese texts).
constexpr const char* kUnknownSourceKind =
    "\xce\xb4\xd6\xaa\xb5\xc4\xc1\xf7\xca\xfd\xbe\xdd\xc0\xb4\xd4\xb4\xc0\xe0\xd0\xcd";

// Kinds 0 to 5 name a recording on a device, an NVR, a PC-NVR or a store; a motion hit does not.
bool HasKnownSource(CPlaybackFile::Type kind)
{
    return kind <= CPlaybackFile::NVRContinuous;
}

// Why a stream could not be opened.  A log-in the SDK no longer knows is a device whose link
// dropped and that is logged out until it reconnects: said as the device being offline, not
// as a user that does not exist.
uint64_t OpenFailure(unsigned int number, bool fromNVR)
{
    if (number == DEZ_ERR_USER_ID)
        return PlaybackError::Own(fromNVR ? PlaybackError::NVROffline : PlaybackError::DVROffline);
    return PlaybackError::Sdk(number);
}

VDFS_TIME ToVdfsTime(long t)
{
    const DEZ_TIME local = ToDezTime(t);
    return VDFS_TIME{local.year, local.month, local.day, local.hour, local.minute, local.second};
}

const CNASContinuousFile& AsNasFile(const CPlaybackFile& file)
{
    return static_cast<const CNASContinuousFile&>(file);
}

template <std::size_t N>
void CopyField(char (&field)[N], const std::string& text)
{
    std::memcpy(field, text.data(), std::min(N, text.size()));
}
} // namespace

// ---- CObservableRemoteStream ---------------------------------------------------------------

CObservableRemoteStream::CObservableRemoteStream() = default;
CObservableRemoteStream::~CObservableRemoteStream() = default;

void CObservableRemoteStream::NotifyObservers(StateType state)
{
    DOD_MutexGuard guard(m_mutex);
    m_state = state;
    try
    {
        CObservable::NotifyObservers();
    }
    catch (...)
    {
        m_state = 0;
        throw;
    }
    m_state = 0;
}

CObservableRemoteStream::StateType CObservableRemoteStream::GetState() const
{
    DOD_MutexGuard guard(m_mutex);
    return m_state;
}

// ---- CRemoteStream ---------------------------------------------------------------------------

CRemoteStream::CRemoteStream() = default;

CRemoteStream::~CRemoteStream() = default;

void CRemoteStream::SetCallBack(DataCallBack callback, void* userData)
{
    m_fnDataCallBack = callback;
    m_pUserData = userData;
}

bool CRemoteStream::StartByTime(const std::shared_ptr<CPlaybackFile>& file, int lUserID, unsigned int channel)
{
    Stop();
    if (!file)
        return false;
    const CPlaybackFile::Type kind = file->GetFileType();
    if (kind == CPlaybackFile::NASContinuous)
        StartNas(*file, lUserID, channel);
    else if (HasKnownSource(kind))
        StartDevice(*file, lUserID, channel, false);
    else
        return false; // a motion hit names no recording of its own
    return Keep(file);
}

bool CRemoteStream::StartByTime(const std::shared_ptr<CPlaybackFile>& file, int lUserID, unsigned int channel,
                                const NVRParamEx& param)
{
    Stop();
    if (!file)
        return false;
    tagDEZ_PLAYCOND_PCNVR condition;
    std::memset(&condition, 0, sizeof(condition));
    condition.size = sizeof(condition);
    CopyField(condition.deviceAddress, param.m_strAddress);
    condition.devicePort = param.m_wPort;
    CopyField(condition.deviceIdentifier, param.m_strIdentifier);
    condition.channel = channel;
    condition.start = ToDezTime(file->GetStreamBegTime());
    condition.stop = ToDezTime(file->GetStreamEndTime());
    const int handle = PlaySdk().playBackByTimePcNvr(lUserID, &condition);
    if (handle == -1)
    {
        SetLastErrorCode(OpenFailure(PlaySdk().getLastError(), true));
        return false;
    }
    if (!StartSending(handle))
        return false;
    return Keep(file);
}

bool CRemoteStream::StartByFileName(const std::shared_ptr<CPlaybackFile>& file, int lUserID)
{
    Stop();
    if (!file)
        return false;
    const CPlaybackFile::Type kind = file->GetFileType();
    if (kind == CPlaybackFile::DVRContinuous || kind == CPlaybackFile::NVRContinuous)
    {
        char name[kMaxFileNameBytes + 1] = {};
        std::memcpy(name, file->m_strFileName.data(),
                    std::min<std::size_t>(kMaxFileNameBytes, file->m_strFileName.size()));
        const int handle = PlaySdk().playBackByName(lUserID, name, nullptr);
        if (handle != -1 && StartSending(handle))
            return Keep(file);
        if (handle != -1)
            return false;
    }
    if (kind == CPlaybackFile::DVRContinuous || kind == CPlaybackFile::NASContinuous ||
        kind == CPlaybackFile::NVRContinuous)
        SetLastErrorCode(OpenFailure(PlaySdk().getLastError(), kind == CPlaybackFile::NVRContinuous));
    else
        SetLastErrorCode(PlaybackError::Own(PlaybackError::InvalidPlayParameters));
    return false;
}

void CRemoteStream::Stop()
{
    if (m_lPlayHandle == -1)
        return;
    const CPlaybackFile::Type kind = m_pPlayFile->GetFileType();
    if (kind == CPlaybackFile::NASContinuous && m_bNASMapped)
    {
        VDFS_Stop(m_lPlayHandle);
        CNetworkDriveMapper::Instance().DeleteNetworkDrive(AsNasFile(*m_pPlayFile).m_strNASPath);
    }
    else if (HasKnownSource(kind))
    {
        PlaySdk().stopPlayBack(m_lPlayHandle);
    }
    else
    {
        throw CError(CError::UnknownEnumValue, kUnknownSourceKind, 0);
    }
    m_lPlayHandle = -1;
    m_bNASMapped = false;
    m_pPlayFile.reset();
}

bool CRemoteStream::Pause(bool pause)
{
    if (m_lPlayHandle == -1)
        return false;
    if (IsStoreStream())
        return VDFS_GetStreamPause(m_lPlayHandle, pause ? 1 : 0) == 0;
    const unsigned int command = pause ? DEZ_PLAYPAUSE : DEZ_PLAYRESTART;
    if (!PlaySdk().playBackControlV40(m_lPlayHandle, command, nullptr, 0, nullptr, nullptr))
    {
        SetLastErrorCode(PlaybackError::Sdk(PlaySdk().getLastError()));
        return false;
    }
    return true;
}

int CRemoteStream::GetStreamPos() const
{
    if (m_lPlayHandle == -1)
        return 0;
    if (IsStoreStream())
    {
        const int position = VDFS_GetPos(m_lPlayHandle);
        return position < 0 ? StreamPosBroken : position;
    }
    if (!HasKnownSource(m_pPlayFile->GetFileType()))
        throw CError(CError::UnknownEnumValue, kUnknownSourceKind, 0);
    uint32_t position = 0;
    if (!PlaySdk().playBackControlV40(m_lPlayHandle, DEZ_PLAYGETPOS, nullptr, 0, &position, nullptr))
    {
        DIZID_LOG_ERR("[qa]DEZ_PlayBackControl_V40 error, return 200, error code: [%d]",
                      static_cast<int>(PlaySdk().getLastError()));
        return StreamPosBroken;
    }
    return static_cast<int>(position);
}

bool CRemoteStream::SetStreamSpeed(unsigned int speed)
{
    if (m_lPlayHandle == -1)
    {
        SetLastErrorCode(PlaybackError::Own(PlaybackError::Refused));
        return false;
    }
    if (IsStoreStream())
    {
        if (VDFS_SetStreamSpeed(m_lPlayHandle, speed) == 0)
            return true;
        SetLastErrorCode(CErrorMgr::CreateErrorCode(CErrorMgr::MainPlayback, CErrorMgr::SubDeviceFile,
                                                    static_cast<uint32_t>(VDFS_GetLastError())));
        return false;
    }
    const uint32_t value = speed;
    if (PlaySdk().playBackControlV40(m_lPlayHandle, DEZ_PLAYSETSPEED, &value, sizeof(value), nullptr,
                                     nullptr))
        return true;
    unsigned int number = 0;
    const char* text = PlaySdk().getErrorMsg(&number);
    // "setting the download speed failed, error code ..., reason: ..." (GBK)
    DIZID_LOG_ERR("[qa]CRemoteStream::"
                  "SetDownloadSpeed\xc9\xe8\xd6\xc3\xcf\xc2\xd4\xd8\xcb\xd9\xb6\xc8\xca\xa7\xb0\xdc\xa3\xac"
                  "\xb4\xed\xce\xf3\xc2\xeb%d\xa3\xba\xa3\xac\xd4\xad\xd2\xf2\xa3\xba%s",
                  static_cast<int>(number), text != nullptr ? text : "");
    SetLastErrorCode(PlaybackError::Sdk(number));
    return false;
}

bool CRemoteStream::SetPlaySpeedStep(int step)
{
    if (step < -kMaxSpeedStep || step > kMaxSpeedStep)
        return false;
    if (m_lPlayHandle == -1)
    {
        m_iSpeedStep = step; // the next start applies it
        return true;
    }
    if (IsStoreStream())
    {
        if (VDFS_SetPlayStep(m_lPlayHandle, step) != 0)
            return false;
        m_iSpeedStep = step;
        return true;
    }
    return SendSpeedSteps(m_iSpeedStep, step);
}

void CRemoteStream::NasCallBack(int handle, unsigned int dataType, unsigned char* buffer, unsigned int length,
                                void* user)
{
    const CRemoteStream* stream = static_cast<const CRemoteStream*>(user);
    if (stream == nullptr || stream->m_pUserData == nullptr || stream->m_fnDataCallBack == nullptr)
        return;
    stream->m_fnDataCallBack(handle, dataType, buffer, length, stream->m_pUserData);
}

// ---- helpers ---------------------------------------------------------------------------------

bool CRemoteStream::IsStoreStream() const
{
    return m_bNASMapped && m_pPlayFile && m_pPlayFile->GetFileType() == CPlaybackFile::NASContinuous;
}

bool CRemoteStream::Keep(const std::shared_ptr<CPlaybackFile>& file)
{
    if (m_lPlayHandle == -1)
        return false;
    m_pPlayFile = file;
    return true;
}

void CRemoteStream::StartDevice(const CPlaybackFile& file, int lUserID, unsigned int channel,
                                bool nasFallback)
{
    const DEZ_TIME start = ToDezTime(file.GetStreamBegTime());
    const DEZ_TIME stop = ToDezTime(file.GetStreamEndTime());
    const int handle = PlaySdk().playBackByTime(lUserID, static_cast<int>(channel), &start, &stop, nullptr);
    if (handle == -1)
    {
        const unsigned int number = PlaySdk().getLastError();
        if (nasFallback)
            DIZID_LOG_ERR(
                "[qa][CRemoteStream::StartByTime]failed to NAS mapping, and DEZ_PlayBackByTime failure, "
                "error code: [%d]",
                static_cast<int>(number));
        else
            DIZID_LOG_ERR("[qa][CRemoteStream::StartByTime]DEZ_PlayBackByTime failure, error code: [%d]",
                          static_cast<int>(number));
        SetLastErrorCode(OpenFailure(number, file.GetFileType() == CPlaybackFile::NVRContinuous));
        return;
    }
    StartSending(handle);
}

bool CRemoteStream::StartSending(int handle)
{
    const tagPlaySdk& sdk = PlaySdk();
    if (!sdk.setPlayDataCallBack(handle, m_fnDataCallBack, m_pUserData) ||
        !sdk.playBackControl(handle, DEZ_PLAYSTART, 0, nullptr))
    {
        // Nothing would ever flow: report the failure instead of an idle stream.
        SetLastErrorCode(PlaybackError::Sdk(sdk.getLastError()));
        sdk.stopPlayBack(handle);
        return false;
    }
    m_lPlayHandle = handle;
    if (m_iSpeedStep != 0)
        SendSpeedSteps(0, m_iSpeedStep);
    return true;
}

bool CRemoteStream::SendSpeedSteps(int from, int to)
{
    const tagPlaySdk& sdk = PlaySdk();
    bool sent = true;
    if (to == 0 || from * to < 0)
    {
        sent = sdk.playBackControl(m_lPlayHandle, DEZ_PLAYNORMAL, 0, nullptr) != 0;
        from = 0;
    }
    const unsigned int command = to > from ? DEZ_PLAYFAST : DEZ_PLAYSLOW;
    for (int i = std::abs(to - from); sent && i > 0; --i)
        sent = sdk.playBackControl(m_lPlayHandle, command, 0, nullptr) != 0;
    if (!sent)
    {
        SetLastErrorCode(PlaybackError::Sdk(sdk.getLastError()));
        return false;
    }
    m_iSpeedStep = to;
    return true;
}

void CRemoteStream::StartNas(const CPlaybackFile& file, int lUserID, unsigned int channel)
{
    const CNASContinuousFile& nasFile = AsNasFile(file);
    CNetworkDriveMapper& mapper = CNetworkDriveMapper::Instance();
    const std::string folder = mapper.CreateNetworkDrive(nasFile.m_strNASPath);
    if (folder.empty())
    {
        m_bNASMapped = false;
        WriteLog(
            LOG_LEVEL_INF, __FILE__, __LINE__,
            "[qd][CRemoteStream::StartByTime]NAS mapping failed, call DEZ_PlayBackByTime to get stream from "
            "device! Device iUserID = %d, uChannelNo = %d!",
            lUserID, static_cast<int>(channel));
        StartDevice(file, lUserID, channel, true);
        return;
    }
    m_bNASMapped = true;
    VDFS_SOURCE source{folder.c_str(), {0, 0, 0}};
    const VDFS_TIME start = ToVdfsTime(file.GetStreamBegTime());
    const VDFS_TIME stop = ToVdfsTime(file.GetStreamEndTime());
    const int handle = VDFS_GetStreamByTimeEx(&source, &start, &stop, nasFile.m_iChannel, kVdfsStreamMode,
                                              &CRemoteStream::NasCallBack, this);
    if (handle == -1)
    {
        const int number = VDFS_GetLastError();
        DIZID_LOG_ERR("[qa][CRemoteStream::StartByTime]VDFS_GetStreamByTimeEx failure, error code: [%d]",
                      number);
        SetLastErrorCode(CErrorMgr::CreateErrorCode(CErrorMgr::MainPlayback, CErrorMgr::SubDeviceFile,
                                                    static_cast<uint32_t>(number)));
        // The stream never opened, so no Stop() will release the share.
        mapper.DeleteNetworkDrive(nasFile.m_strNASPath);
        m_bNASMapped = false;
        return;
    }
    m_lPlayHandle = handle;
    if (m_iSpeedStep != 0)
        VDFS_SetPlayStep(handle, m_iSpeedStep);
}

} // namespace Dizid
