// Pictures at fixed columns and vertical-axis rows (the row menus of the multi-camera timeline);
// a picture whose row maps above the header band (row 28) is not drawn but still hit-tested.
#pragma once

#include "ui/timewidgets/chart/series/ChartSeries.h"

#include <QPixmap>
#include <QPoint>

class CImageSeries : public CChartSeries
{
public:
    struct CImageData
    {
        int x = 0;
        int y = 0;
        QPixmap image;
    };

    void Draw(QPainter* painter) override;
    SeriesType GetSeries() const override { return Image; }

    void AddPixmap(int x, int y, const QPixmap& image);
    // The first picture containing `point` (border included) gives its list position.
    bool IsPointAt(const QPoint& point, int& index) const;
    int ImageCount() const { return m_images.size(); }

private:
    QVector<CImageData> m_images;
};
