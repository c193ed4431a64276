#include "module/Audio/SoundControler.h"

#include "module/Public/Observer.h"
#include "platform/Vudove/Vudove.h"

namespace Dizid
{

CSoundControler::CSoundControler()
{
    // Brings the player's sound output up first, so that it outlives this object at exit.
    RDX_GetVolume();
}

CSoundControler::~CSoundControler()
{
    DOD_MutexGuard handOver(m_handOverMutex);
    CObserver* previous = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        bool stopped = false;
        previous = DetachOwnerLocked(stopped);
    }
    if (previous)
    {
        try
        {
            AnnounceClosed(previous);
        }
        catch (...)
        {
            // A failing observer at exit changes nothing about the closed sound.
        }
    }
}

bool CSoundControler::OpenSound(int port, CObserver* owner)
{
    DOD_MutexGuard handOver(m_handOverMutex);
    CObserver* previous = nullptr;
    bool played = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (port < 0 || owner == nullptr)
        {
            SetErrorLocked(CErrorMgr::SubOwn, 0);
            return false;
        }
        bool stopped = false;
        previous = DetachOwnerLocked(stopped);
        played = RDX_PlaySound(port) != 0;
        if (played)
        {
            RDX_SetVolume(port, m_wVolume);
            m_pOwner = owner;
            m_iPort = port;
            m_bSoundOpened = true;
        }
        else
        {
            SetErrorLocked(CErrorMgr::SubPlayer, RDX_GetLastError(port));
        }
    }
    if (previous)
        AnnounceClosed(previous);
    if (!played)
        return false;
    owner->RegisterWith(this);
    NotifyObservers(SoundOpened);
    return true;
}

bool CSoundControler::CloseSound(CObserver* owner)
{
    DOD_MutexGuard handOver(m_handOverMutex);
    CObserver* previous = nullptr;
    bool stopped = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bSoundOpened || owner == nullptr || m_pOwner != owner)
            return true;
        previous = DetachOwnerLocked(stopped);
    }
    AnnounceClosed(previous);
    return stopped;
}

bool CSoundControler::IsSoundOpened(CObserver* owner) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bSoundOpened && owner != nullptr && m_pOwner == owner;
}

int CSoundControler::GetSoundPort() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_iPort;
}

unsigned short CSoundControler::GetVolume() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_wVolume;
}

void CSoundControler::SetVolume(unsigned short volume, CObserver* caller)
{
    DOD_MutexGuard handOver(m_handOverMutex);
    if (caller)
        caller->UnregisterWith(this);
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        changed = volume != m_wVolume;
        if (changed)
        {
            m_wVolume = volume;
            RDX_SetVolume(m_iPort, volume);
        }
    }
    try
    {
        if (changed)
            NotifyObservers(VolumeChanged);
    }
    catch (...)
    {
        if (caller)
            caller->RegisterWith(this);
        throw;
    }
    if (caller)
        caller->RegisterWith(this);
}

void CSoundControler::GetLastError(CErrorMgr::ErrorMgrSubModule& subModule, uint32_t& number) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    subModule = m_iErrSubModule;
    number = m_iErrNumber;
}

CObserver* CSoundControler::DetachOwnerLocked(bool& stopped)
{
    if (!m_bSoundOpened)
        return nullptr;
    stopped = RDX_StopSound() != 0;
    CObserver* previous = m_pOwner;
    m_bSoundOpened = false;
    m_pOwner = nullptr;
    m_iPort = -1;
    return previous;
}

void CSoundControler::AnnounceClosed(CObserver* previous)
{
    try
    {
        NotifyObservers(SoundClosed);
    }
    catch (...)
    {
        previous->UnregisterWith(this);
        throw;
    }
    previous->UnregisterWith(this);
}

void CSoundControler::SetErrorLocked(CErrorMgr::ErrorMgrSubModule subModule, uint32_t number)
{
    m_iErrSubModule = subModule;
    m_iErrNumber = number;
}

} // namespace Dizid
