// The stream URLs of the simulated stream media servers:
//
//   rtsp://<server>:<port>/<device>:<port>:<model>:<channel>:<stream>:<user>:<password>/av_stream
//
// (or rtsps:// over TLS, same path).
// <device> is the device's address (in brackets when it holds colons), <channel>
// the device's channel number minus one (1000: its first zero channel), <stream>
// 0 for the main stream and any other number for the sub stream; the user name
// and password are percent-encoded (any field may be).  A track's URL adds
// "/trackID=<n>".
#pragma once

#include <cstdint>
#include <string>

namespace DevSim
{
struct tagStreamUrl
{
    std::string deviceAddress;
    uint16_t devicePort = 0;
    int32_t channel = 0; // as in the URL
    int32_t stream = 0;
    std::string user;
    std::string password;
    int track = -1; // -1: the whole stream
};

// False when the URL does not have this form or holds a bad percent escape.
bool ParseStreamUrl(const std::string& url, tagStreamUrl& parsed);
// Percent-decodes text; false on a malformed escape.
bool PercentDecode(const std::string& text, std::string& decoded);
} // namespace DevSim
