// One fuzz input for the camera configuration page's form logic, shared by the libFuzzer target
// and the unit tests: the page is made once on a device of fake record calls and every page
// built; each input names a page, a typed field, a value and changes to the records read
// (tests/support/FieldFuzz.h), and what went wrong comes back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace DizidTest
{
// What went wrong ("" when every rule held).
std::string RunCameraFieldsFuzzInput(const std::uint8_t* data, std::size_t size);

// Seeds: values for the first fields of the first pages, some over changed records.
std::vector<std::string> CameraFieldsFuzzSeeds();

// Closes the page the inputs ran on (a test program's next test must not find it).
void DropCameraFieldsFuzz();
} // namespace DizidTest
