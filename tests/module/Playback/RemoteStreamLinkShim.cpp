// Stands in for the remote stream source until its implementation is merged: every start fails,
// so the controller's tests here never stream.
// The stream header leans on CObservable being declared before it.
#include "module/Public/Observable.h"

#include "module/Playback/Private/RemoteStream.h"

namespace Dizid
{
void CObservableRemoteStream::NotifyObservers(StateType) {}
CObservableRemoteStream::CObservableRemoteStream() = default;
CObservableRemoteStream::~CObservableRemoteStream() = default;
CRemoteStream::CRemoteStream() = default;
CRemoteStream::~CRemoteStream() = default;
void CRemoteStream::SetCallBack(DataCallBack, void*) {}
bool CRemoteStream::StartByTime(const std::shared_ptr<CPlaybackFile>&, int, unsigned int)
{
    return false;
}
bool CRemoteStream::StartByTime(const std::shared_ptr<CPlaybackFile>&, int, unsigned int, const NVRParamEx&)
{
    return false;
}
void CRemoteStream::Stop() {}
bool CRemoteStream::Pause(bool)
{
    return false;
}
int CRemoteStream::GetStreamPos() const
{
    return 0;
}
bool CRemoteStream::SetStreamSpeed(unsigned int)
{
    return false;
}
bool CRemoteStream::SetPlaySpeedStep(int)
{
    return false;
}
} // namespace Dizid
