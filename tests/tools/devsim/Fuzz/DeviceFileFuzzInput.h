// One fuzz input for the device-file readers (firmware and configuration files), shared by the
// libFuzzer target and the unit tests.  Byte 0 picks the reader (even: firmware, odd:
// configuration, the rest of the byte the record cap); the rest is the file.  Aborts when a file
// read as sound is not what the maker writes for what was read (a configuration file made again
// from its records, a firmware file's header and body length), or a record passes the cap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace DizidTest
{
void RunDeviceFileFuzzInput(const std::uint8_t* data, std::size_t size);

// Seeds: sound files of both kinds, with and without records.
std::vector<std::string> DeviceFileFuzzSeeds();
} // namespace DizidTest
