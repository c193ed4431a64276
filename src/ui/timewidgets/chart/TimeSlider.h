// The record timeline of one camera: recorded spans as coloured bars on a time axis, a fixed play
// cursor in the middle with the play time above it, the clock time under the pointer, zooming
// (levels 7..13) by buttons and wheel, stepping, dragging, and clicks that ask the owner to seek.
// Never paints in its handlers: it changes the chart view's axis, series and texts and posts a
// qDizid::CUpdateEvent.  Play-time updates are dropped while the user drags or steps it (until the
// delayed release 2 s after the last step click) and while a menu of a subclass is open.
// UI thread only.
#pragma once

#include "ui/timewidgets/chart/TimelineBase.h"

#include <QBasicTimer>
#include <QList>

class CChartView;
class CDateTimePair;
class CTimeRectSeries;

class CTimeSlider : public CTimelineBase
{
    Q_OBJECT
public:
    static constexpr int LeaveDelayMs = 500;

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
    void OnPlayTime(const QDateTime& time);
    void OnPlayTime(unsigned int time);
    void SetCameraName(const QString& name);
    void LoadChartView();

    CChartView* ChartView() const { return m_pChartView; }
    bool IsMenuOpen() const { return m_bMenu; }

public slots:
    void ShowMaxsize();
    void ShowNormalSize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    CTimeRectSeries* RectSeries() const;
    // Ends a drag: flag cleared, open-hand cursor removed.
    void EndDrag();
    void SetMenuOpen(bool open) { m_bMenu = open; }

private:
    void OnLeave();
    void OnEnter();

    CChartView* m_pChartView;
    bool m_bMenu = false;
    QBasicTimer m_leaveTimer;
};
