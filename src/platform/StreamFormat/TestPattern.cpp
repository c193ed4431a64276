#include "platform/StreamFormat/TestPattern.h"

extern "C"
{
#include <libavutil/frame.h>
}

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace StreamFormat
{
namespace
{
constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;

// 5x7 glyphs, one row per byte, bit 4 is the leftmost column.
const std::uint8_t* GlyphRows(char glyph)
{
    static const std::uint8_t kDigits[10][kGlyphHeight] = {
        {0x0e, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0e}, {0x04, 0x0c, 0x04, 0x04, 0x04, 0x04, 0x0e},
        {0x0e, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1f}, {0x1f, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0e},
        {0x02, 0x06, 0x0a, 0x12, 0x1f, 0x02, 0x02}, {0x1f, 0x10, 0x1e, 0x01, 0x01, 0x11, 0x0e},
        {0x06, 0x08, 0x10, 0x1e, 0x11, 0x11, 0x0e}, {0x1f, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
        {0x0e, 0x11, 0x11, 0x0e, 0x11, 0x11, 0x0e}, {0x0e, 0x11, 0x11, 0x0f, 0x01, 0x02, 0x0c},
    };
    static const std::uint8_t kLetters[26][kGlyphHeight] = {
        {0x0e, 0x11, 0x11, 0x1f, 0x11, 0x11, 0x11}, {0x1e, 0x11, 0x11, 0x1e, 0x11, 0x11, 0x1e},
        {0x0e, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0e}, {0x1c, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1c},
        {0x1f, 0x10, 0x10, 0x1e, 0x10, 0x10, 0x1f}, {0x1f, 0x10, 0x10, 0x1e, 0x10, 0x10, 0x10},
        {0x0e, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0f}, {0x11, 0x11, 0x11, 0x1f, 0x11, 0x11, 0x11},
        {0x0e, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0e}, {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0c},
        {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}, {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1f},
        {0x11, 0x1b, 0x15, 0x15, 0x11, 0x11, 0x11}, {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11},
        {0x0e, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0e}, {0x1e, 0x11, 0x11, 0x1e, 0x10, 0x10, 0x10},
        {0x0e, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0d}, {0x1e, 0x11, 0x11, 0x1e, 0x14, 0x12, 0x11},
        {0x0f, 0x10, 0x10, 0x0e, 0x01, 0x01, 0x1e}, {0x1f, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04},
        {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0e}, {0x11, 0x11, 0x11, 0x11, 0x11, 0x0a, 0x04},
        {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0a}, {0x11, 0x11, 0x0a, 0x04, 0x0a, 0x11, 0x11},
        {0x11, 0x11, 0x0a, 0x04, 0x04, 0x04, 0x04}, {0x1f, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1f},
    };
    static const std::uint8_t kColon[kGlyphHeight] = {0x00, 0x0c, 0x0c, 0x00, 0x0c, 0x0c, 0x00};
    static const std::uint8_t kDot[kGlyphHeight] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x0c, 0x0c};
    static const std::uint8_t kDash[kGlyphHeight] = {0x00, 0x00, 0x00, 0x1f, 0x00, 0x00, 0x00};
    static const std::uint8_t kUnderscore[kGlyphHeight] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1f};
    static const std::uint8_t kSlash[kGlyphHeight] = {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10};
    static const std::uint8_t kBlank[kGlyphHeight] = {};
    if (glyph >= '0' && glyph <= '9')
        return kDigits[glyph - '0'];
    if (glyph >= 'A' && glyph <= 'Z')
        return kLetters[glyph - 'A'];
    if (glyph >= 'a' && glyph <= 'z')
        return kLetters[glyph - 'a'];
    switch (glyph)
    {
    case ':':
        return kColon;
    case '.':
        return kDot;
    case '-':
        return kDash;
    case '_':
        return kUnderscore;
    case '/':
        return kSlash;
    default:
        return kBlank;
    }
}

// The largest glyph scale (1 to 8) at which length glyphs fit the width.
int FittingScale(int width, int length)
{
    const int scale = width / (length * (kGlyphWidth + 1) + 2);
    return scale < 1 ? 1 : (scale > 8 ? 8 : scale);
}

// Grey chroma under the clock, so its digits read white on black.
void NeutralChromaRows(AVFrame& frame, int top, int height)
{
    for (int y = top / 2; y < (top + height + 1) / 2 && y < (frame.height + 1) / 2; ++y)
        for (int plane = 1; plane <= 2; ++plane)
            std::memset(frame.data[plane] + y * frame.linesize[plane], 128,
                        static_cast<std::size_t>((frame.width + 1) / 2));
}

void FillRect(AVFrame& frame, int left, int top, int width, int height, std::uint8_t luma)
{
    for (int y = top; y < top + height && y < frame.height; ++y)
        for (int x = left; x < left + width && x < frame.width; ++x)
            if (x >= 0 && y >= 0)
                frame.data[0][y * frame.linesize[0] + x] = luma;
}
} // namespace

void CTestPattern::Draw(AVFrame& frame, std::int64_t index, std::int64_t wallUs, const std::string& label)
{
    DrawBars(frame, index);
    if (!label.empty())
        DrawLabel(frame, label);
    DrawClock(frame, wallUs);
}

void CTestPattern::DrawBars(AVFrame& frame, std::int64_t index)
{
    static const std::uint8_t kBarU[8] = {128, 44, 156, 72, 184, 100, 212, 128};
    static const std::uint8_t kBarV[8] = {128, 142, 44, 58, 198, 212, 114, 128};
    const int shift = static_cast<int>(index % frame.width);
    for (int y = 0; y < frame.height; ++y)
    {
        std::uint8_t* row = frame.data[0] + y * frame.linesize[0];
        for (int x = 0; x < frame.width; ++x)
            row[x] = static_cast<std::uint8_t>(16 + ((x + shift) * 219 / frame.width + y) % 220);
    }
    const int chromaWidth = (frame.width + 1) / 2, chromaHeight = (frame.height + 1) / 2;
    for (int y = 0; y < chromaHeight; ++y)
        for (int x = 0; x < chromaWidth; ++x)
        {
            const int bar = ((x * 2 + shift) * 8 / frame.width) % 8;
            frame.data[1][y * frame.linesize[1] + x] = kBarU[bar];
            frame.data[2][y * frame.linesize[2] + x] = kBarV[bar];
        }
}

void CTestPattern::DrawClock(AVFrame& frame, std::int64_t wallUs)
{
    const std::time_t seconds = static_cast<std::time_t>(wallUs / 1000000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[16];
    std::snprintf(text, sizeof(text), "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(wallUs / 1000 % 1000));
    const int length = static_cast<int>(std::strlen(text));
    const int scale = FittingScale(frame.width, length);
    DrawBand(frame, text, length, frame.height - (kGlyphHeight + 3) * scale, scale);
}

void CTestPattern::DrawLabel(AVFrame& frame, const std::string& label)
{
    // As large as the clock at most, so a long name shrinks instead of running off.
    constexpr int kClockLength = 12;
    const int length = static_cast<int>(label.size() < 64 ? label.size() : 64);
    const int scale = std::min(FittingScale(frame.width, length), FittingScale(frame.width, kClockLength));
    DrawBand(frame, label.data(), length, 0, scale);
}

void CTestPattern::DrawBand(AVFrame& frame, const char* text, int length, int top, int scale)
{
    FillRect(frame, 0, top, frame.width, (kGlyphHeight + 3) * scale, 16);
    NeutralChromaRows(frame, top, (kGlyphHeight + 3) * scale);
    for (int i = 0; i < length; ++i)
        DrawGlyph(frame, text[i], scale + i * (kGlyphWidth + 1) * scale, top + scale, scale);
}

void CTestPattern::DrawGlyph(AVFrame& frame, char glyph, int left, int top, int scale)
{
    const std::uint8_t* rows = GlyphRows(glyph);
    for (int row = 0; row < kGlyphHeight; ++row)
        for (int column = 0; column < kGlyphWidth; ++column)
            if (rows[row] & (0x10 >> column))
                FillRect(frame, left + column * scale, top + row * scale, scale, scale, 235);
}

} // namespace StreamFormat
