#include "PlayWndFrame.h"

#include "ui/widgets/controls/DrawWithOpenGL.h"

#include <QAction>
#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>

CPlayWndFrame::CPlayWndFrame(QWidget* parent) : QFrame(parent)
{
    installEventFilter(this);
    m_pZoomAction =
        new QAction(QIcon(QStringLiteral(":/images/MainView/Preview/eZoom.png")), tr("Digital Zoom"), this);
}

void CPlayWndFrame::SetZoomCursor(bool zoom)
{
    if (zoom)
        setCursor(QCursor(QPixmap(QStringLiteral(":/images/cursor/EZoom.png")), 11, 11));
    else
        setCursor(Qt::ArrowCursor);
}

bool CPlayWndFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this)
        return QFrame::eventFilter(watched, event);
    const double w = width(), h = height();
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        {
            m_press = static_cast<QMouseEvent*>(event)->position();
            m_bDragging = true;
        }
        break;
    case QEvent::MouseMove:
        if (m_bDragging && w > 0 && h > 0)
        {
            const QPointF at = static_cast<QMouseEvent*>(event)->position();
            m_fStartX = m_press.x() / w;
            m_fStartY = m_press.y() / h;
            m_fEndX = std::clamp(at.x() / w, 0.0, 1.0);
            m_fEndY = std::clamp(at.y() / h, 0.0, 1.0);
            if (parentWidget())
                parentWidget()->update();
        }
        break;
    case QEvent::MouseButtonRelease:
        m_bDragging = false;
        m_fStartX = m_fStartY = m_fEndX = m_fEndY = -1.0;
        if (parentWidget())
            parentWidget()->update();
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

void CPlayWndFrame::DrawRectWithOpenGL(void* context)
{
    if ((m_fStartX == -1.0 && m_fStartY == -1.0) || (m_fEndX == -1.0 && m_fEndY == -1.0))
        return;
    const int w = width(), h = height();
    const int x0 = static_cast<int>(m_fStartX * w), y0 = static_cast<int>(m_fStartY * h);
    const int x1 = static_cast<int>(std::min(m_fEndX * w, w - 1.0));
    const int y1 = static_cast<int>(std::min(m_fEndY * h, h - 1.0));
    CDrawWithOpenGL draw;
    draw.SetContext(context);
    draw.SetColor(172, 168, 168);
    draw.SetLineWidth(2);
    draw.DrawLine(QPoint(x0, y0), QPoint(x1, y0), w, h);
    draw.DrawLine(QPoint(x0, y0), QPoint(x0, y1), w, h);
    draw.DrawLine(QPoint(x1, y1), QPoint(x1, y0), w, h);
    draw.DrawLine(QPoint(x1, y1), QPoint(x0, y1), w, h);
}
