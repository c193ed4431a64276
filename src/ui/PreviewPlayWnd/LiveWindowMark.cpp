#include "ui/PreviewPlayWnd/LiveWindowMark.h"

#include "module/PreviewEx/PreviewStream.h"
#include "ui/video/VideoSurface.h"
#include "ui/widgets/base/PlainLabel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace
{
constexpr int kMarkHeight = 28;
} // namespace

CLiveWindowMark::CLiveWindowMark(qDizid::CVideoSurface* surface)
    : QObject(surface), m_pSurface(surface), m_pLabel(qDizid::MakePlain(new QLabel(surface->parentWidget()))),
      m_pTimer(new QTimer(this))
{
    m_pLabel->setObjectName(QStringLiteral("m_pStateMark"));
    m_pLabel->setAlignment(Qt::AlignCenter);
    m_pLabel->setStyleSheet(QStringLiteral(
        "QLabel#m_pStateMark{background-color:rgba(0,0,0,160);color:rgb(255,200,0);font-size:12px;}"));
    // The window keeps its own pointer handling: the mark only shows.
    m_pLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pLabel->hide();
    m_pTimer->setInterval(kTickMs);
    connect(m_pTimer, &QTimer::timeout, this, &CLiveWindowMark::OnTick);
    surface->installEventFilter(this);
}

bool CLiveWindowMark::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pSurface && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        Place();
    return QObject::eventFilter(watched, event);
}

void CLiveWindowMark::FollowPreviewState(int state)
{
    switch (state)
    {
    case Dizid::CPreviewStream::PreviewStarted:
        Watch(true);
        break;
    case Dizid::CPreviewStream::PreviewStopped:
        Watch(false);
        break;
    case Dizid::CPreviewStream::StreamFailed:
        SetStreamLost(true);
        break;
    case Dizid::CPreviewStream::StreamConnected:
        SetStreamLost(false);
        break;
    default:
        break;
    }
}

void CLiveWindowMark::Watch(bool on)
{
    if (on == m_bWatching)
        return;
    m_bWatching = on;
    m_bLost = false;
    m_bStill = false;
    m_clock.start();
    m_still.Reset(m_pSurface->PreparedPictures(), 0);
    if (on)
        m_pTimer->start();
    else
        m_pTimer->stop();
    Refresh();
}

void CLiveWindowMark::SetStreamLost(bool lost)
{
    m_bLost = lost && m_bWatching;
    Refresh();
}

void CLiveWindowMark::SetOffline(bool offline)
{
    m_bOffline = offline;
    Refresh();
}

void CLiveWindowMark::SetAccountRefused(bool refused)
{
    m_bRefused = refused;
    Refresh();
}

QString CLiveWindowMark::Text() const
{
    // The window's own texts for these states.
    if (m_bRefused)
        return QCoreApplication::translate("CPreviewPlayWnd",
                                           "The device refused the user name or password; not tried again.");
    if (m_bOffline)
        return QCoreApplication::translate("CPreviewPlayWnd", "DVR device is offline.");
    if (m_bWatching && (m_bLost || m_bStill))
        return QCoreApplication::translate("CPreviewPlayWnd", "Get stream failed, begin reconnect.");
    return QString();
}

void CLiveWindowMark::Place()
{
    const QRect picture = m_pSurface->geometry();
    m_pLabel->setGeometry(picture.left(), picture.top() + (picture.height() - kMarkHeight) / 2,
                          picture.width(), kMarkHeight);
}

void CLiveWindowMark::OnTick()
{
    const bool still = m_still.Update(m_pSurface->PreparedPictures(), m_clock.elapsed());
    const bool changed = still != m_bStill;
    m_bStill = still;
    if (changed)
        Refresh();
    if (m_onStill && (still || changed))
        m_onStill(still);
}

void CLiveWindowMark::Refresh()
{
    const QString text = Text();
    m_pLabel->setText(text);
    if (text.isEmpty())
    {
        m_pLabel->hide();
        return;
    }
    Place();
    m_pLabel->show();
    m_pLabel->raise();
}
