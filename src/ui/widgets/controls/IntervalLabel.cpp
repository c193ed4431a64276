#include "ui/widgets/controls/IntervalLabel.h"

#include <QPainter>

CIntervalLabel::CIntervalLabel(QWidget* parent) : QLabel(parent) {}

void CIntervalLabel::SetTickLabel(const QStringList& labels)
{
    if (labels.size() <= 1)
        return;
    m_labels = labels;
    update();
}

QVector<QRect> CIntervalLabel::LabelRects() const
{
    const int n = GetTickCount();
    QVector<QRect> rects;
    if (n < 2)
        return rects;
    const QFontMetrics metrics = fontMetrics();
    const int height = metrics.height();
    const int gap = metrics.horizontalAdvance(QLatin1Char(' '));
    for (int i = 0; i < n; ++i)
    {
        const int width = metrics.horizontalAdvance(m_labels.at(i));
        int left = 0;
        int top = 0;
        if (i == n - 1)
        {
            left = this->width() - width;
        }
        else if (i > 0)
        {
            const int centred = i * this->width() / (n - 1) - width / 2 + (i == 1 ? 2 : 0);
            left = qMax(centred, rects.last().right() + 1 + gap);
            top = this->height() / 2 - height / 2;
        }
        rects.append(QRect(left, top, width, height));
    }
    return rects;
}

void CIntervalLabel::paintEvent(QPaintEvent*)
{
    const QVector<QRect> rects = LabelRects();
    QPainter painter(this);
    for (int i = 0; i < rects.size(); ++i)
        painter.drawText(rects.at(i), Qt::AlignTop | Qt::AlignLeft, m_labels.at(i));
}
