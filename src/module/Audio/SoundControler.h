// The arbiter of the player library's one sound output: which port plays sound,
// which observer owns it, and one volume for everything.
//
// Reached through CSingleton<CSoundControler>::Instance().  Player ports, local
// file playback and the UI's voice and volume controls use it.  An owner learns
// that it lost the sound through state SoundClosed; it is registered with the
// controller while it owns the sound and unregistered when it loses it.
//
// Threads: every operation may be called from any thread (UI and engines at
// once).  m_mutex guards owner, port, flag, volume and error and is never held
// while an observer runs.  m_handOverMutex (recursive) serialises the changing
// operations (OpenSound, CloseSound, SetVolume) together with their
// notifications, so a hand-over (closed to the old owner, then opened to the new)
// is never interleaved with another one.  Notifications run on the calling
// thread.  Inside Update() an observer may call the readers (IsSoundOpened,
// GetVolume, GetSoundPort) from any thread; it must not call the changing
// operations (they register and unregister with the controller that is
// notifying).
// Lifetime: an owner calls CloseSound(itself) before it dies, whether or not it
// believes it has the sound: that also waits for a hand-over in progress that
// still refers to it.
// Errors: a failed OpenSound leaves (sub module, number) for GetLastError;
// (SubOwn, 0) for a bad argument, (SubPlayer, player error) when the player
// refused the port.
#pragma once

#include "module/Public/ErrorMgr.h"
#include "module/Public/Singleton.h"
#include "module/Public/StateObservable.h"
#include "platform/DOD/DOD.h"

#include <cstdint>
#include <mutex>

namespace Dizid
{

class CObserver;

struct SoundControlerNotice
{
    enum StateType
    {
        StateNone = 0,
        VolumeChanged = 1,
        SoundOpened = 2, // for a new owner
        SoundClosed = 3, // the owner closed it, or another owner took it
    };
};

class CObservableSoundControler : public SoundControlerNotice,
                                  public CStateObservable<SoundControlerNotice::StateType>
{
public:
    using StateType = SoundControlerNotice::StateType;
};

class CSoundControler : public CSingleton<CSoundControler>, public CObservableSoundControler
{
public:
    static constexpr unsigned short s_wDefaultVolume = 0x7fff;

    // Keeps other threads' changing operations out while an owner makes its call
    // and its own bookkeeping one step (the owner's own calls go through).
    class CHandOverLock
    {
    public:
        explicit CHandOverLock(CSoundControler& controler) : m_guard(controler.m_handOverMutex) {}

    private:
        DOD_MutexGuard m_guard;
    };

    CSoundControler();
    // Closes the sound of a remaining owner (stop, SoundClosed, unregister).
    ~CSoundControler() override;

    // Takes the sound from its current owner (SoundClosed, unregistered), gives it
    // to port at the current volume and registers owner (SoundOpened).  False for
    // a negative port, a null owner, or when the player refuses the port; the old
    // owner's sound stays stopped then.
    bool OpenSound(int port, CObserver* owner);
    // True and nothing else unless owner has the sound; else stops it (SoundClosed,
    // unregistered) and returns whether the player's stop succeeded.
    bool CloseSound(CObserver* owner);
    bool IsSoundOpened(CObserver* owner) const;
    // The port that has the sound, -1 when none.
    int GetSoundPort() const;

    unsigned short GetVolume() const;
    // A new volume goes to the player (also when no port has the sound) and is
    // announced with VolumeChanged; caller (may be null) does not hear its own
    // change and is registered with the controller afterwards.
    void SetVolume(unsigned short volume, CObserver* caller);

    void GetLastError(CErrorMgr::ErrorMgrSubModule& subModule, uint32_t& number) const;

private:
    // Under m_mutex: stops the sound and forgets the owner; returns it (null when none).
    CObserver* DetachOwnerLocked(bool& stopped);
    // Announces SoundClosed to everyone, the leaving owner included, then lets it go.
    void AnnounceClosed(CObserver* previous);
    void SetErrorLocked(CErrorMgr::ErrorMgrSubModule subModule, uint32_t number);

    DOD_Mutex m_handOverMutex;
    mutable std::mutex m_mutex;
    bool m_bSoundOpened = false;
    CObserver* m_pOwner = nullptr;
    unsigned short m_wVolume = s_wDefaultVolume;
    int m_iPort = -1;
    CErrorMgr::ErrorMgrSubModule m_iErrSubModule = CErrorMgr::SubOwn;
    uint32_t m_iErrNumber = 0;
};

} // namespace Dizid
