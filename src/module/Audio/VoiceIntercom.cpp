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
    bool stoppedOther = false;
    bool started = false;
    {
        DOD_MutexGuard guard(m_mutex);
        if (m_voiceHandle.load() >= 0 && m_userID.load() == userID)
            return true;
        stoppedOther = CloseTalk();
        int handle = DEZ_StartVoiceCom_V30(userID, 1, DEZ_TRUE, &CVoiceIntercom::VoiceDataCallBack, this);
        if (handle < 0)
        {
            SetLastErrorCode(CErrorMgr::CreateErrorCode(CErrorMgr::MainVoiceTalk, CErrorMgr::SubDeviceSdk,
                                                        DEZ_GetLastError()));
        }
        else
        {
            m_userID = userID;
            m_voiceHandle = handle;
            started = true;
        }
    }
    if (stoppedOther)
        NotifyObservers(VoiceStopped);
    if (started)
        NotifyObservers(VoiceStarted);
    return started;
}

void CVoiceIntercom::StopVoice(int userID, bool byException)
{
    {
        DOD_MutexGuard guard(m_mutex);
        if (m_voiceHandle.load() < 0 || m_userID.load() != userID)
            return;
        CloseTalk();
    }
    if (byException)
        NotifyObservers(VoiceFailed);
    NotifyObservers(VoiceStopped);
}

void CVoiceIntercom::VoiceDataCallBack(int, char*, unsigned int, unsigned char, void*) {}

} // namespace Dizid
