// The live preview of a camera entry of a group: reaches the camera on its host
// device or, when the camera is linked to a stream media server, through that
// server.  It observes the camera through its handle: a removed camera disables
// the preview; a channel that goes down and up again leaves and rejoins the
// connection without the preview stopping (StreamFailed when it goes down,
// StreamConnected when the rejoined link opens).
//
// Threads and errors as CBasePreview; (4, 0, 24) when the camera, its channel
// or its device cannot be used.
#pragma once

#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/PreviewEx/BasePreview.h"
#include "module/PreviewEx/CyclePreview.h"
#include "module/PreviewEx/PTZCtrlImpl.h"
#include "module/Public/Handle.h"

namespace Dizid
{

class CPreviewStream : public CBasePreview, public CCyclePreview, public CPTZCtrlImpl
{
public:
    CPreviewStream() = default;
    ~CPreviewStream() override;

    void SetParem(const CHandle<CStream>& camera) override;
    CHandle<CStream> GetStream() const;

    bool StartPreview(void* window) override { return CBasePreview::StartPreview(window); }
    void StopPreview() override { CBasePreview::StopPreview(); }

    bool GetRealStreamParam(RealStreamParam& param) const override;
    int GetUserID() const override;
    int GetChannelNo() const override;
    bool GetSnapshotParam(PreviewSnapshotParam& param) const override;
    bool GetRecordParam(PreviewRecordParam& param) const override;

    void Update() override;

protected:
    bool BeforPreview() override;

private:
    void LeaveUntilChannelBack();
    void Rejoin();

    CHandle<CStream> m_stream;
    // Guards m_stream alone: observers ask for the camera while the preview's own lock may be
    // held by a stop that waits for the stream thread, which in turn waits to notify them.
    mutable DOD_Mutex m_streamMutex;
};

} // namespace Dizid
