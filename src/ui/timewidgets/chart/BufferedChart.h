// What both chart views share: a QFrame that is an axis panel, draws its background and all series
// into a back buffer on every custom event (the timelines post qDizid::CUpdateEvent) and resize, and
// paints only that buffer plus its overlays.  The play time is written above the plot's middle.
// UI thread only.
#pragma once

#include "ui/timewidgets/chart/series/AxisPanel.h"

#include <QFrame>
#include <QPixmap>

class CBufferedChart : public QFrame, public CAxisPanel
{
    Q_OBJECT
public:
    explicit CBufferedChart(QWidget* parent = nullptr);
    ~CBufferedChart() override;

    // Lays the plot rectangle out in the current widget size.
    void Init();
    // Rebuilds the back buffer and schedules a paint; a widget of zero width or height keeps the old one.
    void RepaintPixmap();
    virtual void DrawBackground(QPainter* painter) = 0;
    // The panel's series; the axis labels give way to the play time written over them.
    void Draw(QPainter* painter) override;

    void SetMidText(const QString& text) { m_strMidText = text; }
    const QString& MidText() const { return m_strMidText; }
    const QPixmap& BackBuffer() const { return m_backBuffer; }
    // How often the back buffer was rebuilt.
    int RepaintCount() const { return m_nRepaints; }
    // The column of the play cursor: the middle of the plot.
    int CursorColumn() const { return (PlotRect().left() + PlotRect().right()) / 2; }
    // Where the play time is painted: its text rectangle centred on the cursor column, at the top.
    QRect MidTextRect() const;

signals:
    // Presses of the step and zoom buttons; the delayed release 2000 ms after the last step click.
    void SignalZoomIn();
    void SignalZoomOut();
    void SignalMoveRight();
    void SignalMoveLeft();
    void SignalDelayRelease();

protected:
    virtual QRect PlotRectFor(const QSize& size) const = 0;
    void customEvent(QEvent* event) override;
    // The play time in `colour`, in MidTextRect() on the background, over the cursor and the series.
    void PaintMidText(QPainter& painter, const QColor& colour);

private:
    QPixmap m_backBuffer;
    QRect m_rcText;
    QString m_strMidText;
    int m_nRepaints = 0;
};
