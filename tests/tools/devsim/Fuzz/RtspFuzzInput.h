// One fuzz input for the simulator's RTSP request reading, shared by the libFuzzer
// target and the unit tests: the input is what a client sent on one connection
// (requests, interleaved packets, anything).  The connection is served to its end
// through a socket pair; aborts unless every answer is a whole RTSP status message
// with a status the server knows, and the server stops once the input is spent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace DizidTest
{
void RunRtspFuzzInput(const std::uint8_t* data, std::size_t size);
// What the server answered to the input (answers and media packets), unchecked.
std::string ServeRtspInput(const std::uint8_t* data, std::size_t size);

// Seeds: the requests of a play session, an interleaved report, an oversized body.
std::vector<std::string> RtspFuzzSeeds();
} // namespace DizidTest
