// One fuzz input for the encoder configuration dialog's records-to-rows step, shared by the
// libFuzzer target and the replay test: every record the dialog reads answers the input's bytes
// (repeated to the record's size), and every page the device offers is shown in turn.  A message
// box a page raises is closed at once.  The sanitizers turn any fault on the way into a failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace DizidTest
{
// The pages shown (0 when the dialog did not open).
int RunEncoderPagesFuzzInput(const std::uint8_t* data, std::size_t size);

// Seeds: zeros, ones, counts at their limits, text with markup and control characters.
std::vector<std::string> EncoderPagesFuzzSeeds();
} // namespace DizidTest
