// One fuzz input for the wire protocol's receiving side, shared by the libFuzzer
// target and the unit tests.  Byte 0 picks the mode (modulo 3: 0 the stream arrives
// in chunks, whose size the rest of byte 0 picks, at the reader that never waits;
// 1 one request exchange whose answer is looked for among the frames; 2 whole frames
// read after an idle wait), byte 1 the number of reads (up to 16) and the next bytes
// those reads, each done on the payload of every frame with the bounds-checked
// reader.  The rest is what the peer sent, fed through a socket pair.  Aborts when
// the chunked reader's frames or end differ from the stream split by hand, a header
// decodes to other bytes than it was read from, a payload passes its code's limit,
// or a read hands out bytes outside the payload, a longer text or blob than allowed,
// or a wrong remainder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace DizidTest
{
void RunWireFuzzInput(const std::uint8_t* data, std::size_t size);

// Seeds: well-formed frame sequences (answers, pushes, late answers) in both modes.
std::vector<std::string> WireFuzzSeeds();
} // namespace DizidTest
