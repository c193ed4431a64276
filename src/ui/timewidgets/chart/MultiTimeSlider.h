// The record timeline of the playback page: up to 16 cameras' spans stacked as rows (row index =
// video window index) under one time axis and one play cursor, each row with a record-level filter
// pop-up behind its menu icon.  A click on a row asks the page to play that window at the clicked
// time (MouseClick(row, t)).  Time, zoom, stepping, dragging and the play cursor work as in
// CTimeSlider; redraws are posted as qDizid::CUpdateEvent.  UI thread only.
#pragma once

#include "ui/timewidgets/chart/TimeLevel.h"
#include "ui/timewidgets/chart/TimelineBase.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QVector>

class CBackGroundSeries;
class CDateTimePair;
class CImageSeries;
class CMultiChartView;
class CTimeRectSeries;
class CTimeSliderFilterPopup;

class CMultiTimeSlider : public CTimelineBase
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
    void OnPlayTime(const QDateTime& time);
    void OnPlayTime(unsigned int time);

    void LoadChartView();

    CMultiChartView* ChartView() const { return m_pChartView; }
    // The row names as the timeline last drew them.
    QStringList ShownChartNames() const;
    CTimeRectSeries* RowSeries(int row) const;
    CTimeSliderFilterPopup* FilterPopup(int row) const;

public slots:
    void OnTriggered(const QList<int>& levels);

signals:
    // Also declared, never emitted here: MouseClick(time_t) and MouseClick(time_t, time_t).
    void MouseClick(int row, time_t tmClick);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    static bool IsRow(int row) { return row >= 0 && row < MaxRows; }
    void AddRowSpans(const QList<CDateTimePair>& spans, int row);
    void ClearRow(int row);
    void PlayAt(qint64 seconds);
    bool OpenFilterAt(const QPoint& pos, const QPoint& globalPos);
    CImageSeries* ImageSeries() const;
    CBackGroundSeries* BackGroundSeries() const;

    CMultiChartView* m_pChartView;
    QList<CTimeSliderFilterPopup*> m_filterPopups;
};
