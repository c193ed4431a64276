// The map picture in the map scene (and, a second time, in the navigation thumbnail): the parent
// of the hot spot and hot region items, zoomed by its item scale and panned by dragging it.  It
// keeps itself inside a move range, reports its moves, writes its position 500 ms after the last
// one, and is the drop target of cameras dragged from the e-map tree ("Group/StreamMap").
//
// Threads: UI thread.
#pragma once

#include <QGraphicsPixmapItem>
#include <QObject>

class QTimer;
class QWidget;

class CEMapNode : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT

public:
    CEMapNode(const QPixmap& pixmap, QGraphicsItem* parent = nullptr);

    // The item's coordinate system: the map picture at its full pixel size.
    void SetMapOriginalSize(int width, int height);
    // False (nothing changed) when a maximum is below its minimum.
    bool SetMoveRange(int minX, int minY, int maxX, int maxY);
    // Moves the item (limited as any move); notify false: no PosChanged for this move.
    void SetNewPos(bool notify, double x, double y);
    // False (nothing changed) for a ratio of 0 or less.
    bool SetZoomRatio(double ratio);
    void SetEditable(bool editable);
    bool IsEditable() const { return m_bEditable; }
    // Whether the widget is the e-map group tree view.
    static bool IsAcceptableDragInfo(QWidget* source);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // While false, SavePos writes nothing; the page clears it while it loads a map.
    bool m_bAllowSavePos = false;

signals:
    void PosChanged(double dX, double dY);
    void WriteMapPosToDB(double dX, double dY);
    void SizeChanged(double dZoomRatio);
    void DropSig(int iGroup, int iStream, int iPosX, int iPosY);

public slots:
    void SavePos();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    int m_iMinX = 0;
    int m_iMaxX = 0;
    int m_iMinY = 0;
    int m_iMaxY = 0;
    bool m_bRangeSet = false;
    bool m_bNotifyPos = true;
    int m_iMapWidth = 0;
    int m_iMapHeight = 0;
    QTimer* m_pSaveTimer = nullptr;
    bool m_bEditable = true;
};
