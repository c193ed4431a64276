#include "ui/widgets/controls/TextFrame.h"

#include <QLabel>
#include <QMouseEvent>

namespace
{
// Dark text on the frame's white face at rest, blue while dragged.
const char kRestingText[] = "QLabel#m_pTextLabel{color: rgb(0, 0, 0);}";
const char kBlueText[] = "QLabel#m_pTextLabel{color: rgb(0, 0, 255);}";
} // namespace

CTextFrame::CTextFrame(QWidget* parent)
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint), m_pTextLabel(new QLabel(this))
{
    m_pTextLabel->setObjectName("m_pTextLabel");
    m_pTextLabel->setAlignment(Qt::AlignCenter);
    m_pTextLabel->setTextFormat(Qt::PlainText); // texts come from devices
    m_pTextLabel->setStyleSheet(kRestingText);
    m_pTextLabel->show();
    setObjectName("CTextFrame");
    setStyleSheet(
        "QFrame#CTextFrame{border: 2px solid rgb(255, 0, 0); background-color: rgb(255, 255, 255);}");
}

void CTextFrame::SetShowText(const QString& text)
{
    if (text == m_shownText)
        return;
    m_shownText = text;
    m_pTextLabel->setFont(GetTextFont());
    m_pTextLabel->setText(text);
}

QFont CTextFrame::GetTextFont() const
{
    return QFont("Arial", 12);
}

void CTextFrame::SetBorder(const QPoint& topLeft, const QPoint& bottomRight)
{
    m_border = QRect(topLeft, bottomRight);
}

void CTextFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_pTextLabel->setGeometry(QRect(QPoint(2, 2), QPoint(width() - 3, height() - 3)));
}

void CTextFrame::enterEvent(QEnterEvent*)
{
    setCursor(Qt::OpenHandCursor);
}

void CTextFrame::leaveEvent(QEvent*)
{
    setCursor(Qt::ArrowCursor);
}

void CTextFrame::mousePressEvent(QMouseEvent* event)
{
    m_bDragging = true;
    m_pressPoint = event->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
    emit SignalMousePressed();
    m_pTextLabel->setStyleSheet(kBlueText);
}

void CTextFrame::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragging || !m_border.contains(event->globalPosition().toPoint()))
        return;
    // One pixel larger to the right and below: the frame's far edges are inclusive.
    const QRect current(pos(), pos() + QPoint(width(), height()));
    if (m_border.contains(current))
        move(pos() + event->position().toPoint() - m_pressPoint);
}

QPoint CTextFrame::NudgedInside(QPoint position) const
{
    if (position.x() < m_border.left())
        position.setX(m_border.left() + 1);
    else if (position.y() < m_border.top())
        position.setY(m_border.top() + 1);
    else if (m_border.right() < position.x() + width())
        position.setX(m_border.right() - width() - 1);
    else if (m_border.bottom() < position.y() + height())
        position.setY(m_border.bottom() - height() - 1);
    return position;
}

void CTextFrame::mouseReleaseEvent(QMouseEvent*)
{
    m_bDragging = false;
    m_pTextLabel->setStyleSheet(kRestingText);
    if (!m_border.isNull()) // without a border there is nothing to move back into
        move(NudgedInside(pos()));
    setCursor(Qt::ArrowCursor);
    emit SignalMouseRelease(m_nNumber, pos());
}
