#include "ui/widgets/controls/TransparentLabel.h"

#include <QBitmap>
#include <QPainter>

namespace
{
const char kPicture[] = ":/images/MainView/Preview/Switchcamera.png";
const QColor kTextColour(88, 166, 220);
const int kTextLeft = 35;
} // namespace

CTransparentLabel::CTransparentLabel(QWidget* parent) : QLabel(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setTextFormat(Qt::PlainText);
}

void CTransparentLabel::PaintContent(QPainter& painter) const
{
    painter.drawPixmap(0, 0, QPixmap(kPicture));
    painter.setPen(kTextColour);
    painter.setFont(font());
    painter.drawText(QRect(QPoint(kTextLeft, 0), QPoint(width() - 1, height() - 1)),
                     static_cast<int>(alignment()), text());
}

void CTransparentLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintContent(painter);
}

void CTransparentLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    QImage shape(size(), QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        QPainter painter(&shape);
        PaintContent(painter);
    }
    setMask(QBitmap::fromImage(shape.createAlphaMask()));
}
