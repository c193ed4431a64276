// What a consumer of a shared live connection implements to receive its packets.
#pragma once

namespace Dizid
{
class CRealStreamImpl
{
public:
    // One packet: type 1 is the 40-byte stream header, any other type stream data.  Called on the
    // library's callback thread with the connection's data mutex held: it must not join or leave
    // the same connection from here.
    virtual void InputData(const unsigned char* data, unsigned int length, int type) = 0;

protected:
    ~CRealStreamImpl() = default;
};
} // namespace Dizid
