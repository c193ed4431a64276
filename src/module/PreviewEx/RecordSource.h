// What the recording side of a live preview (CPreviewRecording) needs of the
// preview it hangs off; the live preview (CBasePreview) implements it.
//
// Threads: GetRecordParam from the thread that starts a recording or that
// finishes a file (the connection's or the stopping thread); GetStreamHeader
// from the connection's thread and the starting thread; MakeKeyFrame from the
// starting thread.  Implementations guard their own data.
#pragma once

#include "module/PreviewEx/Record.h"

#include <cstdint>

namespace Dizid
{

// The recorder's parameters followed by the channel's key, for the catalogue.
struct PreviewRecordParam : RecordParam
{
    uint32_t iChannelLSH = 0;
};

class CRecordSource
{
public:
    static const unsigned int s_nHeaderSize = 40;

    virtual ~CRecordSource() = default;

    // The recording parameters of the preview's camera; false when it has none.
    virtual bool GetRecordParam(PreviewRecordParam& param) const = 0;
    // The live connection's current 40-byte stream header; all zero when no
    // connection is held.
    virtual void GetStreamHeader(unsigned char (&header)[s_nHeaderSize]) const = 0;
    // Asks the device for a key frame, so that a new recording starts soon.
    virtual void MakeKeyFrame() = 0;
};

} // namespace Dizid
