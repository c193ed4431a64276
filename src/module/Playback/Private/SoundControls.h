// The sound controls of a player port's owner (CPlayStream, CPlaybackLocal), written once over
// the steps of PortControl: taking the sound for the owner's port, giving it back, the volume,
// and noticing, as the sound controller's observer, that the sound was taken.
//
// Owner derives from CSoundControls<Owner> (which makes it the controller's observer) and
// befriends it; it has m_pSoundControler, m_nPort, m_bPlaying, NotifyObservers and the notices
// SoundOpened, SoundClosed and VolumeChanged, and keeps its errors as a CBaseErrorCode.
// Threads: any thread; the steps run under the controller's hand-over lock, so a notice of a
// step goes out before another port can take the sound.  Update() runs on the thread that
// changed the controller: observers of the owner must not call the sound controls from it.
// Errors: false with the owner's last error: (SubOwn, ErrRefused) not playing, else the
// controller's.
#pragma once

#include "module/Playback/Private/PortControl.h"
#include "module/Public/Observer.h"

#include <atomic>

namespace Dizid
{
namespace PortControl
{

template <class Owner>
class CSoundControls : public CObserver
{
public:
    bool OpenSound()
    {
        Owner& owner = Self();
        return owner.Completed(PortControl::OpenSound(
            Sound(), owner.m_nPort, [&owner] { owner.NotifyObservers(Owner::SoundOpened); }));
    }
    // False when the port did not play or have the sound.
    bool CloseSound() { return PortControl::CloseSound(Sound()); }
    bool SetVolume(unsigned short volume)
    {
        Owner& owner = Self();
        return owner.Completed(PortControl::SetVolume(
            Sound(), volume, [&owner] { owner.NotifyObservers(Owner::VolumeChanged); }));
    }
    unsigned short GetVolume() const { return PortControl::Volume(*Self().m_pSoundControler); }
    bool HasSound() const { return m_bHasSound; }

    // As the controller's observer: notices once that the sound was taken.
    void Update() override
    {
        if (PortControl::SoundWasTaken(Sound()))
            Self().NotifyObservers(Owner::SoundClosed);
    }

protected:
    CSoundControls() = default;
    ~CSoundControls() override = default;

private:
    Owner& Self() { return static_cast<Owner&>(*this); }
    const Owner& Self() const { return static_cast<const Owner&>(*this); }
    tagPortSound Sound()
    {
        Owner& owner = Self();
        return {*owner.m_pSoundControler, this, m_bHasSound, owner.m_bPlaying};
    }

    std::atomic<bool> m_bHasSound{false};
};

} // namespace PortControl
} // namespace Dizid
