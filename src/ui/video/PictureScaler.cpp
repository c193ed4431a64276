#include "ui/video/PictureScaler.h"

#include "ui/video/PictureImage.h"

#include <algorithm>

#include <libyuv/convert_argb.h>
#include <libyuv/planar_functions.h>
#include <libyuv/scale.h>
#include <libyuv/scale_argb.h>

extern "C"
{
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

namespace qDizid
{

namespace
{
// libyuv's vector code is fastest on rows starting on a cache line.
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
    return serial == other.serial && planes[0] == other.planes[0] && planes[1] == other.planes[1] &&
           planes[2] == other.planes[2] && region == other.region && size == other.size &&
           fullRange == other.fullRange;
}

CPictureScaler::tagKey CPictureScaler::KeyOf(const RDX_PICTURE& picture, const QRect& region,
                                             const QSize& size, quint64 serial)
{
    tagKey key;
    key.serial = serial;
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

const QImage& CPictureScaler::Scale(const RDX_PICTURE& picture, const QSize& size, quint64 serial)
{
    static const QImage none;
    if (!Convertible(picture, size))
        return none;
    const QRect region = PictureRegion(picture);
    const tagKey key = KeyOf(picture, region, size, serial);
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

bool CPictureScaler::ScaleInto(const RDX_PICTURE& picture, const QSize& size, uchar* target, qsizetype stride,
                               quint64 serial)
{
    if (!Convertible(picture, size) || !target || stride < static_cast<qsizetype>(size.width()) * 4)
        return false;
    const QRect region = PictureRegion(picture);
    if (!Convert(picture, region, size, target, stride))
    {
        Forget();
        return false;
    }
    Converted(KeyOf(picture, region, size, serial));
    m_bImageHolds = false;
    return true;
}

void CPictureScaler::Forget()
{
    m_last = tagKey();
    m_bImageHolds = false;
}

bool CPictureScaler::tagPlanes::Allocate(const QSize& wanted)
{
    if (size == wanted && buffer)
        return true;
    const int chromaWidth = (wanted.width() + 1) / 2, chromaHeight = (wanted.height() + 1) / 2;
    const int rows[3] = {Aligned(wanted.width()), Aligned(chromaWidth), Aligned(chromaWidth)};
    const std::size_t lumaBytes = static_cast<std::size_t>(rows[0]) * wanted.height();
    const std::size_t chromaBytes = static_cast<std::size_t>(rows[1]) * chromaHeight;
    buffer = {static_cast<uint8_t*>(av_malloc(lumaBytes + 2 * chromaBytes)), &FreeBuffer};
    if (!buffer)
    {
        size = QSize();
        return false;
    }
    data[0] = buffer.get();
    data[1] = data[0] + lumaBytes;
    data[2] = data[1] + chromaBytes;
    std::copy(rows, rows + 3, strides);
    size = wanted;
    return true;
}

CPictureScaler::~CPictureScaler()
{
    sws_freeContext(m_pScale);
}

CPictureScaler::tagPlaneView CPictureScaler::tagPlanes::View() const
{
    tagPlaneView view;
    std::copy(data, data + 3, view.data);
    std::copy(strides, strides + 3, view.strides);
    view.size = size;
    return view;
}

bool CPictureScaler::Convert(const RDX_PICTURE& picture, const QRect& region, const QSize& size,
                             uchar* target, qsizetype stride)
{
    // The region's top left corner in each plane (chroma at half resolution).
    tagPlaneView view;
    view.data[0] = picture.planes[0] + static_cast<long>(region.top()) * picture.strides[0] + region.left();
    for (int plane = 1; plane < 3; ++plane)
        view.data[plane] = picture.planes[plane] +
                           static_cast<long>(region.top() / 2) * picture.strides[plane] + region.left() / 2;
    std::copy(picture.strides, picture.strides + 3, view.strides);
    view.size = region.size();
    const int fullRange = picture.fullRange != 0;
    const bool halved = CanHalve(view.size, size);
    if (halved && !HalveFor(view, size))
        return false;
    if (!target)
    {
        PrepareImage(size);
        if (m_image.isNull())
            return false;
        target = m_image.bits();
        stride = m_image.bytesPerLine();
    }
    if (view.size == size)
        return ToRgb(view, fullRange, target, stride);
    if (halved)
        return ToRgbScaled(view, size, fullRange, target, stride);
    return ScalePlanes(view, size) && ToRgb(m_planes.View(), fullRange, target, stride);
}

bool CPictureScaler::CanHalve(const QSize& from, const QSize& size)
{
    // An odd size would lose its last row or column (or need libyuv's slower general box filter).
    return from.width() >= 2 * size.width() && from.height() >= 2 * size.height() && from.width() % 2 == 0 &&
           from.height() % 2 == 0;
}

bool CPictureScaler::CanQuarter(const QSize& from, const QSize& size)
{
    // A multiple of 8, so that the chroma planes too are exactly four times their quarter.
    return from.width() >= 4 * size.width() && from.height() >= 4 * size.height() && from.width() % 8 == 0 &&
           from.height() % 8 == 0;
}

bool CPictureScaler::HalveFor(tagPlaneView& view, const QSize& size)
{
    // Box filtering to exactly half is libyuv's fastest scaling and skips no pixel, so a small
    // window shows no aliasing; the last, smaller step then scales by less than two.  Where a
    // quarter still holds, one box step to it reads the picture once and writes no half plane
    // to read again: the same pixels, at most a rounding apart, for much less memory traffic
    // (a large picture in a small window is most of a wall's painting).
    for (int step = 0; CanHalve(view.size, size); ++step)
    {
        tagPlanes& half = m_halves[step % 2];
        const int divisor = CanQuarter(view.size, size) ? 4 : 2;
        if (!half.Allocate(view.size / divisor) ||
            libyuv::I420Scale(view.data[0], view.strides[0], view.data[1], view.strides[1], view.data[2],
                              view.strides[2], view.size.width(), view.size.height(), half.data[0],
                              half.strides[0], half.data[1], half.strides[1], half.data[2], half.strides[2],
                              half.size.width(), half.size.height(), libyuv::kFilterBox) != 0)
            return false;
        view = half.View();
    }
    return true;
}

bool CPictureScaler::ScalePlanes(const tagPlaneView& view, const QSize& size)
{
    if (!m_planes.Allocate(size))
        return false;
    // Further down than half (an odd picture, not halved) libyuv's bilinear scaling keeps the
    // picture's geometry and skips no pixel.
    if (view.size.width() > 2 * size.width() || view.size.height() > 2 * size.height())
        return libyuv::I420Scale(view.data[0], view.strides[0], view.data[1], view.strides[1], view.data[2],
                                 view.strides[2], view.size.width(), view.size.height(), m_planes.data[0],
                                 m_planes.strides[0], m_planes.data[1], m_planes.strides[1], m_planes.data[2],
                                 m_planes.strides[2], size.width(), size.height(),
                                 libyuv::kFilterBilinear) == 0;
    // Down to half the size or up, libswscale's fast (two-tap) bilinear filter is the quickest
    // (libyuv's bilinear scaling costs about half as much again).
    m_pScale = sws_getCachedContext(m_pScale, view.size.width(), view.size.height(), AV_PIX_FMT_YUV420P,
                                    size.width(), size.height(), AV_PIX_FMT_YUV420P, SWS_FAST_BILINEAR,
                                    nullptr, nullptr, nullptr);
    if (!m_pScale)
        return false;
    const uint8_t* source[4] = {view.data[0], view.data[1], view.data[2], nullptr};
    const int sourceStrides[4] = {view.strides[0], view.strides[1], view.strides[2], 0};
    uint8_t* target[4] = {m_planes.data[0], m_planes.data[1], m_planes.data[2], nullptr};
    const int targetStrides[4] = {m_planes.strides[0], m_planes.strides[1], m_planes.strides[2], 0};
    return sws_scale(m_pScale, source, sourceStrides, 0, view.size.height(), target, targetStrides) ==
           size.height();
}

bool CPictureScaler::ToRgbScaled(const tagPlaneView& view, const QSize& size, int fullRange, uchar* target,
                                 qsizetype stride)
{
    // Converting the few halved pixels and scaling RGB costs less than scaling three planes.
    if (m_rgb.size != view.size || !m_rgb.buffer)
    {
        m_rgb.stride = Aligned(view.size.width() * 4);
        m_rgb.buffer = {
            static_cast<uchar*>(av_malloc(static_cast<std::size_t>(m_rgb.stride) * view.size.height())),
            &FreeBuffer};
        m_rgb.size = m_rgb.buffer ? view.size : QSize();
        if (!m_rgb.buffer)
            return false;
    }
    if (!ToRgb(view, fullRange, m_rgb.buffer.get(), m_rgb.stride) ||
        libyuv::ARGBScale(m_rgb.buffer.get(), static_cast<int>(m_rgb.stride), view.size.width(),
                          view.size.height(), target, static_cast<int>(stride), size.width(), size.height(),
                          libyuv::kFilterBilinear) != 0)
        return false;
    // Bilinear rounding leaves alpha just under 0xff, which RGB32 must not have: one opaque row
    // (stride 0) copied into every row's alpha.
    if (static_cast<int>(m_opaqueRow.size()) < size.width())
        m_opaqueRow.assign(static_cast<std::size_t>(size.width()), 0xff);
    return libyuv::ARGBCopyYToAlpha(m_opaqueRow.data(), 0, target, static_cast<int>(stride), size.width(),
                                    size.height()) == 0;
}

bool CPictureScaler::ToRgb(const tagPlaneView& view, int fullRange, uchar* target, qsizetype stride)
{
    // libyuv's ARGB is B, G, R, A in memory: Format_RGB32 on little-endian machines, alpha 0xff.
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "RGB32 pixels are written in little-endian order");
    const libyuv::YuvConstants* const matrix =
        fullRange ? &libyuv::kYuvJPEGConstants : &libyuv::kYuvI601Constants;
    return libyuv::I420ToARGBMatrix(view.data[0], view.strides[0], view.data[1], view.strides[1],
                                    view.data[2], view.strides[2], target, static_cast<int>(stride), matrix,
                                    view.size.width(), view.size.height()) == 0;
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
