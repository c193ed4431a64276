#include "ui/ImportView/ImportPicLabel.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

CImportPicLabel::CImportPicLabel(unsigned id, QWidget* parent) : QLabel(parent), m_uId(id)
{
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignCenter);
}

void CImportPicLabel::PutPicture(unsigned id, QString path)
{
    m_uId = id;
    if (!QFileInfo::exists(path))
        return;
    m_strPath = path;
    // Decoded straight at the thumbnail's size: a JPEG decodes far faster scaled.
    QImageReader reader(path);
    const QSize full = reader.size();
    if (full.isValid() && !size().isEmpty())
        reader.setScaledSize(full.scaled(size(), Qt::KeepAspectRatio));
    m_picture = QPixmap::fromImage(reader.read());
    update();
}

void CImportPicLabel::SetAnimationState(int n)
{
    m_iAnimation = n;
    update();
}

void CImportPicLabel::SetSelected(bool selected)
{
    m_bSelected = selected;
    update();
}

void CImportPicLabel::SetCaption(const QString& caption)
{
    m_strCaption = caption;
    setToolTip(caption.toHtmlEscaped());
    update();
}

void CImportPicLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit SignalClicked(this, event->modifiers());
}

void CImportPicLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit SignalDoubleClicked(this);
}

void CImportPicLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect().adjusted(2, 2, -2, -2);
    painter.fillRect(rect(), QColor(40, 44, 52));
    if (!m_picture.isNull())
        painter.drawPixmap(area, m_picture);
    if (m_iAnimation != 0)
    {
        const QPixmap frame(QStringLiteral(":/images/Import/Animation%1.png").arg(8 - m_iAnimation % 8));
        painter.drawPixmap(QRect(QPoint(), frame.size()).translated(rect().center() - frame.rect().center()),
                           frame);
    }
    if (!m_strCaption.isEmpty())
    {
        const QRect band(area.left(), area.bottom() - 15, area.width(), 16);
        painter.fillRect(band, QColor(0, 0, 0, 150));
        painter.setPen(Qt::white);
        painter.drawText(band.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         painter.fontMetrics().elidedText(m_strCaption, Qt::ElideRight, band.width() - 6));
    }
    painter.setPen(QPen(m_bSelected ? QColor(45, 123, 224) : QColor(120, 126, 134), m_bSelected ? 3 : 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
