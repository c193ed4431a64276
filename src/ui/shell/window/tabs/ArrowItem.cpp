#include "ui/shell/window/tabs/ArrowItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

CArrowItem::CArrowItem()
{
    setAcceptHoverEvents(true);
}

QRectF CArrowItem::boundingRect() const
{
    return QRectF(0, 0, s_fWidth, 39);
}

void CArrowItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(QPixmap(m_bHovered ? QStringLiteral(":/images/Tab/TabSelect.png")
                                         : QStringLiteral(":/images/Tab/TabUnselect.png")));
    painter->drawRect(boundingRect());
    painter->drawPixmap(2, 15, 13, 13, QPixmap(QStringLiteral(":/images/Tab/DetailBtn.png")));
    if (m_bAlert)
    {
        painter->setBrush(QColor(220, 30, 30));
        painter->drawEllipse(QRectF(5, 3, 8, 8));
    }
}

void CArrowItem::SetAlert(bool alert)
{
    if (m_bAlert == alert)
        return;
    m_bAlert = alert;
    update();
}

void CArrowItem::OnMenuHide()
{
    m_bMenuJustHidden = true;
    SetHovered(false);
}

void CArrowItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    m_bPressed = true;
}

void CArrowItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*)
{
    if (m_bMenuJustHidden && m_bMenuShown)
    {
        // This click closed the menu: it must not open it again.
        m_bMenuJustHidden = false;
        m_bMenuShown = false;
    }
    else if (m_bPressed)
    {
        m_bMenuJustHidden = false;
        m_bMenuShown = true;
        emit SignalArrowClicked();
    }
    m_bPressed = false;
}

void CArrowItem::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    SetHovered(true);
}

void CArrowItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    SetHovered(false);
}

void CArrowItem::SetHovered(bool hovered)
{
    if (m_bHovered == hovered)
        return;
    m_bHovered = hovered;
    update();
}

void CGraphicsItem::SetWidth(qreal width)
{
    prepareGeometryChange();
    m_fWidth = width;
}
