// Draws the test picture of the test source: moving colour bars and the
// wall-clock time (local time, HH:MM:SS.mmm) in large digits, so a person
// watching a stream sees at once that it runs and which time it carries.
#pragma once

#include <cstdint>

struct AVFrame;

namespace StreamFormat
{

class CTestPattern
{
public:
    // frame: a writable YUV 4:2:0 picture; index moves the bars.
    static void Draw(AVFrame& frame, std::int64_t index, std::int64_t wallUs);

private:
    static void DrawBars(AVFrame& frame, std::int64_t index);
    static void DrawClock(AVFrame& frame, std::int64_t wallUs);
    static void DrawGlyph(AVFrame& frame, char glyph, int left, int top, int scale);
};

} // namespace StreamFormat
