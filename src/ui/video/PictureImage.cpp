#include "ui/video/PictureImage.h"

#include <algorithm>

namespace qDizid
{

namespace
{
inline int Clip(int value)
{
    return std::clamp(value, 0, 255);
}

// Fixed-point BT.601 coefficients (times 256) for the two ranges.
struct tagCoefficients
{
    int yOffset;
    int yScale;
    int rv, gu, gv, bu;
};

constexpr tagCoefficients kVideoRange{16, 298, 409, 100, 208, 516};
constexpr tagCoefficients kFullRange{0, 256, 359, 88, 183, 454};

void ConvertRow(const RDX_PICTURE& picture, const tagCoefficients& k, int row, QRgb* out)
{
    const unsigned char* y = picture.planes[0] + static_cast<long>(row) * picture.strides[0];
    const unsigned char* u = picture.planes[1] + static_cast<long>(row / 2) * picture.strides[1];
    const unsigned char* v = picture.planes[2] + static_cast<long>(row / 2) * picture.strides[2];
    for (int x = 0; x < picture.width; ++x)
    {
        const int c = k.yScale * (y[x] - k.yOffset) + 128;
        const int d = u[x / 2] - 128;
        const int e = v[x / 2] - 128;
        out[x] =
            qRgb(Clip((c + k.rv * e) >> 8), Clip((c - k.gu * d - k.gv * e) >> 8), Clip((c + k.bu * d) >> 8));
    }
}
} // namespace

QImage PictureToImage(const RDX_PICTURE& picture)
{
    if (picture.width <= 0 || picture.height <= 0 || !picture.planes[0] || !picture.planes[1] ||
        !picture.planes[2])
        return QImage();
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    const tagCoefficients& k = picture.fullRange ? kFullRange : kVideoRange;
    for (int row = 0; row < picture.height; ++row)
        ConvertRow(picture, k, row, reinterpret_cast<QRgb*>(image.scanLine(row)));
    return image;
}

QRect PictureRegion(const RDX_PICTURE& picture)
{
    const RDX_RECT& r = picture.region;
    const QRect whole(0, 0, picture.width, picture.height);
    if (r.right <= r.left || r.bottom <= r.top)
        return whole;
    return QRect(QPoint(static_cast<int>(r.left), static_cast<int>(r.top)),
                 QPoint(static_cast<int>(r.right) - 1, static_cast<int>(r.bottom) - 1))
        .intersected(whole);
}

} // namespace qDizid
