// One fuzz input for the log viewer's file reader, shared by the libFuzzer target and the unit
// tests: the input is the file.  Aborts when a row holds a cell outside its table's columns (or,
// locally, in the action column), an action names an icon other than the search page's two, or
// a file not rooted in "LogTypes" yields rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace DizidTest
{
void RunLogFileFuzzInput(const std::uint8_t* data, std::size_t size);

// Seeds: a local alarm back-up with actions, a device-log export, a row without its last element.
std::vector<std::string> LogFileFuzzSeeds();
} // namespace DizidTest
