#include "ui/pictures/BorderImage.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <qdrawutil.h>

CBorderImage::CBorderImage(QWidget* target, const QString& imagePath, const QMargins& margins)
    : QObject(target), m_pTarget(target), m_image(imagePath), m_margins(margins)
{
    target->installEventFilter(this);
}

const QPixmap& CBorderImage::Rendered()
{
    const QSize size = m_pTarget->size();
    if (m_rendered.size() == size || m_image.isNull() || size.isEmpty())
        return m_rendered;
    m_rendered = QPixmap(size);
    m_rendered.fill(Qt::transparent);
    QPainter painter(&m_rendered);
    qDrawBorderPixmap(&painter, m_rendered.rect(), m_margins, m_image);
    return m_rendered;
}

bool CBorderImage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pTarget || event->type() != QEvent::Paint || m_image.isNull())
        return QObject::eventFilter(watched, event);
    QPainter painter(m_pTarget);
    painter.drawPixmap(0, 0, Rendered());
    return true;
}
