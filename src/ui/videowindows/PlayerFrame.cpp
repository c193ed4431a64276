#include "PlayerFrame.h"

#include "PlayWndBottom.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/video/VideoSurface.h"
#include "ui/widgets/controls/VideoSlider.h"

#include <QCursor>
#include <QResizeEvent>

CPlayerFrame::CPlayerFrame(QWidget* parent) : CBasePlayFrame(parent)
{
    m_pBottom = new CPlayWndBottom(this, Qt::Dialog | Qt::FramelessWindowHint);
    m_pBottom->installEventFilter(this);
    m_pBottom->setMouseTracking(true);
    m_pBottom->hide();
}

void CPlayerFrame::SetShowSlider(bool show)
{
    m_pBottom->Slider()->setVisible(show);
}

bool CPlayerFrame::IsShowBottom() const
{
    return m_bShowBar && IsShowPlayWndToolsBar();
}

bool CPlayerFrame::IsOutBorder(const QPoint& point) const
{
    return point.x() <= 0 || point.x() >= width() - 1 || point.y() <= 0 || point.y() >= height() - 1;
}

void CPlayerFrame::PlaceBar(int width, int height, int lift)
{
    m_pBottom->setFixedSize(width - 2 * m_nHBorder, m_nBottomHeight);
    m_pBottom->move(mapToGlobal(QPoint(m_nHBorder, height - lift - m_nVBorder - m_nBottomHeight)));
}

void CPlayerFrame::ShowBar()
{
    PlaceBar(width(), height(), 1);
    m_pBottom->show();
    emit SignalShow();
    ShowEvent();
    VideoArea()->activateWindow();
    m_pBottom->setAttribute(Qt::WA_WState_Hidden, false);
}

void CPlayerFrame::HideBar()
{
    m_pBottom->hide();
    emit SignalHide();
    HideEvent();
}

bool CPlayerFrame::event(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::Enter:
        if (IsShowBottom())
            ShowBar();
        break;
    case QEvent::Leave:
    {
        const QPoint at = mapFromGlobal(QCursor::pos());
        const bool inside = at.x() >= 1 && at.x() <= width() - 2 && at.y() >= 1 && at.y() <= height() - 2;
        if (!inside && !m_pBottom->IsMouseEnterExtend())
            HideBar();
        break;
    }
    case QEvent::Hide:
        HideBar();
        break;
    default:
        break;
    }
    return CBasePlayFrame::event(event);
}

bool CPlayerFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pBottom)
    {
        if (event->type() == QEvent::Hide)
        {
            emit SignalHide();
            HideEvent();
        }
        else if (event->type() == QEvent::Leave && IsOutBorder(mapFromGlobal(QCursor::pos())) &&
                 !m_pBottom->IsMouseEnterExtend())
        {
            HideBar();
        }
    }
    return CBasePlayFrame::eventFilter(watched, event);
}

void CPlayerFrame::resizeEvent(QResizeEvent* event)
{
    PlaceBar(event->size().width(), event->size().height(), 0);
    VideoArea()->resize(event->size().width() - 2 * m_nHBorder, event->size().height() - 2 * m_nVBorder);
    CBasePlayFrame::resizeEvent(event);
}
