#include "ui/timewidgets/chart/series/AxisSeries.h"

#include "ui/timewidgets/chart/series/ChartAxis.h"

#include <QPainter>
#include <QStringList>
#include <QTextOption>
#include <QTime>

#include <algorithm>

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
    m_shownLabels.clear();
    const int interval = GetInterval();
    if (interval <= 0)
        return;
    painter->setPen(QPen(m_penColor));
    double minimum = 0;
    double maximum = 0;
    HorzAxis().GetMinMax(minimum, maximum);
    const qint64 firstTick = FirstTick(minimum, interval);
    QVector<QRect> rects;
    QStringList labels;
    for (qint64 tick = firstTick; double(tick) <= maximum; tick += interval)
    {
        labels.append(TickLabel(tick, interval));
        rects.append(DrawTick(painter, tick, minimum, maximum, labels.last()));
    }
    const QVector<bool> shown = LabelsKeptApart(TickNumber(firstTick, interval), rects);
    for (int i = 0; i < rects.size(); ++i)
    {
        const auto covered = [&](const QRect& area) { return rects[i].intersects(area); };
        if (!shown[i] || std::any_of(m_keepClear.begin(), m_keepClear.end(), covered))
            continue;
        painter->drawText(QRectF(rects[i]), labels[i], QTextOption());
        m_shownLabels.append({labels[i], rects[i]});
    }
}

qint64 CAxisSeries::TickNumber(qint64 tick, int interval)
{
    // Rounded down, so ticks before the axis origin (the margin) keep the same rhythm.
    return tick >= 0 ? tick / interval : -((-tick + interval - 1) / interval);
}

QVector<bool> CAxisSeries::LabelsKeptApart(qint64 firstNumber, const QVector<QRect>& rects)
{
    // On a narrow plot neighbouring labels would run into one another ("00:0002:00"). Labels thin
    // out evenly: every second, third, fourth... tick keeps its label, counted from the axis origin
    // so that the labels kept are round times and stay put while the axis scrolls. The labels at
    // either end are moved inside the plot and so stand closer to their neighbour than the rest:
    // such a label gives way rather than break the rhythm (which would lose 02:00 and 22:00 of a
    // day where there is room for them).
    constexpr int kGap = 4;
    auto apart = [&rects](int left, int right)
    { return rects[right].left() >= rects[left].right() + 1 + kGap; };
    const int count = static_cast<int>(rects.size());
    QVector<bool> shown(count, false);
    const int last = count - 1;
    auto inner = [&](int stride)
    {
        QVector<int> kept;
        for (int i = 1; i < last; ++i)
            if (rects[i].isValid() && (firstNumber + i) % stride == 0)
                kept.append(i);
        return kept;
    };
    QVector<int> kept;
    for (int stride : {1, 2, 3, 4, 6, 8, 12, 24, 48})
    {
        kept = inner(stride);
        bool fits = true;
        for (int k = 1; k < kept.size() && fits; ++k)
            fits = apart(kept[k - 1], kept[k]);
        if (fits)
            break;
    }
    if (count > 0 && rects[0].isValid() && (kept.isEmpty() || apart(0, kept.first())))
        kept.prepend(0);
    if (last > 0 && rects[last].isValid() && (kept.isEmpty() || apart(kept.last(), last)))
        kept.append(last);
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
