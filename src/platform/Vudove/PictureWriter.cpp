#include "platform/Vudove/PictureWriter.h"

#include "platform/DOD/DOD.h"
#include "platform/StreamFormat/FFmpegPtr.h"
#include "platform/Vudove/Vudove.h"

extern "C"
{
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
}

#include <turbojpeg.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

namespace Vudove
{
namespace
{
constexpr int kMaxSide = 16384;

// An image allocated with av_image_alloc, freed with its owner.
struct tagImage
{
    std::uint8_t* planes[4] = {};
    int strides[4] = {};
    ~tagImage() { av_freep(&planes[0]); }
};

bool Convert(const tagPlanes& picture, AVPixelFormat target, tagImage& image)
{
    if (av_image_alloc(image.planes, image.strides, picture.width, picture.height, target, 16) < 0)
        return false;
    const AVPixelFormat source = picture.fullRange ? AV_PIX_FMT_YUVJ420P : AV_PIX_FMT_YUV420P;
    StreamFormat::SwsPtr scaler(sws_getContext(picture.width, picture.height, source, picture.width,
                                               picture.height, target, SWS_BILINEAR, nullptr, nullptr,
                                               nullptr));
    if (!scaler)
        return false;
    sws_scale(scaler.get(), picture.planes, picture.strides, 0, picture.height, image.planes, image.strides);
    return true;
}

void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
} // namespace

bool CPictureWriter::PlanesFromBuffer(const char* buffer, int size, int width, int height, int type,
                                      tagPlanes& out)
{
    if (!buffer || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return false;
    if (type == RDX_PIC_FRAME)
    {
        if (size != static_cast<int>(sizeof(RDX_PICTURE)))
            return false;
        const auto* picture = reinterpret_cast<const RDX_PICTURE*>(buffer);
        if (picture->width != width || picture->height != height || !picture->planes[0] ||
            !picture->planes[1] || !picture->planes[2])
            return false;
        out.width = width;
        out.height = height;
        for (int i = 0; i < 3; ++i)
        {
            out.planes[i] = picture->planes[i];
            out.strides[i] = picture->strides[i];
        }
        out.fullRange = picture->fullRange != 0;
        return true;
    }
    if (type != RDX_PIC_I420)
        return false;
    const long long chromaWidth = (width + 1) / 2, chromaHeight = (height + 1) / 2;
    const long long needed = static_cast<long long>(width) * height + 2 * chromaWidth * chromaHeight;
    if (size < needed)
        return false;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(buffer);
    out.width = width;
    out.height = height;
    out.planes[0] = bytes;
    out.planes[1] = bytes + static_cast<long long>(width) * height;
    out.planes[2] = out.planes[1] + chromaWidth * chromaHeight;
    out.strides[0] = width;
    out.strides[1] = out.strides[2] = static_cast<int>(chromaWidth);
    out.fullRange = false;
    return true;
}

unsigned CPictureWriter::WriteJpeg(const tagPlanes& picture, const std::string& path, int quality)
{
    // JPEG stores full-range samples: video-range pictures are widened first.
    tagImage widened;
    const std::uint8_t* planes[3] = {picture.planes[0], picture.planes[1], picture.planes[2]};
    int strides[3] = {picture.strides[0], picture.strides[1], picture.strides[2]};
    if (!picture.fullRange)
    {
        if (!Convert(picture, AV_PIX_FMT_YUVJ420P, widened))
            return RDX_ERR_WRITE_FILE;
        for (int i = 0; i < 3; ++i)
        {
            planes[i] = widened.planes[i];
            strides[i] = widened.strides[i];
        }
    }
    tjhandle compressor = tjInitCompress();
    if (!compressor)
        return RDX_ERR_WRITE_FILE;
    unsigned char* jpeg = nullptr;
    unsigned long jpegSize = 0;
    const bool compressed =
        tjCompressFromYUVPlanes(compressor, planes, picture.width, strides, picture.height, TJSAMP_420, &jpeg,
                                &jpegSize, quality, TJFLAG_ACCURATEDCT) == 0;
    const unsigned error = compressed ? WriteFile(path, jpeg, jpegSize) : RDX_ERR_WRITE_FILE;
    tjFree(jpeg);
    tjDestroy(compressor);
    return error;
}

unsigned CPictureWriter::WriteBmp(const tagPlanes& picture, const std::string& path)
{
    tagImage bgr;
    if (!Convert(picture, AV_PIX_FMT_BGR24, bgr))
        return RDX_ERR_WRITE_FILE;
    const std::uint32_t rowSize = (static_cast<std::uint32_t>(picture.width) * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = rowSize * static_cast<std::uint32_t>(picture.height);
    std::vector<std::uint8_t> file;
    file.reserve(54 + pixelBytes);
    file.push_back('B');
    file.push_back('M');
    PutLe(file, 54 + pixelBytes, 4);
    PutLe(file, 0, 4);
    PutLe(file, 54, 4);
    PutLe(file, 40, 4); // BITMAPINFOHEADER
    PutLe(file, static_cast<std::uint32_t>(picture.width), 4);
    PutLe(file, static_cast<std::uint32_t>(picture.height), 4); // positive: bottom row first
    PutLe(file, 1, 2);
    PutLe(file, 24, 2);
    PutLe(file, 0, 4);
    PutLe(file, pixelBytes, 4);
    PutLe(file, 2835, 4); // 72 dpi
    PutLe(file, 2835, 4);
    PutLe(file, 0, 4);
    PutLe(file, 0, 4);
    for (int y = picture.height - 1; y >= 0; --y)
    {
        const std::uint8_t* row = bgr.planes[0] + static_cast<std::ptrdiff_t>(y) * bgr.strides[0];
        file.insert(file.end(), row, row + picture.width * 3);
        file.insert(file.end(), rowSize - static_cast<std::uint32_t>(picture.width) * 3, 0);
    }
    return WriteFile(path, file.data(), file.size());
}

unsigned CPictureWriter::WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    // Only as a regular file: a link planted at the name is not followed and a FIFO or device is
    // refused at once instead of holding the capture.
    const DOD_FILE file =
        DOD_OpenRegularFile(path.c_str(), DOD_FILE_WRITE | DOD_FILE_CREATE | DOD_FILE_TRUNCATE, 0600);
    if (file < 0)
    {
        // The reasons the open gives for what is not a regular file (a link, a FIFO or device, a
        // folder), told apart so that the refusal can be named.
        const int reason = DOD_GetLastError();
        return reason == ELOOP || reason == ENXIO || reason == EISDIR ? RDX_ERR_NOT_REGULAR_FILE
                                                                      : RDX_ERR_WRITE_FILE;
    }
    bool written = true;
    for (std::size_t done = 0; written && done < size;)
    {
        const unsigned int chunk = static_cast<unsigned int>(std::min<std::size_t>(size - done, 1u << 30));
        unsigned int put = 0;
        written = DOD_WriteFile(file, data + done, chunk, &put) == 0 && put == chunk;
        done += put;
    }
    if (DOD_CloseFile(file) == 0 && written)
        return RDX_NOERROR;
    DOD_DeleteFile(path.c_str()); // no half-written picture stays behind
    return RDX_ERR_WRITE_FILE;
}

} // namespace Vudove
