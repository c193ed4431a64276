// A player picture converted to RGB at the size it is shown, into a buffer kept
// from one picture to the next.  Painting then only copies pixels: no full-size
// RGB image, no second scaling in the painter.  For a size under half the
// picture's (the small windows of a large layout) the planes are box-filtered
// to half first, as often as that holds (libyuv; to a quarter in one step while
// that holds), converted, and the few RGB
// pixels scaled bilinearly; otherwise the planes are scaled (libswscale's fast
// bilinear filter, or libyuv's bilinear one for an odd picture under half) and
// converted at the size shown.
//
// A picture is recognised by its serial and planes: given the same picture again
// (the same serial, planes, region and range) for the same size, nothing is
// converted.  A caller that lets its picture go after drawing gives each picture's
// own number (CSurfacePicture::Serial), since freed planes can carry the next
// picture; with serial 0 the planes alone identify it, which holds only while the
// caller keeps the last picture it gave.
//
// ScaleInto writes the converted picture straight into the caller's pixels (a
// window's backing store), which saves the copy of a full picture: the scaler's
// image then does not hold it, and a later Scale of the same picture converts it
// again (not counted as another picture).
//
// Thread contract: one thread at a time (the UI thread of its view).
// Errors: an empty picture or size, or a conversion the libraries refuse, gives a
// null image.
#pragma once

#include "platform/Vudove/Vudove.h"

#include <QImage>
#include <QRect>

#include <cstdint>
#include <memory>
#include <vector>

struct SwsContext;

namespace qDizid
{

class CPictureScaler
{
public:
    CPictureScaler() = default;
    ~CPictureScaler();
    CPictureScaler(const CPictureScaler&) = delete;
    CPictureScaler& operator=(const CPictureScaler&) = delete;

    // The picture's region (PictureRegion) as QImage::Format_RGB32 of exactly size.
    const QImage& Scale(const RDX_PICTURE& picture, const QSize& size, quint64 serial = 0);
    // The same into size.width() x size.height() pixels of RGB32 (or premultiplied ARGB32) at
    // target, rows stride bytes apart; false (nothing counted) when it cannot be converted.
    bool ScaleInto(const RDX_PICTURE& picture, const QSize& size, uchar* target, qsizetype stride,
                   quint64 serial = 0);
    // Forgets the last picture (the next one is converted whatever it is).
    void Forget();
    // Pictures converted so far (each picture and size once, however often it is drawn).
    quint64 Conversions() const { return m_nConversions; }

private:
    struct tagKey
    {
        quint64 serial = 0;
        const unsigned char* planes[3] = {nullptr, nullptr, nullptr};
        QRect region;
        QSize size;
        int fullRange = -1;
        bool operator==(const tagKey& other) const;
    };
    static tagKey KeyOf(const RDX_PICTURE& picture, const QRect& region, const QSize& size, quint64 serial);
    static bool Convertible(const RDX_PICTURE& picture, const QSize& size);
    void Converted(const tagKey& key);
    // 4:2:0 planes of a size, read-only.
    struct tagPlaneView
    {
        const uint8_t* data[3] = {nullptr, nullptr, nullptr};
        int strides[3] = {0, 0, 0};
        QSize size;
    };
    // 4:2:0 planes in a buffer kept while the size stays.
    struct tagPlanes
    {
        std::unique_ptr<uint8_t, void (*)(void*)> buffer{nullptr, nullptr};
        uint8_t* data[3] = {nullptr, nullptr, nullptr};
        int strides[3] = {0, 0, 0};
        QSize size;
        bool Allocate(const QSize& wanted); // false when out of memory
        tagPlaneView View() const;
    };
    // The region at size into the RGB pixels at target (m_image when null).
    bool Convert(const RDX_PICTURE& picture, const QRect& region, const QSize& size, uchar* target = nullptr,
                 qsizetype stride = 0);
    // The planes box-filtered to half their size while size is at most half of them.
    static bool CanHalve(const QSize& from, const QSize& size);
    // The same to a quarter in one step.
    static bool CanQuarter(const QSize& from, const QSize& size);
    bool HalveFor(tagPlaneView& view, const QSize& size);
    // Planes scaled to size, into m_planes (false when libswscale fails).
    bool ScalePlanes(const tagPlaneView& view, const QSize& size);
    // Planes converted at their own size, then the RGB pixels scaled to size.
    bool ToRgbScaled(const tagPlaneView& view, const QSize& size, int fullRange, uchar* target,
                     qsizetype stride);
    static bool ToRgb(const tagPlaneView& view, int fullRange, uchar* target, qsizetype stride);
    void PrepareImage(const QSize& size);

    SwsContext* m_pScale = nullptr; // the planes to the size shown, when not halved
    tagPlanes m_planes;             // scaled to the size shown
    tagPlanes m_halves[2];          // halved once, twice ... (each step reads the one before)
    struct tagRgb
    {
        std::unique_ptr<uchar, void (*)(void*)> buffer{nullptr, nullptr};
        qsizetype stride = 0;
        QSize size;
    } m_rgb;                          // halved planes converted, before their scaling to the size shown
    std::vector<uint8_t> m_opaqueRow; // alpha 0xff for a row of the size shown
    QImage m_image;
    tagKey m_last;              // the picture converted last
    bool m_bImageHolds = false; // m_image holds it (not only the caller's pixels)
    quint64 m_nConversions = 0;
};

} // namespace qDizid
