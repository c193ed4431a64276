// The access-camera information of the Quality page: its write runs in the background on the
// device SDK, which reports the write's states from a thread of its own.
#include "ui/cameraconfig/StreamConfig.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"

#include <chrono>
#include <thread>

using namespace qDizid::CameraConfig;

namespace
{

const long s_nNoAccessWrite = -1;

} // namespace

// SDK thread: only hands the state on; the page reacts on the UI thread.
void CStreamConfig::SetAccessCameraInfoCallback(long, long state, void* user)
{
    auto* page = static_cast<CStreamConfig*>(user);
    if (state != DEZ_LONGCFG_PROCESSING)
        page->m_bAccessWriteEnded.store(true);
    emit page->SetAccessCameraInfo(state);
}

// The save waits for the write under the busy dialog, as it does for every other record; Cancel
// leaves the write to end in the background, where it still reports.
void CStreamConfig::WaitForAccessWrite()
{
    CBusyCall::Run(
        this, tr("Saving..."),
        [this](const CBusyToken& token)
        {
            while (!m_bAccessWriteEnded.load() && !token.IsCancelled())
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        },
        true);
}

void CStreamConfig::CloseAccessWrite()
{
    if (m_accessHandle == s_nNoAccessWrite)
        return;
    const long handle = m_accessHandle;
    m_accessHandle = s_nNoAccessWrite;
    if (m_env.closeLongCfg)
        m_env.closeLongCfg(handle);
    else
        DEZ_CloseLongCfgHandle(handle);
}

// Starts writing a changed access-camera record of the current camera; false when nothing was
// started.  A write still running is closed first: only the latest one reports.
bool CStreamConfig::SaveAccessCameraInfo()
{
    if (!Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance()->IsSupportSetAccessCameraInfo(
            DeviceType()) ||
        !m_accessCamera.Copy().CanWrite() || !m_accessSet.IsDirty() || m_nUserId < 0 || m_nChannel < 0)
        return false;
    CloseAccessWrite();
    const tagDEZ_ACCESS_CAMERA_INFO record = m_accessCamera.Working();
    m_bAccessWriteEnded.store(false);
    const long handle = m_env.accessWrite
                            ? m_env.accessWrite(CurrentUserId(), m_nChannel, record,
                                                &CStreamConfig::SetAccessCameraInfoCallback, this)
                            : DEZ_SetAccessCameraInfo(CurrentUserId(), m_nChannel, &record,
                                                      &CStreamConfig::SetAccessCameraInfoCallback, this);
    if (handle < 0)
    {
        m_bAccessWriteEnded.store(true);
        Notice(tr("Set access camera info failed."), false);
        return false;
    }
    m_accessHandle = handle;
    m_accessCameraKey = m_nCamera;
    return true;
}

// Success makes the written record the loaded one and shows the page again; the records the
// Save button wrote are not written a second time.
void CStreamConfig::OnSetAccessCameraInfo(long state)
{
    if (m_accessHandle == s_nNoAccessWrite)
        return;
    switch (state)
    {
    case DEZ_LONGCFG_PROCESSING:
        Notice(tr("Setting access camera info..."), false);
        return;
    case DEZ_LONGCFG_FAILED:
        CloseAccessWrite();
        m_accessSuccessText.clear();
        Notice(tr("Set access camera info failed."), true);
        return;
    case DEZ_LONGCFG_SUCCEEDED:
        CloseAccessWrite();
        Notice(m_accessSuccessText.isEmpty() ? tr("Set access camera info succeed.") : m_accessSuccessText,
               false);
        m_accessSuccessText.clear();
        if (m_accessCameraKey != m_nCamera)
            return;
        m_accessCamera.Copy().Commit();
        if (m_nCurrentPage == PageQuality)
            ShowQualityPage();
        return;
    default:
        return;
    }
}
