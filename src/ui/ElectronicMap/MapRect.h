// The half-transparent yellow rectangle on the navigation thumbnail that shows the visible part
// of the map; dragging it moves the main map through the page's SetMapItemPosByProportion.
//
// Threads: UI thread.
#pragma once

#include <QGraphicsRectItem>

class QObject;

class CEMapRect : public QGraphicsRectItem
{
public:
    explicit CEMapRect(QGraphicsItem* parent = nullptr);

    // The page that follows the rectangle's drags; returns true.
    bool SetSlotObject(QObject* page);
    void SetNewPos(bool notify, double x, double y);
    // The outline lies inside the given rectangle (inset by half the pen width).
    void SetNewRect(double x, double y, double width, double height);
    // Stored only; the rectangle is limited by its parent instead.
    bool SetMoveRange(int minX, int minY, int maxX, int maxY);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    int m_iMinX = 0;
    int m_iMaxX = 0;
    int m_iMinY = 0;
    int m_iMaxY = 0;
    float m_fPenWidth = 4.0f;
    bool m_bLimitToParent = true;
    bool m_bNotify = true;
    QObject* m_pSlotObject = nullptr;
};
