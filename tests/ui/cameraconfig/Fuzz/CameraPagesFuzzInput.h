// One fuzz input for the camera configuration page's records-to-rows step, shared by the
// libFuzzer target and the replay test: every record and ability answer the page reads is the
// input's bytes (repeated to the record's size), every capability document the input as text,
// and every page of the camera is shown in turn.  A message box a page raises is closed at once.
// The sanitizers turn any fault on the way into a failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace DizidTest
{
// The pages shown (0 when the camera could not be loaded).
int RunCameraPagesFuzzInput(const std::uint8_t* data, std::size_t size);

// Seeds: zeros, ones, counts at their limits, text with markup and control characters.
std::vector<std::string> CameraPagesFuzzSeeds();
} // namespace DizidTest
