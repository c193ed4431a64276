#include "ui/widgets/controls/PhotoBrowser.h"

#include "ui/widgets/controls/TransparentLabel.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"

#include <QMouseEvent>
#include <QPainter>

namespace
{
const QSize kThumbnail(56, 40);
const int kPitch = 59;
const int kButtonWidth = 27;
const int kGap = 3;
const QString kImages = QStringLiteral(":/images/public/PhotoBrowser/");

QString ArrowStyle(const QString& name)
{
    return QString("QPushButton{border:none;border-image:url(%1%2.png);}"
                   "QPushButton:hover{border-image:url(%1%2_hover.png);}")
        .arg(kImages, name);
}
} // namespace

CPhotoBrowser::CPhotoBrowser(QWidget* parent)
    : QFrame(parent), m_pLeftButton(new CPushButton(this)), m_pRightButton(new CPushButton(this)),
      m_pCaption(new CTransparentLabel(this))
{
    setFixedHeight(43);
    m_pLeftButton->setFixedSize(kButtonWidth, 42);
    m_pRightButton->setFixedSize(kButtonWidth, 42);
    m_pLeftButton->setStyleSheet(ArrowStyle("Photo-left-btn"));
    m_pRightButton->setStyleSheet(ArrowStyle("Photo-right-btn"));
    m_pLeftButton->move(0, 1);
    connect(m_pLeftButton, &QPushButton::clicked, this, &CPhotoBrowser::MoveLeft);
    connect(m_pRightButton, &QPushButton::clicked, this, &CPhotoBrowser::MoveRight);
    m_pCaption->setAlignment(Qt::AlignCenter);
    m_pCaption->setFont(QFont(font().family(), 10));
    m_pCaption->hide();
}

void CPhotoBrowser::AddPhoto(QPixmap& photo)
{
    m_thumbnails.append(photo.scaled(kThumbnail, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_nTotalWidth += kPitch;
    // A picture added past the visible end must be reachable with the right arrow.
    FitHiddenRight();
    Redraw();
}

void CPhotoBrowser::Clear()
{
    m_thumbnails.clear();
    // The widths go with the pictures, or the arrows would scroll over nothing.
    m_nTotalWidth = 0;
    m_nHiddenLeft = 0;
    m_nHiddenRight = 0;
    Redraw();
}

void CPhotoBrowser::SetLabelText(const QString& text)
{
    m_pCaption->setText(text);
    const QFontMetrics metrics(m_pCaption->font());
    const QPixmap picture(":/images/MainView/Preview/Switchcamera.png");
    m_pCaption->resize(35 + metrics.horizontalAdvance(text) + 10,
                       qMax(picture.height(), metrics.height() + 4));
}

void CPhotoBrowser::MoveLeft()
{
    if (m_nHiddenLeft <= 0)
        return;
    const int step = qMin(m_nHiddenLeft, kPitch);
    m_nHiddenLeft -= step;
    m_nHiddenRight += step;
    m_nPressX += step;
    Redraw();
}

void CPhotoBrowser::MoveRight()
{
    if (m_nHiddenRight <= 0)
        return;
    const int step = qMin(m_nHiddenRight, kPitch);
    m_nHiddenRight -= step;
    m_nHiddenLeft += step;
    m_nPressX -= step;
    Redraw();
}

void CPhotoBrowser::FitHiddenRight()
{
    const int hidden = m_nTotalWidth - (VisibleWidth() + m_nHiddenLeft);
    if (hidden > 0)
        m_nHiddenRight = hidden;
}

void CPhotoBrowser::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_pRightButton->move(width() - kButtonWidth, 1);
    const int grown = event->size().width() - event->oldSize().width();
    if (event->oldSize().isValid() && grown > 0)
    {
        m_nHiddenRight -= grown;
        if (m_nHiddenRight < 0)
        {
            m_nHiddenLeft = qMax(0, m_nHiddenLeft + m_nHiddenRight);
            m_nHiddenRight = 0;
        }
    }
    else
    {
        FitHiddenRight();
    }
    Redraw();
}

int CPhotoBrowser::ThumbnailLeft(int index) const
{
    return kButtonWidth - m_nHiddenLeft + index * kPitch;
}

int CPhotoBrowser::PressedIndex() const
{
    for (int i = 0; i < m_thumbnails.size(); ++i)
    {
        const int left = ThumbnailLeft(i);
        if (m_nPressX >= left && m_nPressX < left + m_thumbnails.at(i).width())
            return i;
    }
    return -1;
}

void CPhotoBrowser::DrawBackground(QPainter& painter) const
{
    const QPixmap left(kImages + "PhotoBrowser_bg_left.png");
    const QPixmap middle(kImages + "PhotoBrowser_bg_mid.png");
    const QPixmap right(kImages + "PhotoBrowser_bg_right.png");
    painter.setPen(Qt::NoPen);
    painter.drawPixmap(0, 0, left.width(), height(), left);
    const int middleLeft = left.width();
    const int middleRight = width() - right.width();
    if (middleRight > middleLeft)
        painter.drawPixmap(QRect(middleLeft, 0, middleRight - middleLeft, height()), middle);
    painter.drawPixmap(middleRight, 0, right.width(), height(), right);
}

void CPhotoBrowser::DrawThumbnails(QPainter& painter)
{
    painter.setClipRect(QRect(kButtonWidth, 0, width() - 2 * kButtonWidth, height()));
    const int pressed = PressedIndex();
    for (int i = 0; i < m_thumbnails.size(); ++i)
    {
        const QPixmap& thumbnail = m_thumbnails.at(i);
        const int x = ThumbnailLeft(i);
        painter.drawPixmap(x, kGap, thumbnail);
        if (i != pressed)
            continue;
        const QRect frame(QPoint(x, kGap), QPoint(x + thumbnail.width() - 1, thumbnail.height() + 2));
        painter.setPen(QPen(Qt::yellow, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame);
        PlaceCaption(frame);
    }
}

void CPhotoBrowser::PlaceCaption(const QRect& frame)
{
    m_pCaption->move(mapToGlobal(QPoint(frame.left(), frame.bottom() + 5)));
}

void CPhotoBrowser::Redraw()
{
    if (width() <= 0)
        return;
    m_strip = QPixmap(size());
    m_strip.fill(Qt::transparent);
    QPainter painter(&m_strip);
    DrawBackground(painter);
    DrawThumbnails(painter);
    update();
}

void CPhotoBrowser::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_strip);
}

void CPhotoBrowser::mousePressEvent(QMouseEvent* event)
{
    m_nPressX = event->position().toPoint().x();
    m_pCaption->show();
    Redraw();
}

void CPhotoBrowser::mouseReleaseEvent(QMouseEvent*)
{
    m_pCaption->hide();
}
