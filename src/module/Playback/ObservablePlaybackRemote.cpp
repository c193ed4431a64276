#include "module/Playback/ObservablePlaybackRemote.h"

#include <cstdint>

namespace Dizid
{

void CObservablePlaybackRemote::NotifyObservers(StateType state, void* data)
{
    NotifyState(
        state, [&] { m_pData = data; }, [&] { m_pData = nullptr; });
}

void CObservablePlaybackRemote::NotifyObservers(StateType state, uint32_t value, void* data)
{
    NotifyState(
        state,
        [&]
        {
            m_value = value;
            m_pData = data;
        },
        [&]
        {
            m_pData = nullptr;
            m_value = kNoValue;
        });
}

void* CObservablePlaybackRemote::ThreadIdAsData()
{
    return reinterpret_cast<void*>(static_cast<intptr_t>(DOD_Thread_GetSelfId()));
}

} // namespace Dizid
