#include "VoiceCtrl.h"

#include "module/Audio/SoundControler.h"
#include "module/Public/Singleton.h"

namespace
{
Dizid::CSoundControler& Output()
{
    return *Dizid::CSingleton<Dizid::CSoundControler>::Instance();
}
} // namespace

CVoiceCtrl::~CVoiceCtrl()
{
    Output().CloseSound(this);
    UnregisterWithAll();
}

bool CVoiceCtrl::OpenVoice(long port)
{
    m_lPort = port;
    return Output().OpenSound(static_cast<int>(port), this);
}

bool CVoiceCtrl::CloseVoice()
{
    return Output().CloseSound(this);
}

bool CVoiceCtrl::IsVoiceOpened() const
{
    return Output().IsSoundOpened(const_cast<CVoiceCtrl*>(this));
}

void CVoiceCtrl::SetVolume(unsigned short volume)
{
    Output().SetVolume(volume, this);
}

unsigned short CVoiceCtrl::GetVolume() const
{
    return Output().GetVolume();
}

void CVoiceCtrl::Update()
{
    const auto state = Output().GetState();
    if (state == Dizid::CSoundControler::SoundOpened)
        emit SoundStateChangedSig(true);
    else if (state == Dizid::CSoundControler::SoundClosed)
        emit SoundStateChangedSig(false);
}
