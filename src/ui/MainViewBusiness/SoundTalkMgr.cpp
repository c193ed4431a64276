#include "SoundTalkMgr.h"

#include "module/Audio/VoiceIntercom.h"
#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/videowindows/BasePreviewPlayFrame.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"

#include <QCoreApplication>

using Dizid::CHandle;
using Dizid::CStream;
using Dizid::CStreamVoiceIntercom;

namespace
{
CStreamVoiceIntercom& Talk()
{
    return *Dizid::CSingleton<CStreamVoiceIntercom>::Instance();
}

constexpr unsigned int s_uNoCamera = Dizid::INVALID_LSH;

unsigned int KeyOf(const CHandle<CStream>& camera)
{
    try
    {
        return camera.Empty() ? s_uNoCamera : camera->GetLSH();
    }
    catch (const Dizid::CHandleException&)
    {
        return s_uNoCamera;
    }
}
} // namespace

CSoundTalkMgr::CSoundTalkMgr(CBasePreviewPlayFrame* owner)
    : QObject(nullptr), m_pOwnerObject(owner), m_pOwner(owner)
{
    qRegisterMetaType<CStreamVoiceIntercom::StateType>("CStreamVoiceIntercom::StateType");
    connect(this, &CSoundTalkMgr::SignalUpdateTalkState, this, &CSoundTalkMgr::OnUpdateTalkState,
            Qt::AutoConnection);
    RegisterWith(&Talk());
}

CSoundTalkMgr::~CSoundTalkMgr()
{
    UnregisterWithAll();
}

bool CSoundTalkMgr::StartVoiceTalk(const CHandle<CStream>& camera)
{
    if (camera.Empty())
        return false;
    // Opening the talk link waits on the device: on a worker while the window keeps painting.
    if (CBusyCall::Call<bool>(m_pOwner, QCoreApplication::translate("CSoundTalkMgr", "Please wait..."),
                              [camera] { return Talk().StartVoice(camera); })
            .value_or(false))
        return true;
    CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo(
        Dizid::CSingleton<Dizid::CVoiceIntercom>::Instance(), QString(),
        QCoreApplication::translate("CSoundTalkMgr", "Start voice talking failed."), m_pOwner);
    return false;
}

void CSoundTalkMgr::StopVoiceTalk(const CHandle<CStream>& camera)
{
    if (!camera.Empty())
        Talk().StopVoice(camera, false);
}

bool CSoundTalkMgr::IsVoiceTalk(const CHandle<CStream>& camera) const
{
    return !camera.Empty() && Talk().IsVoice(camera);
}

void CSoundTalkMgr::Update()
{
    emit SignalUpdateTalkState(Talk().GetState(), KeyOf(Talk().GetStream()));
}

void CSoundTalkMgr::OnUpdateTalkState(CStreamVoiceIntercom::StateType stateTalk, unsigned int uStrealLsh)
{
    if (uStrealLsh == s_uNoCamera || !m_pOwnerObject)
        return;
    const unsigned int shown = KeyOf(m_pOwner->GetHStream());
    if (shown != s_uNoCamera && shown == uStrealLsh)
        m_pOwner->SetVoiceTalkState(stateTalk, uStrealLsh);
}
