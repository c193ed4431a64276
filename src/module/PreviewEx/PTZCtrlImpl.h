// The target of PTZ commands: the log-in id of a camera's device and the camera's channel
// number, read afresh for every command (a device that logged in again has a new id).
#pragma once

namespace Dizid
{

// Implemented by the live preview of a camera and by CPTZCtrlImplStream.  Both getters may be
// called from any thread.
class CPTZCtrlImpl
{
public:
    virtual ~CPTZCtrlImpl() = default;

    // -1 when there is no camera or its device is not logged in.
    virtual int GetUserID() const = 0;
    // -1 when there is no camera.
    virtual int GetChannelNo() const = 0;
};

} // namespace Dizid
