// One fuzz input for the alarm intake and dispatch.  The libFuzzer target calls it, and
// the unit tests replay the seed messages through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace AlarmTest
{
// Byte 0 picks the message code (0-6: the seven accepted codes, anything else: the next
// four bytes are the code); byte 1 picks the length (0: the code's exact length, else
// the rest of the input); byte 2 is the device's first channel number and byte 3 its
// number of channels (numbered upwards from there, with a zero channel among them).
// The rest is the payload.  The message goes through the intake, the dispatch and the
// alarm centre to a listener; aborts when a record names a channel the device does not
// have at a flag the record does not carry.
void RunAlarmFuzzInput(const std::uint8_t* data, std::size_t size);

// Seed inputs: every accepted code with a few filled records.
std::vector<std::string> AlarmFuzzSeeds();
} // namespace AlarmTest
