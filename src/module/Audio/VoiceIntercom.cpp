#include "module/Audio/VoiceIntercom.h"

#include "module/Public/ErrorMgr.h"
#include "platform/Dudizavu/Dudizavu.h"

namespace Dizid
{

CVoiceIntercom::~CVoiceIntercom()
{
    DOD_MutexGuard guard(m_mutex);
    CloseTalk();
}

bool CVoiceIntercom::CloseTalk()
{
    int handle = m_voiceHandle.exchange(-1);
    if (handle < 0)
        return false;
    DEZ_StopVoiceCom(handle);
    return true;
}

bool CVoiceIntercom::StartVoice(int userID)
{
    if (userID < 0)
        return false;
    if (IsVoiceWith(userID))
        return true;
    // Notifications go out under the lock, so observers see the changes in the order they
    // happened (a stop never arrives after the start that followed it).
    DOD_MutexGuard guard(m_mutex);
    if (IsVoiceWith(userID))
        return true;
    if (CloseTalk())
        NotifyObservers(VoiceStopped);
    const int handle = DEZ_StartVoiceCom_V30(userID, 1, DEZ_TRUE, &CVoiceIntercom::VoiceDataCallBack, this);
    if (handle < 0)
    {
        SetLastErrorCode(CErrorMgr::CreateErrorCode(CErrorMgr::MainVoiceTalk, CErrorMgr::SubDeviceSdk,
                                                    DEZ_GetLastError()));
        return false;
    }
    m_userID = userID;
    m_voiceHandle = handle;
    NotifyObservers(VoiceStarted);
    return true;
}

void CVoiceIntercom::StopVoice(int userID, bool byException)
{
    DOD_MutexGuard guard(m_mutex);
    if (!IsVoiceWith(userID))
        return;
    CloseTalk();
    if (byException)
        NotifyObservers(VoiceFailed);
    NotifyObservers(VoiceStopped);
}

void CVoiceIntercom::VoiceDataCallBack(int, char*, unsigned int, unsigned char, void*) {}

} // namespace Dizid
