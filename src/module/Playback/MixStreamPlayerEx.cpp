#include "module/Playback/MixStreamPlayerEx.h"

#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Playback/MixStreamPlayerParamEx.h"
#include "module/Playback/NVRContinuousFile.h"
#include "module/Playback/PlaybackError.h"
#include "module/Playback/Private/MixSourceChoice.h"
#include "module/Playback/Private/StreamSource.h"
#include "module/Public/Singleton.h"

#include <ctime>

namespace Dizid
{
namespace
{

std::string TimeText(long t)
{
    if (t < 0)
        return "0000-00-00 00:00:00";
    const time_t value = static_cast<time_t>(t);
    tm local{};
    localtime_r(&value, &local);
    char text[32] = {};
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

} // namespace

CMixStreamPlayerEx::CMixStreamPlayerEx(bool saveToCatalogue, std::unique_ptr<CStreamSource> source,
                                       unsigned headerWaitMs)
    : CStreamPlayer(saveToCatalogue, std::move(source), headerWaitMs)
{
}

CMixStreamPlayerEx::~CMixStreamPlayerEx()
{
    // While this part still exists: the base's destructor would stop as a plain stream player,
    // and the worker must not step into this part once it is gone.
    StopPlayback(true);
    EndThread();
}

bool CMixStreamPlayerEx::AcceptsParam(const CStreamPlayerParam& param) const
{
    return dynamic_cast<const CMixStreamPlayerParam*>(&param) != nullptr;
}

bool CMixStreamPlayerEx::SetPlaybackFiles(const std::vector<CPlaybackFile*>& deviceFiles,
                                          const std::vector<CPlaybackFile*>& nvrFiles)
{
    if (IsPlayback())
        return Fail(PlaybackError::NeedStopPlaying);
    const CPlayerLock lock(*this, m_mutex);
    m_vecFiles = deviceFiles;
    m_vecNVRFiles = nvrFiles;
    return true;
}

bool CMixStreamPlayerEx::StartPlayback(long t)
{
    if (!m_bEnabled)
        return Fail(PlaybackError::NoPlayerParameters);
    if (t == -1)
        return Fail(PlaybackError::InvalidPlayParameters);
    return StartAt(t);
}

void CMixStreamPlayerEx::ReadSettings()
{
    CStreamPlayer::ReadSettings();
    tagSystemParamData settings;
    if (CSingleton<CSystemCfgMgr>::Instance()->GetSystemParam(settings))
        m_bNVRFirst = static_cast<int>(settings.PlaybackPriority) == 1;
}

bool CMixStreamPlayerEx::IsPlayback() const
{
    return m_iCurFileIndex != -1 || m_iCurNVRFileIndex != -1;
}

std::shared_ptr<CPlaybackFile> CMixStreamPlayerEx::GetCurPlayFile() const
{
    const CPlayerLock lock(*this, m_mutex);
    if (!IsPlayback())
        return nullptr;
    return m_pCurFile;
}

void CMixStreamPlayerEx::ClearPlayIndices()
{
    m_iCurFileIndex = -1;
    m_iCurNVRFileIndex = -1;
}

CStreamPlayer::FetchResult CMixStreamPlayerEx::LocateFileAndPlay(long t, uint64_t generation)
{
    bool nothingAfter = false;
    return LocateAndPlay(t, generation, true, nothingAfter);
}

CStreamPlayer::FetchResult CMixStreamPlayerEx::LocateAndPlay(long t, uint64_t generation, bool bothLists,
                                                             bool& nothingAfter)
{
    nothingAfter = false;
    tagMixChoice choice;
    std::shared_ptr<CPlaybackFile> file;
    {
        const CPlayerLock lock(*this, m_mutex);
        if (generation != m_nGeneration)
            return FetchResult::Overtaken;
        choice = ChooseMixSource(m_vecFiles, bothLists ? 0 : m_iCurFileIndex.load(), m_vecNVRFiles,
                                 bothLists ? 0 : m_iCurNVRFileIndex.load(), t, m_bNVRFirst);
        // The list not chosen keeps where it is; a list with nothing left drops out of play.
        m_iCurFileIndex = choice.deviceIndex;
        m_iCurNVRFileIndex = choice.nvrIndex;
        if (choice.source == tagMixChoice::None)
        {
            nothingAfter = true;
            Fail(PlaybackError::NoFileAtTime);
            return FetchResult::Failed;
        }
        const bool nvr = choice.source == tagMixChoice::NVR;
        const CPlaybackFile* chosen = nvr ? m_vecNVRFiles[choice.nvrIndex] : m_vecFiles[choice.deviceIndex];
        file = chosen->Duplicate(choice.position, -1);
    }
    const FetchResult result = GetStreamAndPlayFile(file, generation, [] {});
    if (result == FetchResult::Played)
        WriteLog(LOG_LEVEL_DBG, __FILE__, __LINE__,
                 "[qa][CMixStreamPlayerEx::LocateFileAndPlay]Play a %s video file successfully. [%s, %s]",
                 choice.source == tagMixChoice::NVR ? "NVR" : "Non-NVR",
                 TimeText(file->GetStreamBegTime()).c_str(), TimeText(file->GetStreamEndTime()).c_str());
    return result;
}

CStreamPlayer::NextResult CMixStreamPlayerEx::PlayNextFile(uint64_t generation)
{
    long next = 0;
    {
        const CPlayerLock lock(*this, m_mutex);
        if (generation != m_nGeneration)
            return NextResult::Overtaken;
        if (!m_pCurFile)
            return NextResult::ListEnded;
        // Where the finished file ends, in whichever list covers it or goes on first.  A time at a
        // record's very end belongs to the next record, so files that meet lose no second (the
        // second after the end would skip the next file's first second).
        next = m_pCurFile->m_tEndTime;
    }
    bool nothingAfter = false;
    const NextResult result = AsNextResult(LocateAndPlay(next, generation, false, nothingAfter));
    return result == NextResult::Failed && nothingAfter ? NextResult::ListEnded : result;
}

void CMixStreamPlayerEx::LogException(ExceptionSite site) const
{
    if (site == ExceptionAtSeek)
        WriteLog(
            LOG_LEVEL_ERR, __FILE__, __LINE__,
            "[qa][CMixStreamPlayerEx::SetPlaybackTime] StatePlayException after failed to LocateFileAndPlay");
    else
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                 "[qa][CMixStreamPlayerEx::Run] StatePlayException after failed to LocateFileAndPlay");
}

bool CMixStreamPlayerEx::SelectSource(const CPlaybackFile& file, tagStreamSource& source)
{
    const auto& param = static_cast<const CMixStreamPlayerParam&>(*m_pParam);
    if (file.GetFileType() != CPlaybackFile::NVRContinuous)
        return CStreamPlayer::SelectSource(file, source);
    source.lUserID = param.m_lNVRUserID;
    if (source.lUserID == -1)
        return Fail(PlaybackError::NVROffline);
    source.channel = param.m_dwNVRChannelNo;
    const auto* nvrFile = dynamic_cast<const CNVRContinuousFile*>(&file);
    if (param.m_bPCNVR && nvrFile && nvrFile->m_bPCNVR)
    {
        // Through the PC-NVR the recording is asked for by the recorded device's channel.
        source.pcnvr = true;
        source.channel = param.m_dwChannelNo;
        if (const auto* ex = dynamic_cast<const CMixStreamPlayerParamEx*>(&param))
        {
            source.nvrParam.m_wPort = static_cast<uint16_t>(ex->m_wDevicePort);
            source.nvrParam.m_strAddress = ex->m_strDeviceAddress;
            source.nvrParam.m_strIdentifier = ex->m_strDeviceIdentifier;
        }
    }
    return true;
}

} // namespace Dizid
