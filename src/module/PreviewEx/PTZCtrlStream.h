// The PTZ commands of the camera shown in the PTZ panel's window.
#pragma once

#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/PreviewEx/PTZCtrl.h"
#include "module/PreviewEx/Private/PTZCtrlImplStream.h"
#include "module/Public/Handle.h"

namespace Dizid
{

// The PTZ panel owns one and points it at a camera; every command reaches the camera's device
// with its current log-in id.  Commands, threads and errors as CPTZCtrl: a command before
// SetStream, or for a camera gone, fails with ErrChannelUnavailable; for a camera whose device is
// not logged in with ErrDeviceOffline, without an SDK call.
class CPTZCtrlStream : public CPTZCtrl
{
public:
    CPTZCtrlStream();

    // An empty handle unbinds.
    void SetStream(const CHandle<CStream>& stream);
    CHandle<CStream> GetStream() const { return m_implStream.GetStream(); }

private:
    CPTZCtrlImplStream m_implStream;
};

} // namespace Dizid
