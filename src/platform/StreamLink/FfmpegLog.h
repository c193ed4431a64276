// libavformat's own log lines, taken from it (its default would print them on the
// standard error) and handed to the caller's log callback with every URL's user
// information and path, and every open player's path, replaced by "***": its
// lines name the URL, which carries the password.  Trace lines (byte-by-byte
// dumps of what the server sends) are dropped.
//
// Thread-safe.
#pragma once

#include "platform/StreamLink/StreamLink.h"

#include <string>

namespace StreamLink
{
// Installs the libavformat log callback (at library start).
void RouteFfmpegLog();
void SetLogSink(VTLS_LOG_CALLBACK sink);
// The text with every "scheme://" URL cut to its host and port and every secret named
// below replaced by "***".
std::string MaskUrls(const std::string& text);
// A player's URL path, kept out of log lines while the player lives.
void AddSecret(const std::string& secret);
void RemoveSecret(const std::string& secret);
} // namespace StreamLink
