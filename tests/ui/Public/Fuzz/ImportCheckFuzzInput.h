// One fuzz input for the check of an imported configuration database, shared by the libFuzzer
// target and the unit tests.  The input is a list of changes to a fresh database of this
// version: per change a u32 offset (little-endian, modulo the file's length), a u8 length and
// that many bytes written there; a last change shorter than its header cuts the file at its
// offset instead.  The changed file goes through the check; aborts when a file is accepted that
// is not intact or carries a trigger or view of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace DizidTest
{
void RunImportCheckFuzzInput(const std::uint8_t* data, std::size_t size);

// Seeds: no change, a changed version number, changed schema text, a cut file.
std::vector<std::string> ImportCheckFuzzSeeds();
} // namespace DizidTest
