// One period of a schedule day: a coloured bar from its start to its stop time.  The pointer
// moves it sideways or stretches it by either edge, never past the day's ends or its neighbours,
// never narrower than one pixel.  The scene owns it.  UI thread only.
#pragma once

#include <QGraphicsObject>
#include <QPoint>
#include <QTime>

class ScheduleTimeItem : public QGraphicsObject
{
    Q_OBJECT
public:
    // Record type of a period; the numbers travel in the schedule records and are fixed.
    enum ScheduleItemType
    {
        Continuous = 1,
        Event = 2,
        Command = 3,
        Motion = 4,
        Tamper = 5,
        VideoLoss = 6,
        Alarm = 7,
        EventCommand = 8,
        Other = 10
    };
    Q_ENUM(ScheduleItemType)

    explicit ScheduleTimeItem(QGraphicsScene* scene);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void SetGeometry(int x, int width);
    void GetGeometry(QTime& start, QTime& stop) const;
    QTime PosToTime(int x) const;
    QRectF GetBorderRect() const;
    int Width() const { return m_width; }
    int Left() const { return int(pos().x()); }
    void SetEnableEdit(bool enable) { m_bEditEnabled = enable; }
    bool IsEditEnabled() const { return m_bEditEnabled; }
    void SetItemType(ScheduleItemType type);
    ScheduleItemType ItemType() const { return m_type; }
    int GetMouseType(QPointF pos);
    // Places the period at typed times (an end of 23:59 is the day's end): the refusal when it
    // would end before it starts, fit in less than a pixel or overlap a neighbour, else nothing.
    QString SetTimes(QTime start, QTime stop);
    QPointF GetEnableMove(QPointF offset);
    QPointF GetEnableSize(QPointF offset);

    // The fill colour and the cursor picture of a record type.
    static QColor TypeColour(int type);
    static QString TypeCursorPicture(int type);

signals:
    void TimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse);
    void TimeItemModify();

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    // An editable period's times are typed in a small dialog.
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void SetViewsCursor(Qt::CursorShape shape);
    void UnsetViewsCursor();
    void Neighbours(ScheduleTimeItem*& left, ScheduleTimeItem*& right) const;
    void ReportTimes(const QPoint& screenPos);
    bool ViewsReadOnly() const;

    QRectF m_sceneRect;
    int m_width = 1;
    bool m_bMoving = false;
    QPointF m_movePress;
    QPointF m_moveApplied;
    bool m_bResizing = false;
    QPointF m_resizePress;
    QPointF m_resizeApplied;
    int m_side = 0;
    QGraphicsScene* m_pScene;
    QTime m_lastStart;
    QTime m_lastStop;
    bool m_bEditEnabled = true;
    ScheduleItemType m_type = Continuous;
};

// The periods of a list of scene items from left to right (other items left out).
QList<ScheduleTimeItem*> SortedTimeItems(const QList<QGraphicsItem*>& items);
