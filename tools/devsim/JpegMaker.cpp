// Picture generation and JPEG encoding through turbojpeg.
#include "JpegMaker.h"

#include <turbojpeg.h>

namespace DevSim
{
namespace
{
struct tagPictureSize
{
    uint32_t width;
    uint32_t height;
};

// Indexed by JPEG size code.
constexpr tagPictureSize kSizes[] = {
    {352, 288},   {176, 144},  {720, 576},   {1600, 1200}, {800, 600},  {1280, 720},  {640, 480},
    {1280, 960},  {1600, 900}, {1920, 1080}, {2560, 1920}, {1600, 304}, {2048, 1536}, {2448, 2048},
    {2448, 1200}, {2448, 800}, {1024, 768},  {1280, 1024}, {960, 576},  {1920, 1080},
};

constexpr uint8_t kBars[8][3] = {{235, 235, 235}, {235, 235, 16}, {16, 235, 235}, {16, 235, 16},
                                 {235, 16, 235},  {235, 16, 16},  {16, 16, 235},  {16, 16, 16}};

std::vector<uint8_t> Paint(uint32_t width, uint32_t height, int32_t channel)
{
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3);
    const uint32_t bandTop = (static_cast<uint32_t>(channel) * 37u) % (height > 8 ? height - 8 : 1);
    for (uint32_t y = 0; y < height; ++y)
    {
        const bool band = y >= bandTop && y < bandTop + height / 8;
        uint8_t* row = pixels.data() + static_cast<size_t>(y) * width * 3;
        for (uint32_t x = 0; x < width; ++x)
        {
            const uint8_t* colour = kBars[(x * 8) / width];
            for (int c = 0; c < 3; ++c)
            {
                row[x * 3 + c] = band ? static_cast<uint8_t>(255 - colour[c]) : colour[c];
            }
        }
    }
    return pixels;
}
} // namespace

bool CJpegMaker::SizeOf(uint16_t sizeCode, uint32_t& width, uint32_t& height)
{
    if (sizeCode >= sizeof kSizes / sizeof kSizes[0])
    {
        return false;
    }
    width = kSizes[sizeCode].width;
    height = kSizes[sizeCode].height;
    return true;
}

std::vector<uint8_t> CJpegMaker::Make(uint16_t sizeCode, int32_t channel, uint16_t quality)
{
    uint32_t width = 0;
    uint32_t height = 0;
    if (!SizeOf(sizeCode, width, height))
    {
        return {};
    }
    const std::vector<uint8_t> pixels = Paint(width, height, channel);
    tjhandle encoder = tjInitCompress();
    if (encoder == nullptr)
    {
        return {};
    }
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    const int jpegQuality = quality == 0 ? 90 : quality == 1 ? 75 : 60;
    std::vector<uint8_t> result;
    if (tjCompress2(encoder, pixels.data(), static_cast<int>(width), 0, static_cast<int>(height), TJPF_RGB,
                    &jpeg, &size, TJSAMP_420, jpegQuality, TJFLAG_FASTDCT) == 0)
    {
        result.assign(jpeg, jpeg + size);
    }
    tjFree(jpeg);
    tjDestroy(encoder);
    return result;
}
} // namespace DevSim
