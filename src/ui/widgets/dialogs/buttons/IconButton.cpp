#include "ui/widgets/dialogs/buttons/IconButton.h"

#include <QPainter>
#include <QPropertyAnimation>

CIconButton::CIconButton(QWidget* parent) : QPushButton(parent)
{
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
}

void CIconButton::SetPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    update();
}

void CIconButton::SetIconOpacity(float opacity)
{
    m_fIconOpacity = opacity;
    update();
}

void CIconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect target(0, 0, m_pixmap.width(), m_pixmap.height());
    target.moveCenter(QPoint((width() - 1) / 2, (height() - 1) / 2));
    if (m_bAutoHide)
        painter.setOpacity(m_fIconOpacity);
    painter.drawPixmap(target, m_pixmap);
}

void CIconButton::AnimateShow(bool show)
{
    auto* animation = new QPropertyAnimation(this, "m_fIconOpacity");
    animation->setDuration(FadeMilliseconds());
    animation->setEndValue(show ? 1.0f : 0.0f);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
