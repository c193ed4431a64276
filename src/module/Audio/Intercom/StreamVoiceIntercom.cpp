#include "module/Audio/Intercom/StreamVoiceIntercom.h"

#include "module/Public/HandleException.h"

namespace Dizid
{

namespace
{
CVoiceIntercom& Talk()
{
    return *CSingleton<CVoiceIntercom>::Instance();
}
} // namespace

CStreamVoiceIntercom::CStreamVoiceIntercom()
{
    RegisterWith(&Talk());
}

CStreamVoiceIntercom::~CStreamVoiceIntercom()
{
    UnregisterWithAll();
}

bool CStreamVoiceIntercom::DeviceUserID(const CHandle<CStream>& stream, int& userID)
{
    try
    {
        userID = stream->GetChannel()->GetHostDeviceUserID();
        return true;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool CStreamVoiceIntercom::StartVoice(const CHandle<CStream>& stream)
{
    int userID = -1;
    if (!DeviceUserID(stream, userID))
        return false;
    DOD_MutexGuard guard(m_Mutex);
    CVoiceIntercom& talk = Talk();
    if (talk.GetVoiceHandle() >= 0 && talk.GetUserID() != userID)
        talk.StopVoice(talk.GetUserID(), false); // Update tells the bound camera
    else if (m_lVoiceHandle.exchange(-1) >= 0)
        NotifyObservers(StreamVoiceStopped); // the device's talk stays open and moves to this camera
    m_lVoiceHandle = -1;
    if (!talk.StartVoice(userID))
    {
        // A device that is not logged in (id -1) was not asked: there is no reason to copy.
        if (userID >= 0)
            SetLastErrorCode(talk.GetLastErrorCode());
        return false;
    }
    Bind(stream);
    m_lVoiceHandle = talk.GetVoiceHandle();
    NotifyObservers(StreamVoiceStarted);
    return true;
}

void CStreamVoiceIntercom::Bind(const CHandle<CStream>& stream)
{
    UnregisterWith(m_Stream.GetLink());
    m_Stream = stream;
    RegisterWith(m_Stream.GetLink());
}

bool CStreamVoiceIntercom::IsVoice(const CHandle<CStream>& stream) const
{
    return m_lVoiceHandle.load() >= 0 && m_Stream == stream;
}

void CStreamVoiceIntercom::StopVoice(const CHandle<CStream>& stream, bool byException)
{
    int userID = -1;
    if (!DeviceUserID(stream, userID))
        return;
    DOD_MutexGuard guard(m_Mutex);
    if (Talk().GetVoiceHandle() < 0 || !(m_Stream == stream))
        return;
    Talk().StopVoice(userID, byException); // Update tells the camera's observers
    m_lVoiceHandle = -1;
}

void CStreamVoiceIntercom::Update()
{
    const CVoiceIntercom::StateType state = Talk().GetState();
    if (state != CVoiceIntercom::VoiceStopped && state != CVoiceIntercom::VoiceFailed)
        return; // a start, or a notification of the bound camera itself
    int userID = -1;
    if (!DeviceUserID(m_Stream, userID) || userID != Talk().GetUserID() || m_lVoiceHandle.load() < 0)
        return;
    if (state == CVoiceIntercom::VoiceFailed)
    {
        NotifyObservers(StreamVoiceFailed);
        return; // the talk manager's stop follows at once
    }
    m_lVoiceHandle = -1;
    NotifyObservers(StreamVoiceStopped);
}

} // namespace Dizid
