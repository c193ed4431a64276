#include "ui/timewidgets/chart/series/AxisSeries.h"

#include "ui/timewidgets/chart/series/ChartAxis.h"

#include <QPainter>
#include <QStringList>
#include <QTextOption>
#include <QTime>

namespace
{
constexpr qint64 DaySeconds = 86400;
constexpr int HourNumberAbove = 21600;
} // namespace

CAxisSeries::CAxisSeries()
{
    m_labelFont.setPointSize(LabelPointSize);
}

qint64 CAxisSeries::FirstTick(double minimum, int interval)
{
    const qint64 m = static_cast<qint64>(minimum);
    const double g = minimum - double(m % interval);
    return static_cast<qint64>(minimum > g ? g + interval : g);
}

QString CAxisSeries::TickLabel(qint64 tick, int interval)
{
    const bool endOfDay = tick != 0 && tick % DaySeconds == 0;
    const QTime clock = QTime(0, 0, 0).addSecs(static_cast<int>(tick % DaySeconds));
    if (interval > HourNumberAbove)
        return endOfDay ? QStringLiteral("24") : QString::number(clock.hour());
    return endOfDay ? QStringLiteral("00:00") : clock.toString(QStringLiteral("hh:mm"));
}

void CAxisSeries::Draw(QPainter* painter)
{
    const int interval = GetInterval();
    if (interval <= 0)
        return;
    painter->setPen(QPen(m_penColor));
    double minimum = 0;
    double maximum = 0;
    HorzAxis().GetMinMax(minimum, maximum);
    QVector<QRect> rects;
    QStringList labels;
    for (qint64 tick = FirstTick(minimum, interval); double(tick) <= maximum; tick += interval)
    {
        labels.append(TickLabel(tick, interval));
        rects.append(DrawTick(painter, tick, minimum, maximum, labels.last()));
    }
    const QVector<bool> shown = LabelsKeptApart(rects);
    for (int i = 0; i < rects.size(); ++i)
        if (shown[i])
            painter->drawText(QRectF(rects[i]), labels[i], QTextOption());
}

QVector<bool> CAxisSeries::LabelsKeptApart(const QVector<QRect>& rects)
{
    // On a narrow plot neighbouring labels would run into one another ("00:0002:00"): a label that
    // comes too close to the last one kept is left out, except the last label, which keeps the
    // end of the axis readable and pushes out those before it instead (never the first).
    constexpr int kGap = 4;
    auto apart = [&rects](int left, int right)
    { return rects[right].left() >= rects[left].right() + 1 + kGap; };
    QVector<int> kept;
    for (int i = 0; i < rects.size(); ++i)
    {
        if (!rects[i].isValid())
            continue;
        const bool last = i == rects.size() - 1;
        while (last && kept.size() > 1 && !apart(kept.last(), i))
            kept.removeLast();
        if (kept.isEmpty() || apart(kept.last(), i))
            kept.append(i);
    }
    QVector<bool> shown(rects.size(), false);
    for (int i : kept)
        shown[i] = true;
    return shown;
}

QRect CAxisSeries::DrawTick(QPainter* painter, qint64 tick, double minimum, double maximum,
                            const QString& label)
{
    int x = CalcXPosValue(double(tick));
    if (double(tick) == maximum)
        --x;
    else if (double(tick) == minimum)
        ++x;
    painter->fillRect(QRect(x - 1, m_nTickRow - 23, m_nTickWidth, m_nTickHeight), QBrush(m_tickColor));

    if (!GetStairs())
    {
        // Measured in the font it is drawn in.
        painter->setFont(m_labelFont);
        painter->setPen(QColor(81, 81, 81));
    }
    QRect rect = painter->boundingRect(QRect(QPoint(x, m_nLabelRow), QPoint(x + 14, m_nLabelRow + 7)),
                                       Qt::AlignLeft, label);
    rect.moveCenter(QPoint(x, (rect.top() + rect.bottom()) / 2));
    if (GetStairs())
    {
        rect.translate(-rect.width() / 2, 0);
        rect.setTop(rect.top() - 6);
    }
    KeepInsidePlot(rect, minimum, maximum);
    return rect;
}

void CAxisSeries::KeepInsidePlot(QRect& rect, double minimum, double maximum) const
{
    // A label at either end would otherwise run under the step buttons beside the plot.
    const int left = CalcXPosValue(minimum);
    const int right = CalcXPosValue(maximum);
    if (rect.right() > right)
        rect.moveRight(right);
    if (rect.left() < left)
        rect.moveLeft(left);
}
