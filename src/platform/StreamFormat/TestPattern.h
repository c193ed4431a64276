// Draws the test picture of the test source: moving colour bars, an optional
// label at the top (a channel name: letters, digits, space, '-', '_', '/', ':'
// and '.'; other characters are left blank) and the wall-clock time (local
// time, HH:MM:SS.mmm) in large digits, so a person watching a stream sees at
// once which source it is, that it runs and which time it carries.
#pragma once

#include <cstdint>
#include <string>

struct AVFrame;

namespace StreamFormat
{

class CTestPattern
{
public:
    // frame: a writable YUV 4:2:0 picture; index moves the bars.
    static void Draw(AVFrame& frame, std::int64_t index, std::int64_t wallUs, const std::string& label = {});

private:
    static void DrawBars(AVFrame& frame, std::int64_t index);
    static void DrawClock(AVFrame& frame, std::int64_t wallUs);
    static void DrawLabel(AVFrame& frame, const std::string& label);
    // Text on a black band whose top is top; the glyph scale fits the width.
    static void DrawBand(AVFrame& frame, const char* text, int length, int top, int scale);
    static void DrawGlyph(AVFrame& frame, char glyph, int left, int top, int scale);
};

} // namespace StreamFormat
