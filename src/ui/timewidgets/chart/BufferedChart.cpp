#include "ui/timewidgets/chart/BufferedChart.h"

#include "ui/timewidgets/chart/series/AxisSeries.h"
#include "ui/timewidgets/chart/series/MouseTextSeries.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

CBufferedChart::CBufferedChart(QWidget* parent) : QFrame(parent)
{
    setAttribute(Qt::WA_MouseTracking);
    m_rcText =
        QFontMetrics(font()).boundingRect(QRect(), Qt::AlignLeft, QStringLiteral("2010-07-29 00:00:00"));
}

CBufferedChart::~CBufferedChart() = default;

void CBufferedChart::Init()
{
    SetPlotArea(PlotRectFor(size()));
}

void CBufferedChart::RepaintPixmap()
{
    if (width() <= 0 || height() <= 0)
        return;
    m_backBuffer = QPixmap(size());
    Init();
    QPainter painter(&m_backBuffer);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.setBackground(palette().brush(backgroundRole()));
    DrawBackground(&painter);
    Draw(&painter);
    painter.end();
    ++m_nRepaints;
    update();
}

void CBufferedChart::Draw(QPainter* painter)
{
    // The hour labels give way to the play time and to the pointer's time written over them.
    QVector<QRect> written{m_strMidText.trimmed().isEmpty() ? QRect() : MidTextRect()};
    QVector<CChartSeries*> pointerTimes;
    GetSeries(CChartSeries::MouseText, pointerTimes);
    for (CChartSeries* pointerTime : pointerTimes)
        written.append(static_cast<CMouseTextSeries*>(pointerTime)->TextRect(*painter));
    QVector<CChartSeries*> axes;
    GetSeries(CChartSeries::Axis, axes);
    for (CChartSeries* axis : axes)
        static_cast<CAxisSeries*>(axis)->KeepLabelsOutOf(written);
    CAxisPanel::Draw(painter);
}

void CBufferedChart::customEvent(QEvent*)
{
    RepaintPixmap();
}

QRect CBufferedChart::MidTextRect() const
{
    // Measured in the font it is drawn in (a style sheet may set it after construction), and
    // wholly inside the widget: centred on the cursor, its top on the widget's top edge.
    QRect rect =
        QFontMetrics(font()).boundingRect(QRect(), Qt::AlignLeft, QStringLiteral("2010-07-29 00:00:00"));
    rect.moveCenter(QPoint(CursorColumn(), rect.center().y()));
    rect.moveTop(0);
    return rect;
}

void CBufferedChart::PaintMidText(QPainter& painter, const QColor& colour)
{
    m_rcText = MidTextRect();
    // On the bar's own background: the cursor line and a tag's flag at the played moment would
    // otherwise run through the figures.
    if (!m_strMidText.trimmed().isEmpty())
    {
        painter.save();
        painter.setClipRect(m_rcText);
        DrawBackground(&painter);
        painter.restore();
    }
    painter.setPen(colour);
    painter.setFont(font());
    painter.drawText(QRectF(m_rcText), m_strMidText, QTextOption());
}
