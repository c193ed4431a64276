// What the single-camera and the multi-camera timelines share: the time window over the chart
// view's horizontal axis, the zoom level, stepping by the view's buttons, dragging, the wheel and
// the pointer read-out.  Never paints: every change posts a qDizid::CUpdateEvent to the view.
// Play-time updates are for the subclasses to drop while IsDragging().  UI thread only.
#pragma once

#include "ui/timewidgets/chart/TimeWindow.h"

#include <QFrame>

#include <ctime>

class CAxisSeries;
class CBufferedChart;
class CMouseTextSeries;
class QTimer;

class CTimelineBase : public QFrame
{
    Q_OBJECT
public:
    static constexpr int HoverRefreshMs = 5000;

    ~CTimelineBase() override;

    void RepaintTimeSlider();
    // Shows the level's span and ticks around the current centre; the stored level is not changed.
    void ShowZoomByType(int level);
    void SetMinMaxBySpan(double span);
    static int GetOneStepSpan(int level) { return CTimeWindow::MoveStep(level); }

    const CTimeWindow& Window() const { return m_window; }
    int ZoomLevel() const { return m_nZoomLevel; }
    bool IsDragging() const { return m_bDrag; }

public slots:
    void OnSlotZoomIn();
    void OnSlotZoomOut();
    void MoveRight();
    void MoveLeft();
    void OnSlotReleaseMove();
    void OnUpdateTimeSlider();

signals:
    void MouseEnter();
    void MouseLeave();
    void MouseClick(time_t tmClick);
    void MouseClick(time_t tmBegin, time_t tmEnd);

protected:
    CTimelineBase(int zoomLevel, QWidget* parent);
    // Fills the frame with the view and follows its buttons; called once from the subclass constructor.
    void AttachChartView(CBufferedChart* view);
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    // An accepted press (inside the plot) starts a drag: the open hand and the drag snapshot.
    bool BeginDrag(const QPoint& pos);
    void SetDragging(bool drag) { m_bDrag = drag; }
    void SetZoomLevel(int level) { m_nZoomLevel = level; }
    bool IsOpenHand() const;
    // Removes the open hand while the pointer is over the view.
    void ReleaseOpenHand();
    // Centres the window on a time (seconds since 1970) clamped to the range.
    void CentreOn(qint64 seconds);
    qint64 BaseSeconds() const { return m_window.BaseSeconds(); }
    CTimeWindow& MutableWindow() { return m_window; }
    CMouseTextSeries* MouseTextSeries() const;
    CAxisSeries* AxisSeries() const;
    QTimer* HoverTimer() const { return m_pHoverTimer; }

private:
    void ChangeZoom(int level);
    void Step(int step);

    CBufferedChart* m_pView = nullptr;
    CTimeWindow m_window;
    int m_nZoomLevel;
    bool m_bDrag = false;
    QPoint m_lastMousePos;
    QTimer* m_pHoverTimer;
};
