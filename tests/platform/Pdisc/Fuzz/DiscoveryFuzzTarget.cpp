// libFuzzer entry for LAN discovery datagrams as any host on the network may send them: read as
// the client reads them, and written again as they are sent.  What is read is what is sent again.
#include "platform/Pdisc/PdiscWire.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > Pdisc::kMaxDatagram)
        return 0;
    const Pdisc::Message read = Pdisc::Decode(std::string(reinterpret_cast<const char*>(data), size));
    Pdisc::Message expected = read;
    expected.emplace("op", std::string()); // a datagram always names its operation
    if (Pdisc::Decode(Pdisc::Encode(read)) != expected)
    {
        std::fprintf(stderr, "discovery fuzz: a datagram read is not what is sent again\n");
        std::abort();
    }
    for (const char* key : {"op", "serial", "mac", "ipv4", "port", "nonce", "proof"})
        Pdisc::Field(read, key);
    return 0;
}
