#include "ui/widgets/base/SplashScreen.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace
{

const int kMargin = 24;
const int kMessageTop = 235;
const int kMessageHeight = 40;
const int kVersionTop = 274;
const int kVersionHeight = 83;

} // namespace

CSplashScreen::CSplashScreen(const QPixmap& pixmap) : QSplashScreen(pixmap) {}

void CSplashScreen::SetMessageInfo(const QString& text, Qt::Alignment alignment, const QColor& colour)
{
    m_strMessage = text;
    m_alignment = alignment;
    m_colour = colour;
    RepaintNow();
}

void CSplashScreen::SetVersionInfo(const QString& text)
{
    m_strVersion = text;
    RepaintNow();
}

void CSplashScreen::RepaintNow()
{
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CSplashScreen::drawContents(QPainter* painter)
{
    const int textWidth = width() - 2 * kMargin;
    painter->save();
    painter->setPen(m_colour);
    painter->drawText(QRect(kMargin, kMessageTop, textWidth, kMessageHeight), static_cast<int>(m_alignment),
                      m_strMessage);
    painter->restore();
    painter->drawText(QRect(kMargin, kVersionTop, textWidth, kVersionHeight),
                      Qt::AlignLeft | Qt::AlignVCenter, m_strVersion);
}

void CSplashScreen::mousePressEvent(QMouseEvent* event)
{
    event->ignore();
}
