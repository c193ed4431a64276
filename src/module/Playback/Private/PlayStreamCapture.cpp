// Picture captures of a player port: the request on the control thread, the
// JPEG file written by the player's display thread.
#include "module/Playback/Private/PlayStream.h"

#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Playback/Private/MediaFileFinisher.h"
#include "module/Playback/Private/MediaFileName.h"
#include "module/Playback/Private/PortControl.h"
#include "module/Public/Singleton.h"
#include "platform/Vudove/Vudove.h"

#include <vector>

#include <unistd.h>

namespace Dizid
{

namespace
{
const unsigned kCaptureWaitMs = 1000;

std::string CaptureFolder()
{
    tagSystemParamData settings;
    if (!CSingleton<CSystemCfgMgr>::Instance()->GetSystemParam(settings))
        return std::string();
    return GetText(settings.CaptureFile);
}

} // namespace

bool CPlayStream::Snapshot(const SnapshotParam& param, const std::string& path)
{
    if (!m_bPlaying || m_bPause || m_bOneByOne)
        return Fail(CErrorMgr::SubOwn, ErrSnapshot);
    const time_t shown = PortControl::UnpackPackedTime(RDX_GetSpecialData(m_nPort));
    if (shown == -1)
        return Fail(CErrorMgr::SubOwn, ErrSnapshot);
    const bool chosenHere = path.empty();
    const std::string target = chosenHere
                                   ? CMediaFileName::ReservePicturePath(CaptureFolder(), param.strGroupName,
                                                                        param.strCameraName, shown)
                                   : path;
    if (target.empty())
    {
        DIZID_LOG_ERR("[qa][CPlayStream::Snapshot]no picture file can be made in the capture folder");
        return Fail(CErrorMgr::SubOwn, ErrSnapshot);
    }
    if (!WaitForCapture(target))
    {
        if (chosenHere)
            ::unlink(target.c_str());
        return false;
    }
    m_struSnapshotFile = tagSnapshotFileData();
    m_struSnapshotFile.ChannelLSH = param.iChannelLSH;
    m_struSnapshotFile.StreamLSH = param.iStreamLSH;
    m_struSnapshotFile.CreateTime = ::time(nullptr);
    SetText(m_struSnapshotFile.FileName, CMediaFileName::BaseName(target));
    SetText(m_struSnapshotFile.FilePath, target);
    m_struSnapshotFile.FileSize = static_cast<uint32_t>(CMediaFileFinisher::FileSize(target));
    return true;
}

// Asks the display thread for its next picture at path and waits for it.
bool CPlayStream::WaitForCapture(const std::string& path)
{
    DOD_SEM semaphore = nullptr;
    if (DOD_SemCreate(&semaphore, 0) != 0)
    {
        DIZID_LOG_ERR(
            "[qa]CPlayStream::Snapshot\xcf\xb5\xcd\xb3\xd7\xca\xd4\xb4\xb7\xd6\xc5\xe4\xca\xa7\xb0\xdc");
        return Fail(CErrorMgr::SubOwn, ErrSnapshot);
    }
    {
        std::lock_guard<std::mutex> lock(m_mtxCapture);
        m_hCaptureSem = semaphore;
        m_strCapturePath = path;
        m_bCaptureOK = false;
        m_bCaptureRequested = true;
    }
    const bool posted = DOD_SemTimedWait(&semaphore, kCaptureWaitMs) == 0;
    bool written = false;
    {
        // After this no display thread touches the semaphore or the path.
        std::lock_guard<std::mutex> lock(m_mtxCapture);
        m_bCaptureRequested = false;
        m_hCaptureSem = nullptr;
        written = m_bCaptureOK;
    }
    DOD_SemDestroy(&semaphore);
    if (written)
        return true;
    if (!posted)
    {
        DIZID_LOG_ERR(
            "[qa]CPlayStream::Snapshot\xc3\xbb\xd3\xd0\xbb\xd8\xb5\xf7\xba\xaf\xca\xfd\xc9\xcf\xc0\xb4");
        return Fail(CErrorMgr::SubOwn, ErrSnapshot);
    }
    return FailByPlayer();
}

void CPlayStream::DisplayCBFun(int port, char* picture, int size, int width, int height, int, int type, int)
{
    if (CPlayStream* stream = FindByPort(port))
        stream->CaptureShownPicture(picture, size, width, height, type);
}

void CPlayStream::CaptureShownPicture(char* picture, int size, int width, int height, int type)
{
    if (!m_bCaptureRequested)
        return;
    std::lock_guard<std::mutex> lock(m_mtxCapture);
    if (!m_bCaptureRequested)
        return;
    std::vector<char> path(m_strCapturePath.begin(), m_strCapturePath.end());
    path.push_back('\0');
    m_bCaptureOK = RDX_ConvertToJpegFile(picture, size, width, height, type, path.data()) != 0;
    m_bCaptureRequested = false;
    DOD_SemPost(&m_hCaptureSem);
}

tagSnapshotFileData CPlayStream::GetSnapshotFile() const
{
    return m_struSnapshotFile;
}

} // namespace Dizid
