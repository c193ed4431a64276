#include "module/Audio/Intercom/BroadcastCtrl.h"

#include "module/Public/ErrorMgr.h"
#include "module/Public/HandleException.h"
#include "platform/Dudizavu/Dudizavu.h"

namespace Dizid
{

CBroadcastCtrl::~CBroadcastCtrl()
{
    StopBroadcast();
}

void CBroadcastCtrl::SetSdkError()
{
    SetLastErrorCode(
        CErrorMgr::CreateErrorCode(CErrorMgr::MainBroadcast, CErrorMgr::SubDeviceSdk, DEZ_GetLastError()));
}

bool CBroadcastCtrl::StartBroadcast()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bStarted.load())
        return true;
    if (!DEZ_ClientAudioStart_V30(nullptr, nullptr))
    {
        SetSdkError();
        return false;
    }
    m_bStarted = true;
    return true;
}

void CBroadcastCtrl::StopBroadcast()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bStarted.exchange(false))
        DEZ_ClientAudioStop();
}

int CBroadcastCtrl::BroadcastAddDevice(const CHandle<CDevice>& device, int voiceChannel)
{
    try
    {
        CDevice* target = device.CurrentLink();
        if (target->GetUserID() < 0 && !target->Login())
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            SetLastErrorCode(target->GetLastErrorCode());
            return -1;
        }
        const int member = DEZ_AddDVR_V30(target->GetUserID(), static_cast<unsigned int>(voiceChannel));
        if (member >= 0)
            return member;
        std::lock_guard<std::mutex> lock(m_mutex);
        SetSdkError();
        return -1;
    }
    catch (const CHandleException&)
    {
        return -1;
    }
}

bool CBroadcastCtrl::BroadcastDelDevice(int memberHandle)
{
    // The SDK answers 0 for a refusal: that is the failure, not only a negative answer.
    if (DEZ_DelDVR_V30(memberHandle) == DEZ_FALSE)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        SetSdkError();
        return false;
    }
    return true;
}

} // namespace Dizid
