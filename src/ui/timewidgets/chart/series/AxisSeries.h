// Ticks and clock-time labels along the horizontal axis, one every `interval` seconds of the axis
// (interval -1: none).  Labels read as clock times of the axis value (wrapping every 24 hours):
// hour numbers above 6-hour spacing ("24" at the end of a day), "hh:mm" otherwise.  The stairs
// flag selects the compact placement: each label ends at its tick, 6 pixels higher.
#pragma once

#include "ui/timewidgets/chart/series/ChartSeries.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QVector>

class CAxisSeries : public CChartSeries
{
public:
    // The labels' size; the timelines' row names share it.
    static constexpr int LabelPointSize = 9;

    CAxisSeries();
    void Draw(QPainter* painter) override;
    SeriesType GetSeries() const override { return Axis; }

    // The smallest tick not below `minimum` (for whole-number minimums a multiple of `interval`).
    static qint64 FirstTick(double minimum, int interval);
    static QString TickLabel(qint64 tick, int interval);
    // The tick's place counted in intervals from the axis origin (rounded down).
    static qint64 TickNumber(qint64 tick, int interval);
    // Which of the labels (in tick order from the tick numbered `firstNumber`; an invalid rectangle
    // is none) are drawn so that no two drawn ones touch.
    static QVector<bool> LabelsKeptApart(qint64 firstNumber, const QVector<QRect>& rects);

    struct tagShownLabel
    {
        QString text;
        QRect rect;
    };
    // The labels the last drawing showed, left to right.
    const QVector<tagShownLabel>& ShownLabels() const { return m_shownLabels; }
    // Places no label is drawn into (the play time and the pointer's time written over the axis);
    // empty ones keep every label.  The tick marks stay.
    void KeepLabelsOutOf(const QVector<QRect>& areas) { m_keepClear = areas; }

    QColor m_penColor = QColor(114, 114, 114);
    int m_nLabelRow = 42;
    QColor m_tickColor = QColor(114, 114, 114);
    int m_nTickRow = 42;
    int m_nTickHeight = 7;
    int m_nTickWidth = 2;
    QFont m_labelFont;

private:
    // Draws the tick's mark and gives the place of its label.
    QRect DrawTick(QPainter* painter, qint64 tick, double minimum, double maximum, const QString& label);
    void KeepInsidePlot(QRect& rect, double minimum, double maximum) const;

    QVector<tagShownLabel> m_shownLabels;
    QVector<QRect> m_keepClear;
};
