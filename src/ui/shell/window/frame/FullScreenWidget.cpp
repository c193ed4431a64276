#include "ui/shell/window/frame/FullScreenWidget.h"

#include <QKeyEvent>

namespace
{

const Qt::WindowFlags s_typeBits = Qt::Window | Qt::SubWindow;

} // namespace

CFullScreenWidget::CFullScreenWidget(QWidget* parent)
    : QWidget(parent), m_savedTypeBits(windowFlags() & s_typeBits)
{
}

void CFullScreenWidget::SetFullScreen(bool on)
{
    if (on && !isFullScreen())
    {
        m_savedTypeBits = windowFlags() & s_typeBits;
        setWindowFlags((windowFlags() | Qt::Window) ^ Qt::SubWindow);
        setWindowState(windowState() | Qt::WindowFullScreen);
        show();
    }
    else if (!on && isFullScreen())
    {
        setWindowFlags((windowFlags() ^ s_typeBits) | m_savedTypeBits);
        setWindowState(windowState() ^ Qt::WindowFullScreen);
        show();
    }
}

void CFullScreenWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
    {
        ExitFullScreen();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
