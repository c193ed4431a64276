#include "ui/shell/window/tabs/TabItem.h"

#include <QFontMetricsF>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace
{

QFont TabFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

CTabItem::CTabItem(const QIcon& icon, const QString& text, CTabScene* scene)
    : m_icon(icon), m_strText(text), m_fWidth(WidthForText(text)), m_rcClose(m_fWidth - 25, 2, 20, 20)
{
    Q_UNUSED(scene);
    setAcceptHoverEvents(true);
    setAcceptDrops(true);
}

qreal CTabItem::WidthForText(const QString& text)
{
    return QFontMetricsF(TabFont()).horizontalAdvance(text) + 80;
}

QRectF CTabItem::boundingRect() const
{
    return QRectF(0, 0, m_fWidth, s_fHeight);
}

void CTabItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(QPixmap(m_bSelected ? QStringLiteral(":/images/Tab/TabSelect.png")
                                          : QStringLiteral(":/images/Tab/TabUnselect.png")));
    painter->drawRect(QRectF(1.5, 0, m_fWidth - 3, s_fHeight));

    const QRectF line(m_bLineAtFront ? -1.5 : m_fWidth - 1.5, -6, 3, 45);
    painter->setBrush(m_bLineShown ? QBrush(QColor(0, 0, 255)) : QBrush(Qt::NoBrush));
    painter->drawRect(line);

    painter->drawPixmap(5, 2, m_icon.pixmap(32, 32));

    painter->setFont(TabFont());
    painter->setPen(QPen(Qt::white, 4));
    painter->drawText(QPointF(45, 25), m_strText);

    if (m_nAlert > 0)
        PaintAlert(painter);
    if (m_bSelected)
        painter->drawPixmap(m_rcClose.toRect(), QPixmap(QStringLiteral(":/images/Tab/TabClose.png")));
    if (m_bCloseHovered)
        painter->drawPixmap(m_rcClose.toRect(), QPixmap(QStringLiteral(":/images/Tab/TabCloseHover.png")));
}

void CTabItem::PaintAlert(QPainter* painter) const
{
    const QString count = m_nAlert > 99 ? QStringLiteral("99+") : QString::number(m_nAlert);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    font.setBold(true);
    const QFontMetricsF metrics(font);
    const qreal width = qMax<qreal>(16, metrics.horizontalAdvance(count) + 8);
    const QRectF badge(37 - width / 2, 1, width, 16);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(220, 30, 30));
    painter->drawRoundedRect(badge, 8, 8);
    painter->setFont(font);
    painter->setPen(Qt::white);
    painter->drawText(badge, Qt::AlignCenter, count);
}

void CTabItem::SetAlert(int count)
{
    if (m_nAlert == count)
        return;
    m_nAlert = count;
    update();
}

void CTabItem::SetSelected(bool selected)
{
    if (m_bSelected == selected)
        return;
    m_bSelected = selected;
    update();
}

void CTabItem::SetLineAtEnd(bool shown)
{
    if (m_bLineShown == shown && !m_bLineAtFront)
        return;
    m_bLineShown = shown;
    m_bLineAtFront = false;
    update();
}

bool CTabItem::IsClickCloseBtn(QPointF scenePos) const
{
    return m_rcClose.contains(mapFromScene(scenePos));
}

void CTabItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    if (m_rcClose.contains(event->pos()))
        emit SignalCloseTabItem();
    else
        emit SignalItemSelected();
}

void CTabItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    SetCloseHovered(m_rcClose.contains(event->pos()));
}

void CTabItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    SetCloseHovered(false);
}

void CTabItem::SetCloseHovered(bool hovered)
{
    if (m_bCloseHovered == hovered)
        return;
    m_bCloseHovered = hovered;
    update();
}
