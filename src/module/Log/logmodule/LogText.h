// The text of a log line as UTF-8: the core's own texts and device names arrive as GBK bytes,
// which a reader of the log file (UTF-8) would see as undecodable bytes.
#pragma once

#include <cstddef>
#include <string>

// How a byte neither UTF-8 nor GBK takes is written.
enum class EUndecodable
{
    Escaped,  // "\xNN": a log line keeps what was there
    Replaced, // U+FFFD, one per byte: a name shows that something was there
};

// The bytes of a text from a device or the core as UTF-8: valid UTF-8 is kept, a run of other
// bytes is read as GBK, a byte neither reading takes is written as undecodable says.
std::string DeviceBytesAsUtf8(const char* text, std::size_t length, EUndecodable undecodable);

// DeviceBytesAsUtf8 with escaped bytes.  Hidden characters (HiddenCharacters.h: controls, line breaks,
// bidirectional marks, ...) are written as escapes: "\x0A", "\u202E", "\U000E0041".
std::string LogTextAsUtf8(const char* text, std::size_t length);

// The length of text's first maxBytes bytes, less a UTF-8 character cut at the end.
std::size_t Utf8CutLength(const std::string& text, std::size_t maxBytes);
