// One live stream on the client side: a stream receiver (StreamReceiver.h) of
// one of the live kinds.  Thread-safe as its base.
#pragma once

#include "StreamReceiver.h"

namespace Dudizavu
{
enum class RealPlayKind
{
    Live, // DEZ_RealPlay_V30
    Zero, // DEZ_ZeroStartPlay
    Push, // pushed after DEZ_PreviewRequest
};

class CRealPlay : public CStreamReceiver
{
public:
    // Takes ownership of the connected stream link.
    CRealPlay(RealPlayKind kind, int userID, int channel, tagDetachedLink link)
        : CStreamReceiver(userID, channel, std::move(link)), m_kind(kind)
    {
    }

    RealPlayKind Kind() const { return m_kind; }

protected:
    const char* What() const override { return "stream"; }

private:
    const RealPlayKind m_kind;
};
} // namespace Dudizavu
