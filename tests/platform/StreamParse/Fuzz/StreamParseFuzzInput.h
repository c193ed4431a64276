// One fuzz input for the stream analysis, shared by the libFuzzer target and
// the robustness test: the first byte picks the chunk size, the rest is fed
// as stream data.  Checks what must hold for any input: packets follow each
// other without gap or overlap from offset 0 and never run past the input,
// and the tail lies inside the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace DizidTest
{

// Empty when every check held, else what broke.
std::string RunStreamParseFuzzInput(const std::uint8_t* data, std::size_t size);

} // namespace DizidTest
