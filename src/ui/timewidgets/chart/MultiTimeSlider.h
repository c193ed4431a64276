// The record timeline of the playback page: up to 16 cameras' spans stacked as rows (row index =
// video window index) under one time axis and one play cursor, each row with a record-level filter
// pop-up behind its menu icon.  A click on a row asks the page to play that window at the clicked
// time (MouseClick(row, t)).  Time, zoom, stepping, dragging and the play cursor work as in
// CTimeSlider; redraws are posted as qDizid::CUpdateEvent.  UI thread only.
#pragma once

#include "ui/timewidgets/chart/TimeLevel.h"
#include "ui/timewidgets/chart/TimeWindow.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QVector>

#include <ctime>

class CAxisSeries;
class CBackGroundSeries;
class CDateTimePair;
class CImageSeries;
class CMouseTextSeries;
class CMultiChartView;
class CTimeRectSeries;
class CTimeSliderFilterPopup;
class QTimer;

class CMultiTimeSlider : public QFrame
{
    Q_OBJECT
public:
    static constexpr int MaxRows = 16;

    explicit CMultiTimeSlider(QWidget* parent = nullptr);
    ~CMultiTimeSlider() override;

    void SetTimeSliderCount(int count);
    void SetChartNames(const QStringList& names);
    void AddTimeLevel(int row, const QIcon& icon, const QString& name, int level);
    void ClearTimeLevel(int row);
    void ClearAllTimeLevel();

    void SetTimeRange(const QDate& from, const QDate& to);
    void OnSetCurTime(const QDate& date) { SetTimeRange(date, date); }

    // Rows outside 0..15 are ignored and post nothing.
    void AddTime(QList<CDateTimePair>& spans, int row);
    // Stops at the first row not below 16, and then posts nothing.
    void AddTime(QMap<unsigned int, QList<CDateTimePair>>& spansByRow);
    // Clearing a row shows again the levels its filter pop-up last confirmed (all when none was).
    void ClearAllTimeRectSeries();
    void ClearTime(int row);
    void RemoveTimeByTimeLevel(qDizid::TimeLevel level, int row);
    // Clears every series on the panel, names, axis and icons included.
    void Clear();

    virtual void Reset();
    virtual void LoadTagSeries() {}
    void RepaintTimeSlider();
    void OnPlayTime(const QDateTime& time);
    void OnPlayTime(unsigned int time);

    void LoadChartView();
    void ShowZoomByType(int level);
    void SetMinMaxBySpan(double span);
    static int GetOneStepSpan(int level) { return CTimeWindow::MoveStep(level); }

    CMultiChartView* ChartView() const { return m_pChartView; }
    const CTimeWindow& Window() const { return m_window; }
    int ZoomLevel() const { return m_nZoomLevel; }
    bool IsDragging() const { return m_bDrag; }
    CTimeRectSeries* RowSeries(int row) const;
    CTimeSliderFilterPopup* FilterPopup(int row) const;

public slots:
    void OnSlotZoomIn();
    void OnSlotZoomOut();
    void MoveRight();
    void MoveLeft();
    void OnSlotReleaseMove();
    void OnUpdateTimeSlider();
    void OnTriggered(const QList<int>& levels);

signals:
    void MouseEnter();
    void MouseLeave();
    void MouseClick(time_t tmClick);
    void MouseClick(time_t tmBegin, time_t tmEnd);
    void MouseClick(int row, time_t tmClick);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    static bool IsRow(int row) { return row >= 0 && row < MaxRows; }
    void AddRowSpans(const QList<CDateTimePair>& spans, int row);
    void ClearRow(int row);
    void PlayAt(qint64 seconds);
    void ChangeZoom(int level);
    void AfterStep();
    bool OpenFilterAt(const QPoint& pos, const QPoint& globalPos);
    bool IsOpenHand() const;
    CMouseTextSeries* MouseTextSeries() const;
    CAxisSeries* AxisSeries() const;
    CImageSeries* ImageSeries() const;
    CBackGroundSeries* BackGroundSeries() const;

    CMultiChartView* m_pChartView;
    CTimeWindow m_window;
    int m_nZoomLevel = CTimeWindow::WidestZoomStep;
    bool m_bDrag = false;
    QPoint m_lastMousePos;
    QTimer* m_pHoverTimer;
    QList<CTimeSliderFilterPopup*> m_filterPopups;
};
