#include "ui/timewidgets/chart/series/ImageSeries.h"

#include "ui/timewidgets/chart/series/BackGroundSeries.h"

#include <QPainter>
#include <QRect>

void CImageSeries::AddPixmap(int x, int y, const QPixmap& image)
{
    m_images.append(CImageData{x, y, image});
}

void CImageSeries::Draw(QPainter* painter)
{
    for (const CImageData& data : m_images)
    {
        const int y = CalcYPosValue(data.y);
        if (y >= CBackGroundSeries::HeaderHeight)
            painter->drawPixmap(data.x, y, data.image);
    }
}

bool CImageSeries::IsPointAt(const QPoint& point, int& index) const
{
    for (int i = 0; i < m_images.size(); ++i)
    {
        const CImageData& data = m_images.at(i);
        if (QRect(data.x, CalcYPosValue(data.y), data.image.width(), data.image.height()).contains(point))
        {
            index = i;
            return true;
        }
    }
    return false;
}
