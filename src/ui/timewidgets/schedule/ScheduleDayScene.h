// One day of the weekly schedule, 00:00 to 24:00 across the scene's width (576 pixels: 150 s a
// pixel).  The pointer draws new periods on empty space (up to the maximum per day, only while
// editing is on); the scene reports period times, the day's modified flag and whether a period
// is selected.  UI thread only.
#pragma once

#include "ui/timewidgets/schedule/ScheduleTimeItem.h"

#include <QGraphicsScene>
#include <QTime>

class ScheduleDayScene : public QGraphicsScene
{
    Q_OBJECT
public:
    static constexpr int s_nMaxItems = 8;

    ScheduleDayScene(qreal x, qreal y, qreal width, qreal height, QObject* parent = nullptr);
    ~ScheduleDayScene() override;

    void AddTimeItem(QTime start, QTime stop, ScheduleTimeItem::ScheduleItemType type);
    int TimeToPos(QTime time) const;
    void SetEnableEdit(bool enable);
    bool IsEditEnabled() const { return m_bEditEnabled; }
    void SetMaxItemNum(int n);
    int MaxItemNum() const { return m_nMaxItems; }
    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }
    void SetModify(bool modified);
    bool HasModify() const { return m_bModified; }
    void SetSelectTimeItemType(ScheduleTimeItem::ScheduleItemType type);
    ScheduleTimeItem::ScheduleItemType NewItemType() const { return m_newType; }
    // The periods from left to right.
    QList<ScheduleTimeItem*> TimeItems() const;
    QPointF GetRealMoveSize(QPointF pos);

signals:
    void TimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse);
    void TimeItemDeleteSelect();
    void SceneSelectChaned();
    void SetSaveBtnEnable(bool bEnabled);
    void SignalScenceSelect(bool bSelected);

public slots:
    void OnTimeItemSelectChange();
    void OnTypeChange(ScheduleTimeItem::ScheduleItemType type);
    void OnTimeItemModify();
    void DeleteSelectItem();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    ScheduleTimeItem* NewTimeItem(ScheduleTimeItem::ScheduleItemType type);
    void MarkModified();

    bool m_bDrawing = false;
    bool m_bEditEnabled = true;
    QRectF m_rect;
    ScheduleTimeItem* m_pDrawn = nullptr;
    QPointF m_pressPoint;
    ScheduleTimeItem::ScheduleItemType m_newType = ScheduleTimeItem::Continuous;
    bool m_bSelected = false;
    bool m_bModified = false;
    int m_nMaxItems = s_nMaxItems;
};
