// One tab of a tab scene: icon, text, one data value (key 32) and a close button.
//
// UI thread only.  The item only reports what the user did; the scene decides.
#pragma once

#include <QGraphicsObject>
#include <QIcon>

class CTabScene;

class CTabItem : public QGraphicsObject
{
    Q_OBJECT

public:
    static constexpr int s_nDataKey = 32;
    static constexpr qreal s_fHeight = 39;

    CTabItem(const QIcon& icon, const QString& text, CTabScene* scene);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    qreal Width() const { return m_fWidth; }
    const QString& Text() const { return m_strText; }
    const QIcon& Icon() const { return m_icon; }

    bool IsSelected() const { return m_bSelected; }
    void SetSelected(bool selected);
    bool IsFixed() const { return m_bFixed; }
    void SetFixed(bool fixed) { m_bFixed = fixed; }
    bool IsCloseHovered() const { return m_bCloseHovered; }
    void SetLineAtEnd(bool shown);
    bool IsClickCloseBtn(QPointF scenePos) const;
    // News on the tab's page the user has not seen (alarms while another page shows): a red
    // count over the icon; 0 takes it away.
    void SetAlert(int count);
    int AlertCount() const { return m_nAlert; }

    // Width of a tab carrying this text: the text in Arial 12 plus room for icon and close button.
    static qreal WidthForText(const QString& text);

signals:
    void SignalItemSelected();
    void SignalCloseTabItem();
    void SignalDragDropItem(int iDragItemIndex, bool bPutFront);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    void SetCloseHovered(bool hovered);
    void PaintAlert(QPainter* painter) const;

    const QIcon m_icon;
    const QString m_strText;
    const qreal m_fWidth;
    const QRectF m_rcClose;
    bool m_bSelected = false;
    bool m_bLineShown = false;
    bool m_bLineAtFront = false;
    bool m_bCloseHovered = false;
    bool m_bFixed = false;
    int m_nAlert = 0;
};
