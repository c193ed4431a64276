// The overflow arrow at the right of a tab scene; a click opens the menu of all tabs.
//
// UI thread only.  The marks keep the click that closed the menu from reopening it.
#pragma once

#include <QGraphicsObject>

class CArrowItem : public QGraphicsObject
{
    Q_OBJECT

public:
    static constexpr qreal s_fWidth = 17;

    CArrowItem();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // An entry of the menu was chosen: the next click opens the menu again.
    void SetMenuHide() { m_bMenuShown = false; }
    // A tab hidden behind the arrow carries news: a red dot on the arrow.
    void SetAlert(bool alert);
    bool IsAlert() const { return m_bAlert; }

public slots:
    void OnMenuHide();

signals:
    void SignalArrowClicked();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    void SetHovered(bool hovered);

    bool m_bPressed = false;
    bool m_bHovered = false;
    bool m_bMenuShown = false;
    bool m_bMenuJustHidden = false;
    bool m_bAlert = false;
};

// The drop target under the tabs: as wide as the scene, paints nothing.
class CGraphicsItem : public QGraphicsObject
{
    Q_OBJECT

public:
    CGraphicsItem() = default;

    QRectF boundingRect() const override { return QRectF(0, 0, m_fWidth, 39); }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
    void SetWidth(qreal width);

private:
    qreal m_fWidth = 0;
};
