// The record timeline of one camera: recorded spans as coloured bars on a time axis, a fixed play
// cursor in the middle with the play time above it, the clock time under the pointer, zooming
// (levels 7..13) by buttons and wheel, stepping, dragging, and clicks that ask the owner to seek.
// Never paints in its handlers: it changes the chart view's axis, series and texts and posts a
// qDizid::CUpdateEvent.  Play-time updates are dropped while the user drags or steps it (until the
// delayed release 2 s after the last step click) and while a menu of a subclass is open.
// UI thread only.
#pragma once

#include "ui/timewidgets/chart/TimeWindow.h"

#include <QBasicTimer>
#include <QFrame>
#include <QList>

#include <ctime>

class CAxisSeries;
class CChartView;
class CDateTimePair;
class CMouseTextSeries;
class CTimeRectSeries;
class QTimer;

class CTimeSlider : public QFrame
{
    Q_OBJECT
public:
    static constexpr int LeaveDelayMs = 500;
    static constexpr int HoverRefreshMs = 5000;

    explicit CTimeSlider(QWidget* parent = nullptr);
    ~CTimeSlider() override;

    void SetTimeRange(const QDate& from, const QDate& to);
    void OnSetCurTime(const QDate& date) { SetTimeRange(date, date); }
    // Spans that touch the shown range (also those covering all of it) are clipped to it; one redraw
    // after the list, none for an empty list.
    void AddTime(QList<CDateTimePair>& spans);
    void AddTime(const QDateTime& begin, const QDateTime& end, const QBrush& brush, int level);
    // Removes the record spans; range, zoom and position stay.
    virtual void Reset();
    virtual void LoadTagSeries() {}
    // Clears every series on the panel.
    void Clear();
    void RepaintTimeSlider();
    void OnPlayTime(const QDateTime& time);
    void OnPlayTime(unsigned int time);
    void SetCameraName(const QString& name);

    void LoadChartView();
    void ShowZoomByType(int level);
    void SetMinMaxBySpan(double span);
    static int GetOneStepSpan(int level) { return CTimeWindow::MoveStep(level); }

    CChartView* ChartView() const { return m_pChartView; }
    const CTimeWindow& Window() const { return m_window; }
    int ZoomLevel() const { return m_nZoomLevel; }
    bool IsDragging() const { return m_bDrag; }
    bool IsMenuOpen() const { return m_bMenu; }

public slots:
    void OnSlotZoomIn();
    void OnSlotZoomOut();
    void MoveRight();
    void MoveLeft();
    void OnSlotReleaseMove();
    void ShowMaxsize();
    void ShowNormalSize();
    void OnUpdateTimeSlider();

signals:
    void MouseEnter();
    void MouseLeave();
    void MouseClick(time_t tmClick);
    void MouseClick(time_t tmBegin, time_t tmEnd);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    CTimeRectSeries* RectSeries() const;
    CMouseTextSeries* MouseTextSeries() const;
    CAxisSeries* AxisSeries() const;
    // Ends a drag: flag cleared, open-hand cursor removed.
    void EndDrag();
    bool IsOpenHand() const;
    void SetMenuOpen(bool open) { m_bMenu = open; }
    qint64 BaseSeconds() const { return m_window.BaseSeconds(); }

private:
    void ChangeZoom(int level);
    void AfterStep();
    void OnLeave();
    void OnEnter();
    bool IsInRecordBand(int y) const;

    CChartView* m_pChartView;
    CTimeWindow m_window;
    int m_nZoomLevel = CTimeWindow::MinLevel;
    bool m_bDrag = false;
    bool m_bMenu = false;
    QPoint m_lastMousePos;
    QTimer* m_pHoverTimer;
    QBasicTimer m_leaveTimer;
};
