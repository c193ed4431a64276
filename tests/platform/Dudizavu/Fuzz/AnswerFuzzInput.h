// One fuzz input for the SDK's decoding of what a device sends: byte 0 picks the
// decoder (log-in, resolve, hello, record, query, search id, search batch, label
// identifier, picture, alarm push, playback progress), byte 1 a size for it (the
// caller's buffer, a record size, a status count); the rest is the body.  The
// libFuzzer target calls it and the unit tests replay kept inputs through it.
// Aborts when a decoder accepts a body of the wrong length, hands out bytes outside
// the body or more than its limit, or writes past the caller's buffer (the buffer
// is exactly as large as said, so the sanitizers see an overflow).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace DizidTest
{
void RunAnswerFuzzInput(const std::uint8_t* data, std::size_t size);

// Seeds: a well-formed body for each decoder.
std::vector<std::string> AnswerFuzzSeeds();
} // namespace DizidTest
