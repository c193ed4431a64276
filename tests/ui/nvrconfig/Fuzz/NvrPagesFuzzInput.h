// One fuzz input for the NVR configuration dialog's records-to-rows step, shared by the libFuzzer
// target and the unit tests: every record the dialog reads answers the input's bytes (repeated to
// the record's size), and every page is shown in turn.  A message box a page raises is closed at
// once.  The sanitizers turn any fault on the way into a failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace DizidTest
{
void RunNvrPagesFuzzInput(const std::uint8_t* data, std::size_t size);

// Seeds: zeros, ones, counts at their limits, text with markup and control characters.
std::vector<std::string> NvrPagesFuzzSeeds();
} // namespace DizidTest
