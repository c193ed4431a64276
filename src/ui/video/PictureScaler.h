// A player picture converted to RGB at the size it is shown, in one pass
// (libswscale: scaling and YUV to RGB together), into a buffer kept from one
// picture to the next.  Painting then only copies pixels: no full-size image,
// no second scaling in the painter.
//
// A picture is recognised by its planes: given the same picture again (the same
// planes, region and range) for the same size, nothing is converted.  This holds
// only while the caller keeps the last picture it gave (CSurfacePicture), so its
// buffer cannot carry another picture meanwhile.
//
// Thread contract: one thread at a time (the UI thread of its view).
// Errors: an empty picture or size, or a conversion libswscale refuses, gives a
// null image.
#pragma once

#include "platform/Vudove/Vudove.h"

#include <QImage>
#include <QRect>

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
    const QImage& Scale(const RDX_PICTURE& picture, const QSize& size);
    // Forgets the last picture (the next one is converted whatever it is).
    void Forget();
    // Pictures converted so far.
    quint64 Conversions() const { return m_nConversions; }

private:
    struct tagKey
    {
        const unsigned char* planes[3] = {nullptr, nullptr, nullptr};
        QRect region;
        QSize size;
        int fullRange = -1;
        bool operator==(const tagKey& other) const;
    };
    static tagKey KeyOf(const RDX_PICTURE& picture, const QRect& region, const QSize& size);
    bool Convert(const RDX_PICTURE& picture, const QRect& region, const QSize& size);
    bool PrepareContext(const QRect& region, const QSize& size, int fullRange);
    void PrepareImage(const QSize& size);

    SwsContext* m_pContext = nullptr;
    int m_nContextRange = -1; // the source range the context's tables are set for
    QImage m_image;
    tagKey m_last;
    quint64 m_nConversions = 0;
};

} // namespace qDizid
