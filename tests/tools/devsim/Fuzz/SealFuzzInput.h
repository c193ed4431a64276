// One fuzz input for the sealed frame reader, shared by the libFuzzer target and the
// unit tests.  Byte 0 picks how the client side reads (modulo 3: the stream reader,
// whole frames, the reader that never waits).  The rest is a list of steps, each a
// step byte, a u16 code, a u8 payload length and the payload: the step byte's low two
// bits send the frame sealed by the device (0), sealed with one byte flipped at a
// place the rest of the step byte picks (1), the last sealed frame again (2), or the
// payload's bytes as they are (3).  Aborts when the reader hands out a frame that was
// not sent sealed and whole, in order, before the first altered, replayed or foreign
// byte, or leaves out one that was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace DizidTest
{
void RunSealFuzzInput(const std::uint8_t* data, std::size_t size);

// Seeds: intact sequences, and one of each alteration, in every mode.
std::vector<std::string> SealFuzzSeeds();
} // namespace DizidTest
