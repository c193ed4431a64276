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

void CIntervalLabel::paintEvent(QPaintEvent*)
{
    const int n = GetTickCount();
    if (n < 2)
        return;
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int height = metrics.height();
    for (int i = 0; i < n; ++i)
    {
        const QString& text = m_labels.at(i);
        const int width = metrics.horizontalAdvance(text);
        int left = 0;
        int top = 0;
        if (i == n - 1)
        {
            left = this->width() - width;
        }
        else if (i > 0)
        {
            left = i * this->width() / (n - 1) - width / 2 + (i == 1 ? 2 : 0);
            top = this->height() / 2 - height / 2;
        }
        painter.drawText(QRect(left, top, width, height), Qt::AlignTop | Qt::AlignLeft, text);
    }
}
