// The PTZ target of a camera given by its handle.
#pragma once

#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/PreviewEx/PTZCtrlImpl.h"
#include "module/Public/Handle.h"
#include "platform/DOD/DOD.h"

namespace Dizid
{

// Threads: any thread; m_mutex covers replacing the handle (the getters rely on the handle's own
// locking).
class CPTZCtrlImplStream : public CPTZCtrlImpl
{
public:
    int GetUserID() const override;
    int GetChannelNo() const override;

    void SetStream(const CHandle<CStream>& stream);
    CHandle<CStream> GetStream() const;

private:
    CHandle<CStream> m_stream;
    mutable DOD_Mutex m_mutex;
};

} // namespace Dizid
