#include "ui/ElectronicMap/MarkerNode.h"

#include "ui/ElectronicMap/EMapMarkerRules.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include <iterator>

namespace
{
constexpr int kSaveDelayMs = 500;
constexpr int kBlinkMs = 500;
constexpr int kHistoryEntries = 3;
const QString kBlankEntry = QStringLiteral("               ");

const QPixmap& BadgePixmap(bool blink)
{
    static const QPixmap plain = QPixmap(QStringLiteral(":/images/ControlPanel/AlarmEvent.png"))
                                     .scaled(26, 22, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    static const QPixmap bright = QPixmap(QStringLiteral(":/images/ControlPanel/AlarmEventBlink.png"))
                                      .scaled(26, 22, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return blink ? bright : plain;
}
} // namespace

CMarkerNode::CMarkerNode(QWidget* view, QGraphicsItem* parent, const QString& text, const QString& iconPath)
    : QGraphicsObject(parent), m_pView(view)
{
    m_pSaveTimer = new QTimer(this);
    m_pSaveTimer->setSingleShot(true);
    connect(m_pSaveTimer, &QTimer::timeout, this, &CMarkerNode::SavePos);
    m_pBlinkTimer = new QTimer(this);
    connect(m_pBlinkTimer, &QTimer::timeout, this, &CMarkerNode::AlarmOnTimer);
    m_strText = text;
    SetIcon(iconPath);
    setFlag(ItemIsMovable, true);
    setFlag(ItemSendsGeometryChanges, true);
    setFlag(ItemIgnoresTransformations, true);
    setCacheMode(DeviceCoordinateCache);
}

CMarkerNode::~CMarkerNode()
{
    delete m_pHistoryMenu;
    delete m_pEditMenu;
    delete m_pMultiMenu;
}

QRectF CMarkerNode::boundingRect() const
{
    return QRectF(0, 0, m_iWidth, m_iHeight);
}

QPainterPath CMarkerNode::shape() const
{
    const int w = m_iWidth, h = m_iHeight, t = m_iTextBand;
    QPainterPath path;
    path.addRect(0, h - t, w, t);
    path.addRect(w / 4, t / 4, w / 2, h - t - t / 4);
    if (m_bAlarm)
        path.addRect(3 * w / 4, 0, w / 4, h / 4);
    path.setFillRule(Qt::WindingFill);
    return path;
}

void CMarkerNode::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const int w = m_iWidth, h = m_iHeight, t = m_iTextBand;
    if (!m_bEditable && m_bAlarm)
        painter->drawPixmap(3 * w / 4 - 7, h / 4 - 19, BadgePixmap(m_bBlinkPhase));
    if (m_bSelected)
    {
        for (const QPoint& corner : {QPoint(w / 4, h / 4), QPoint(3 * w / 4 - 4, h / 4),
                                     QPoint(3 * w / 4 - 4, h - t - 4), QPoint(w / 4, h - t - 4)})
            painter->fillRect(QRect(corner, QSize(4, 4)), m_color);
    }
    const int pw = m_icon.width(), ph = m_icon.height();
    painter->drawPixmap(w / 2 - pw / 2 + 1, h / 4 + (h - h / 4 - t) / 2 - ph / 2 - 2, m_icon);
    QFont font;
    font.setWeight(QFont::Bold);
    font.setPointSize(11);
    painter->setFont(font);
    painter->setPen(m_color.isValid() ? m_color : QColor(146, 189, 86));
    const QString shown = qDizid::MarkerLabel(m_strText, painter->fontMetrics(), w);
    painter->drawText(QRect(0, h - t, w, t), Qt::AlignCenter, shown);
}

void CMarkerNode::SetEditable(bool editable)
{
    m_bEditable = editable;
    update();
}

void CMarkerNode::SetSelected(bool selected)
{
    m_bSelected = selected;
    update();
}

bool CMarkerNode::SetSlotObject(QObject* page)
{
    m_pSlotObject = page;
    return true;
}

bool CMarkerNode::IsBlinking() const
{
    return m_pBlinkTimer->isActive();
}

bool CMarkerNode::GetScreenPos(QPointF& point) const
{
    if (parentItem() == nullptr || m_pView == nullptr)
        return false;
    QPointF scenePoint = parentItem()->mapToScene(pos());
    scenePoint.rx() += m_iWidth;
    auto* view = qobject_cast<QGraphicsView*>(m_pView);
    if (view == nullptr)
        return false;
    point = view->viewport()->mapToGlobal(view->mapFromScene(scenePoint));
    return true;
}

void CMarkerNode::GetMarkerRect(QPointF& point, int& width, int& height) const
{
    if (parentItem() == nullptr)
        return;
    width = m_iWidth;
    height = m_iHeight;
    GetScreenPos(point);
}

bool CMarkerNode::ClickInAlarmArea(const QPointF& point) const
{
    const int x = int(point.x()), y = int(point.y());
    const int left = 3 * m_iWidth / 4;
    return x >= left && x <= left + m_iWidth / 4 - 1 && y >= 0 && y <= m_iHeight / 4 - 1;
}

QStringList CMarkerNode::GetAlarmEntries() const
{
    QStringList entries;
    if (m_pHistoryMenu != nullptr)
    {
        for (QAction* action : m_pHistoryMenu->actions())
            entries << action->text();
    }
    return entries;
}

void CMarkerNode::SetListNO(int listNO)
{
    if (listNO >= 0)
        m_iListNO = listNO;
}

QString CMarkerNode::IconPathIn(const IconTable& paths, int index)
{
    return QString::fromLatin1(paths[index < 0 || index >= int(std::size(paths)) ? 0 : index]);
}

void CMarkerNode::SetIconNumber(const IconTable& paths, int index)
{
    SetIcon(IconPathIn(paths, index));
    m_iIconIndex = index;
}

void CMarkerNode::AlarmOnTimer()
{
    m_bBlinkPhase = !m_bBlinkPhase;
    update();
}

void CMarkerNode::SavePos()
{
    m_pSaveTimer->stop();
    if (m_bAllowSavePos)
        EmitWritePos(m_iListNO, pos().x(), pos().y());
}

void CMarkerNode::ParentItemSizeChanged(double dZoomRatio)
{
    if (parentItem() == nullptr || dZoomRatio <= 0)
        return;
    const QRectF picture = parentItem()->boundingRect();
    m_bTracking = false;
    setPos(picture.width() * m_dRelX - m_iWidth / (2 * dZoomRatio),
           picture.height() * m_dRelY - m_iHeight / (2 * dZoomRatio));
    m_bTracking = true;
}

QVariant CMarkerNode::itemChange(GraphicsItemChange change, const QVariant& value)
{
    QGraphicsItem* parent = parentItem();
    if (change == ItemPositionChange && parent != nullptr)
    {
        const double s = parent->scale() > 0 ? parent->scale() : 1.0;
        const QRectF picture = parent->boundingRect();
        const double halfW = m_iWidth / (2 * s), halfH = m_iHeight / (2 * s);
        QPointF proposed = value.toPointF();
        proposed.setX(qMin(picture.width() - halfW, qMax(proposed.x(), -halfW)));
        proposed.setY(qMin(picture.height() - halfH, qMax(proposed.y(), -halfH)));
        return proposed;
    }
    if (change == ItemPositionHasChanged)
    {
        if (parent != nullptr && m_bTracking)
        {
            const double s = parent->scale() > 0 ? parent->scale() : 1.0;
            const QRectF picture = parent->boundingRect();
            if (picture.width() > 0 && picture.height() > 0)
            {
                m_dRelX = (m_iWidth / (2 * s) + pos().x()) / picture.width();
                m_dRelY = (m_iHeight / (2 * s) + pos().y()) / picture.height();
            }
        }
        m_pSaveTimer->start(kSaveDelayMs);
    }
    return QGraphicsObject::itemChange(change, value);
}

void CMarkerNode::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        EmitClicked(m_iListNO, m_bEditable && event->modifiers() == Qt::ControlModifier);
    QGraphicsObject::mousePressEvent(event);
}

void CMarkerNode::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_bEditable)
        QGraphicsObject::mouseMoveEvent(event);
}

void CMarkerNode::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_bEditable)
        OnRunDoubleClick();
    m_bDoubleClickPending = m_bEditable;
    QGraphicsObject::mouseDoubleClickEvent(event);
}

void CMarkerNode::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !m_bEditable)
    {
        if (m_bAlarm && ClickInAlarmArea(event->pos()))
            PopupHistoryMenu();
        else
            OnRunLeftRelease(event->pos());
    }
    if (m_bDoubleClickPending)
    {
        m_bDoubleClickPending = false;
        if (event->modifiers() != Qt::ControlModifier)
            EmitDoubleClicked();
    }
    QGraphicsObject::mouseReleaseEvent(event);
}

void CMarkerNode::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    if (m_pView == nullptr)
        return;
    QMenu* menu = nullptr;
    if (!m_bEditable)
        menu = RunModeMenu();
    else if (m_bSelected)
        menu = m_bMulti ? MultiMenu() : EditMenu();
    if (menu != nullptr)
        menu->popup(event->screenPos());
}

void CMarkerNode::CallPage(const char* slot) const
{
    if (m_pSlotObject != nullptr)
        QMetaObject::invokeMethod(m_pSlotObject, slot, Qt::DirectConnection);
}

void CMarkerNode::SetText(const QString& text)
{
    m_strText = text;
    setToolTip(text);
}

void CMarkerNode::SetIcon(const QString& path)
{
    m_strIconPath = path;
    m_icon = QPixmap(path);
}

void CMarkerNode::StartAlarm()
{
    m_bAlarm = true;
    if (!m_pBlinkTimer->isActive())
        m_pBlinkTimer->start(kBlinkMs);
}

void CMarkerNode::StopAlarm()
{
    m_bAlarm = false;
    m_pBlinkTimer->stop();
    if (m_pHistoryMenu != nullptr)
        m_pHistoryMenu->hide();
}

QMenu* CMarkerNode::HistoryMenu()
{
    if (m_pHistoryMenu == nullptr)
    {
        m_pHistoryMenu = new QMenu;
        for (int i = 0; i < kHistoryEntries; ++i)
            m_pHistoryMenu->addAction(i == 0 ? kBlankEntry : QString());
    }
    return m_pHistoryMenu;
}

void CMarkerNode::SetEntry(int index, const QString& text, const QVariant& data)
{
    const QList<QAction*> actions = HistoryMenu()->actions();
    if (index < 0 || index >= actions.size())
        return;
    actions[index]->setText(text);
    if (data.isValid())
        actions[index]->setData(data);
}

void CMarkerNode::PopupHistoryMenu()
{
    QPointF at;
    if (GetScreenPos(at))
        HistoryMenu()->popup(at.toPoint());
}

QMenu* CMarkerNode::EditMenu()
{
    if (m_pEditMenu == nullptr)
    {
        m_pEditMenu = new QMenu;
        m_pEditMenu->addAction(QObject::tr("Modify"), this, [this] { CallPage(ModifySlot()); });
        m_pEditMenu->addAction(QObject::tr("Delete"), this, [this] { CallPage(DeleteSlot()); });
    }
    return m_pEditMenu;
}

QMenu* CMarkerNode::MultiMenu()
{
    if (m_pMultiMenu == nullptr)
    {
        m_pMultiMenu = new QMenu;
        m_pMultiMenu->addAction(QObject::tr("Delete"), this, [this] { CallPage(DeleteSlot()); });
    }
    return m_pMultiMenu;
}
