// The chart view of the multi-camera timeline: the back-buffered panel with a 112-pixel name column
// at the left, rows laid out on the vertical axis (always 124 units, from the scroll value), a
// vertical scroll bar moving one row (24 units) per step, small step and zoom buttons, and the play
// time in red above the plot.  Scrolling repaints at once.  UI thread only.
#pragma once

#include "ui/timewidgets/chart/BufferedChart.h"

class CDelayButton;
class CPushButton;
class QScrollBar;

class CMultiChartView : public CBufferedChart
{
    Q_OBJECT
public:
    static constexpr int PlotLeft = 112;
    static constexpr int RowPitch = 24;
    // The play cursor starts under the play time written at the top.
    static constexpr int CursorTop = 14;
    static constexpr int VisibleUnits = 124;

    explicit CMultiChartView(QWidget* parent = nullptr);
    ~CMultiChartView() override;

    void DrawBackground(QPainter* painter) override;
    void SetChartCount(int count);
    int ChartCount() const { return m_nChartCount; }
    QScrollBar* ScrollBar() const { return m_pScrollBar; }

    CDelayButton* MoveLeftButton() const { return m_pMoveLeftBtn; }
    CDelayButton* MoveRightButton() const { return m_pMoveRightBtn; }
    CPushButton* ZoomInButton() const { return m_pZoomInBtn; }
    CPushButton* ZoomOutButton() const { return m_pZoomOutBtn; }

public slots:
    void OnSlotValueChanged(int value);

protected:
    QRect PlotRectFor(const QSize& size) const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    template <class Button>
    Button* MakeButton(const QString& picture);

    CDelayButton* m_pMoveLeftBtn;
    CDelayButton* m_pMoveRightBtn;
    CPushButton* m_pZoomInBtn;
    CPushButton* m_pZoomOutBtn;
    QScrollBar* m_pScrollBar;
    int m_nChartCount = 0;
};
