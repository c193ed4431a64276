// The live preview of a device channel given by its SDK log-in id and channel
// number, for a channel shown without a camera entry.  It has no catalogue
// identity: snapshots and recordings fail with (4, 0, 1).
// Threads and errors as CBasePreview.
#pragma once

#include "module/PreviewEx/BasePreview.h"

namespace Dizid
{

class CPreviewChannel : public CBasePreview
{
public:
    CPreviewChannel() = default;
    ~CPreviewChannel() override;

    // Refused while previewing or for a negative log-in id.
    bool SetParams(int userID, unsigned channelNo, bool zeroChannel);

    bool GetRealStreamParam(RealStreamParam& param) const override;
    int GetUserID() const override { return m_lUserID; }
    int GetChannelNo() const override { return static_cast<int>(m_nChannelNo.load()); }
    bool GetSnapshotParam(PreviewSnapshotParam&) const override { return false; }
    bool GetRecordParam(PreviewRecordParam&) const override { return false; }

private:
    std::atomic<int> m_lUserID{-1};
    std::atomic<unsigned> m_nChannelNo{0};
    std::atomic<bool> m_bZeroChannel{false};
};

} // namespace Dizid
