#include "ui/video/PictureScaler.h"

#include "ui/video/PictureImage.h"

#include <algorithm>

extern "C"
{
#include <libavutil/mem.h>
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace qDizid
{

namespace
{
// libswscale's vector code wants rows starting on 16 bytes at least.
constexpr int kRowAlignment = 64;

void FreeBuffer(void* buffer)
{
    av_free(buffer);
}

int Aligned(int bytes)
{
    return (bytes + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
}
} // namespace

bool CPictureScaler::tagKey::operator==(const tagKey& other) const
{
    return planes[0] == other.planes[0] && planes[1] == other.planes[1] && planes[2] == other.planes[2] &&
           region == other.region && size == other.size && fullRange == other.fullRange;
}

CPictureScaler::~CPictureScaler()
{
    sws_freeContext(m_pScale);
    sws_freeContext(m_pToRgb);
}

CPictureScaler::tagKey CPictureScaler::KeyOf(const RDX_PICTURE& picture, const QRect& region,
                                             const QSize& size)
{
    tagKey key;
    for (int plane = 0; plane < 3; ++plane)
        key.planes[plane] = picture.planes[plane];
    key.region = region;
    key.size = size;
    key.fullRange = picture.fullRange != 0;
    return key;
}

bool CPictureScaler::Convertible(const RDX_PICTURE& picture, const QSize& size)
{
    return picture.width > 0 && picture.height > 0 && picture.planes[0] && picture.planes[1] &&
           picture.planes[2] && !size.isEmpty();
}

void CPictureScaler::Converted(const tagKey& key)
{
    if (!(key == m_last))
        ++m_nConversions;
    m_last = key;
}

const QImage& CPictureScaler::Scale(const RDX_PICTURE& picture, const QSize& size)
{
    static const QImage none;
    if (!Convertible(picture, size))
        return none;
    const QRect region = PictureRegion(picture);
    const tagKey key = KeyOf(picture, region, size);
    if (key == m_last && m_bImageHolds && m_image.size() == size)
        return m_image;
    if (!Convert(picture, region, size))
    {
        Forget();
        return none;
    }
    Converted(key);
    m_bImageHolds = true;
    return m_image;
}

bool CPictureScaler::ScaleInto(const RDX_PICTURE& picture, const QSize& size, uchar* target, qsizetype stride)
{
    if (!Convertible(picture, size) || !target || stride < static_cast<qsizetype>(size.width()) * 4)
        return false;
    const QRect region = PictureRegion(picture);
    if (!Convert(picture, region, size, target, stride))
    {
        Forget();
        return false;
    }
    Converted(KeyOf(picture, region, size));
    m_bImageHolds = false;
    return true;
}

void CPictureScaler::Forget()
{
    m_last = tagKey();
    m_bImageHolds = false;
}

bool CPictureScaler::Convert(const RDX_PICTURE& picture, const QRect& region, const QSize& size,
                             uchar* target, qsizetype stride)
{
    // The region's top left corner in each plane (chroma at half resolution).
    const uint8_t* source[3] = {
        picture.planes[0] + static_cast<long>(region.top()) * picture.strides[0] + region.left(),
        picture.planes[1] + static_cast<long>(region.top() / 2) * picture.strides[1] + region.left() / 2,
        picture.planes[2] + static_cast<long>(region.top() / 2) * picture.strides[2] + region.left() / 2};
    const int fullRange = picture.fullRange != 0;
    if (region.size() == size)
        return ToRgb(source, picture.strides, size, fullRange, target, stride);
    if (!ScalePlanes(source, picture.strides, region.size(), size))
        return false;
    return ToRgb(m_planes.data, m_planes.strides, size, fullRange, target, stride);
}

bool CPictureScaler::ScalePlanes(const uint8_t* const planes[3], const int strides[3], const QSize& from,
                                 const QSize& size)
{
    m_pScale =
        sws_getCachedContext(m_pScale, from.width(), from.height(), AV_PIX_FMT_YUV420P, size.width(),
                             size.height(), AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_pScale)
        return false;
    if (m_planes.size != size)
    {
        const int chromaWidth = (size.width() + 1) / 2, chromaHeight = (size.height() + 1) / 2;
        const int rows[3] = {Aligned(size.width()), Aligned(chromaWidth), Aligned(chromaWidth)};
        const std::size_t lumaBytes = static_cast<std::size_t>(rows[0]) * size.height();
        const std::size_t chromaBytes = static_cast<std::size_t>(rows[1]) * chromaHeight;
        m_planes.buffer = {static_cast<uint8_t*>(av_malloc(lumaBytes + 2 * chromaBytes)), &FreeBuffer};
        if (!m_planes.buffer)
        {
            m_planes.size = QSize();
            return false;
        }
        m_planes.data[0] = m_planes.buffer.get();
        m_planes.data[1] = m_planes.data[0] + lumaBytes;
        m_planes.data[2] = m_planes.data[1] + chromaBytes;
        std::copy(rows, rows + 3, m_planes.strides);
        m_planes.size = size;
    }
    const uint8_t* source[4] = {planes[0], planes[1], planes[2], nullptr};
    const int sourceStrides[4] = {strides[0], strides[1], strides[2], 0};
    uint8_t* target[4] = {m_planes.data[0], m_planes.data[1], m_planes.data[2], nullptr};
    const int targetStrides[4] = {m_planes.strides[0], m_planes.strides[1], m_planes.strides[2], 0};
    return sws_scale(m_pScale, source, sourceStrides, 0, from.height(), target, targetStrides) ==
           size.height();
}

bool CPictureScaler::ToRgb(const uint8_t* const planes[3], const int strides[3], const QSize& size,
                           int fullRange, uchar* target, qsizetype stride)
{
    SwsContext* const previous = m_pToRgb;
    // Format_RGB32 is B, G, R, 0xff in memory on little-endian machines.
    const AVPixelFormat rgb = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? AV_PIX_FMT_BGRA : AV_PIX_FMT_ARGB;
    m_pToRgb = sws_getCachedContext(m_pToRgb, size.width(), size.height(), AV_PIX_FMT_YUV420P, size.width(),
                                    size.height(), rgb, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_pToRgb)
    {
        m_nRgbRange = -1;
        return false;
    }
    if (m_pToRgb != previous || m_nRgbRange != fullRange)
    {
        const int* bt601 = sws_getCoefficients(SWS_CS_ITU601);
        sws_setColorspaceDetails(m_pToRgb, bt601, fullRange, bt601, 1, 0, 1 << 16, 1 << 16);
        m_nRgbRange = fullRange;
    }
    if (!target)
    {
        PrepareImage(size);
        if (m_image.isNull())
            return false;
        target = m_image.bits();
        stride = m_image.bytesPerLine();
    }
    const uint8_t* source[4] = {planes[0], planes[1], planes[2], nullptr};
    const int sourceStrides[4] = {strides[0], strides[1], strides[2], 0};
    uint8_t* targets[4] = {target, nullptr, nullptr, nullptr};
    const int targetStrides[4] = {static_cast<int>(stride), 0, 0, 0};
    return sws_scale(m_pToRgb, source, sourceStrides, 0, size.height(), targets, targetStrides) ==
           size.height();
}

void CPictureScaler::PrepareImage(const QSize& size)
{
    // A copy of the image handed out earlier keeps its own pixels: write into a new buffer then.
    if (m_image.size() == size && m_image.isDetached())
        return;
    const qsizetype stride =
        (static_cast<qsizetype>(size.width()) * 4 + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    void* buffer = av_malloc(static_cast<std::size_t>(stride) * static_cast<std::size_t>(size.height()));
    if (!buffer)
    {
        m_image = QImage();
        return;
    }
    m_image = QImage(static_cast<uchar*>(buffer), size.width(), size.height(), stride, QImage::Format_RGB32,
                     &FreeBuffer, buffer);
}

} // namespace qDizid
