// One fuzz input for the capability parsers and the fragment reader.  The libFuzzer target calls
// it, and the unit tests replay the seed documents and every input that once failed through it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace DizidTest
{
// The first byte picks what to exercise: a document class (parsed from the answer, then parsed
// again into the same record), a scripted walk of the reader, or a check of the reader's inner
// markup against a full parse of the text.  The rest is the device's answer, with or without a
// NUL.  Aborts when the reader contradicts the full parse.
void RunCapabilityFuzzInput(const std::uint8_t* data, std::size_t size);

// The selector byte that makes RunCapabilityFuzzInput parse its answer with every document class.
constexpr std::uint8_t kFuzzAllDocuments = 0;
} // namespace DizidTest
