#include "ui/widgets/dialogs/tooltip/ToolLabel.h"

#include "platform/DOD/HandOff.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleOption>
#include <QStylePainter>
#include <QTextDocument>
#include <QTimerEvent>

CToolLabel* CToolLabel::s_pInstance = nullptr;

CToolLabel::CToolLabel(const QString& text, QWidget* parent)
    : QLabel(parent, Qt::ToolTip | Qt::BypassGraphicsProxyWidget)
{
    delete s_pInstance;
    s_pInstance = this;
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(CToolTip::palette());
    setFont(CToolTip::font());
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setFrameStyle(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft);
    setIndent(1);
    qApp->installEventFilter(this);
    setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
    setMouseTracking(true);
    reuseTip(text);
}

CToolLabel::~CToolLabel()
{
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

int CToolLabel::ExpireMilliseconds(const QString& text)
{
    return 8000 + 40 * qMax(0, int(text.size()) - 100);
}

void CToolLabel::reuseTip(const QString& text)
{
    // Tips carry names and messages from devices and users: shown as they are, never as markup.
    setTextFormat(Qt::PlainText);
    setText(text);
    const QFontMetrics metrics(font());
    const int extraHeight = (metrics.descent() == 2 && metrics.ascent() >= 11) ? 1 : 0;
    resize(sizeHint() + QSize(1, extraHeight));
    restartExpireTimer();
}

void CToolLabel::restartExpireTimer()
{
    m_expireTimer.start(ExpireMilliseconds(text()), Qt::PreciseTimer, this);
    m_hideTimer.stop();
}

void CToolLabel::setTipRect(QWidget* widget, const QRect& rect)
{
    if (!m_rect.isNull() && widget == nullptr)
    {
        qWarning("CToolTip::setTipRect: Cannot pass null widget if rect is set");
        return;
    }
    m_pWidget = widget;
    m_rect = rect;
}

QRect CToolLabel::getTipScreen(const QPoint& pos, QWidget* widget)
{
    QScreen* screen = QGuiApplication::screenAt(pos);
    if (screen == nullptr && widget != nullptr)
        screen = widget->screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

void CToolLabel::placeTip(const QPoint& pos, QWidget* widget)
{
    const QRect area = getTipScreen(pos, widget);
    QPoint p = pos + QPoint(2, 16);
    if (p.x() + width() > area.x() + area.width())
        p.rx() -= 4 + width();
    if (p.y() + height() > area.y() + area.height())
        p.ry() -= 24 + height();
    if (p.y() < area.y())
        p.setY(area.y());
    if (p.x() + width() > area.x() + area.width())
        p.setX(area.x() + area.width() - width());
    if (p.x() < area.x())
        p.setX(area.x());
    if (p.y() + height() > area.y() + area.height())
        p.setY(area.y() + area.height() - height());
    move(p);
}

bool CToolLabel::tipChanged(const QPoint& pos, const QString& text, QObject* object) const
{
    if (text != this->text() || object != m_pWidget.data())
        return true;
    if (m_rect.isNull())
        return false;
    return !m_rect.contains(pos);
}

void CToolLabel::hideTip()
{
    if (!m_hideTimer.isActive())
        m_hideTimer.start(HideDelayMilliseconds(), Qt::PreciseTimer, this);
}

void CToolLabel::hideTipImmediately()
{
    close();
    deleteLater();
}

bool CToolLabel::eventFilter(QObject* watched, QEvent* event)
{
    // An application-wide filter reads events posted from other threads before their receiver
    // does: what the poster made is seen from here on (marked for the thread sanitizer build).
    Dizid::HandOff::Take(event);
    switch (event->type())
    {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        if (watched != this)
            hideTipImmediately();
        break;
    case QEvent::Leave:
        hideTip();
        break;
    default:
        break;
    }
    return false;
}

void CToolLabel::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_hideTimer.timerId() && event->timerId() != m_expireTimer.timerId())
    {
        QLabel::timerEvent(event);
        return;
    }
    m_hideTimer.stop();
    m_expireTimer.stop();
    hideTipImmediately();
}

void CToolLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_rect.isNull() && m_pWidget)
    {
        const QPoint inWidget = m_pWidget->mapFromGlobal(event->globalPosition().toPoint());
        if (!m_rect.contains(inWidget))
            hideTip();
    }
    QLabel::mouseMoveEvent(event);
}

void CToolLabel::paintEvent(QPaintEvent* event)
{
    QStylePainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
    painter.end();
    QLabel::paintEvent(event);
}

void CToolLabel::resizeEvent(QResizeEvent* event)
{
    QStyleHintReturnMask mask;
    QStyleOption option;
    option.initFrom(this);
    if (style()->styleHint(QStyle::SH_ToolTip_Mask, &option, this, &mask))
        setMask(mask.region);
    QLabel::resizeEvent(event);
}
