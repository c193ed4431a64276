#include "ui/BusinessRelated/PlaybackCameraUse.h"

#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/PreviewEx/OtherWorkState.h"
#include "module/Public/HandleException.h"

CPlaybackCameraUse::~CPlaybackCameraUse()
{
    Release();
}

void CPlaybackCameraUse::Take(const Dizid::CHandle<Dizid::CStream>& camera, unsigned int streamLSH,
                              unsigned int groupLSH)
{
    if (m_uStreamLSH != ~0u || streamLSH == ~0u)
        return;
    try
    {
        Dizid::tagWorkCamera entry;
        entry.StreamLSH = streamLSH;
        entry.GroupLSH = groupLSH;
        entry.DeviceLSH = camera.Empty() ? ~0u : camera->GetChannel()->GetData().DeviceLSH;
        if (Dizid::COtherWorkState::AddStreamWorkState(entry))
            m_uStreamLSH = entry.StreamLSH;
    }
    catch (const Dizid::CHandleException&)
    {
        // deleted meanwhile: nothing to count
    }
}

void CPlaybackCameraUse::Release()
{
    if (m_uStreamLSH != ~0u)
        Dizid::COtherWorkState::DelStreamWorkState(m_uStreamLSH);
    m_uStreamLSH = ~0u;
}
