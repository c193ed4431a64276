// Draws the test picture into a YUV frame and encodes the planes with turbojpeg.
#include "SnapshotMaker.h"

#include "platform/StreamFormat/TestPattern.h"

#include <turbojpeg.h>

extern "C"
{
#include <libavutil/frame.h>
}

#include <algorithm>
#include <memory>

namespace DevSim
{
namespace
{
constexpr int kWidth = 352;
constexpr int kHeight = 288;
constexpr size_t kMarker = 2;
constexpr size_t kMaxSegment = 65535; // a segment's length field counts itself

struct tagFrameFree
{
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

std::vector<uint8_t> Encode(AVFrame& frame, int quality)
{
    tjhandle encoder = tjInitCompress();
    if (encoder == nullptr)
    {
        return {};
    }
    const unsigned char* planes[3] = {frame.data[0], frame.data[1], frame.data[2]};
    const int strides[3] = {frame.linesize[0], frame.linesize[1], frame.linesize[2]};
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    std::vector<uint8_t> result;
    if (tjCompressFromYUVPlanes(encoder, planes, kWidth, strides, kHeight, TJSAMP_420, &jpeg, &size, quality,
                                TJFLAG_FASTDCT) == 0)
    {
        result.assign(jpeg, jpeg + size);
    }
    tjFree(jpeg);
    tjDestroy(encoder);
    return result;
}

// Comment segments right after the start marker until the picture is kBytes long; false
// when it is longer already or the gap is too small for a segment.
bool PadTo(std::vector<uint8_t>& jpeg, size_t target)
{
    if (jpeg.size() < kMarker || jpeg.size() > target ||
        (target - jpeg.size() > 0 && target - jpeg.size() < 4))
    {
        return false;
    }
    std::vector<uint8_t> padding;
    size_t missing = target - jpeg.size();
    while (missing > 0)
    {
        // Never leave less than a whole segment for the next round.
        size_t segment = std::min(missing, kMaxSegment + kMarker);
        if (missing - segment > 0 && missing - segment < 4)
        {
            segment -= 4;
        }
        const size_t length = segment - kMarker;
        padding.insert(padding.end(),
                       {0xFF, 0xFE, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)});
        padding.insert(padding.end(), length - 2, ' ');
        missing -= segment;
    }
    jpeg.insert(jpeg.begin() + kMarker, padding.begin(), padding.end());
    return true;
}
} // namespace

std::vector<uint8_t> CSnapshotMaker::Make(uint32_t channel, int64_t time)
{
    std::unique_ptr<AVFrame, tagFrameFree> frame(av_frame_alloc());
    if (!frame)
    {
        return {};
    }
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = kWidth;
    frame->height = kHeight;
    if (av_frame_get_buffer(frame.get(), 0) < 0)
    {
        return {};
    }
    StreamFormat::CTestPattern::Draw(*frame, static_cast<int64_t>(channel) * 37, time * 1000000);
    for (int quality : {80, 65, 50, 35})
    {
        std::vector<uint8_t> jpeg = Encode(*frame, quality);
        if (!jpeg.empty() && PadTo(jpeg, kBytes))
        {
            return jpeg;
        }
    }
    return {};
}
} // namespace DevSim
