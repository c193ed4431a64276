#include "ui/shell/title/StatusWidget.h"

#include "ui/shell/title/MemoryNotice.h"
#include "ui/shell/title/StatusMoreWidget.h"
#include "ui/shell/title/TitleHooks.h"

#include <QEnterEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
const char* const kLabelStyle =
    "border: none; padding: 0px; border-image: transparent; color: rgb(255, 255, 255);";

QLabel* MakeLabel(QWidget* parent, const QString& text, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setStyleSheet(QLatin1String(kLabelStyle));
    return label;
}

QFont ArialFont(int points, int weight)
{
    QFont font(QStringLiteral("Arial"), points);
    font.setWeight(static_cast<QFont::Weight>(weight * 10));
    font.setItalic(false);
    return font;
}
} // namespace

StatusWidget::StatusWidget(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("StatueWidget"));
    InitUi();
    m_clock = [] { return QDateTime::currentDateTime(); };
    m_readings = [this]
    {
        return Readings{m_sampler.GetCpuUsage(), m_sampler.GetNetUsage(),
                        static_cast<uint64_t>(m_sampler.GetMemUsage())};
    };
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &StatusWidget::ShowStatus);
    m_pTimer->start(kTickMs);
    m_sampler.BeginWatch();
}

// The sampler's worker must end before the sampler is destroyed.
StatusWidget::~StatusWidget()
{
    m_sampler.EndWatch();
}

void StatusWidget::InitUi()
{
    setStyleSheet(QStringLiteral("QFrame#StatueWidget{border-image: url(:/images/Tab/StatusBk.png) 15; "
                                 "border-width: 15; padding: -15; border-style: none;}"));
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(14, 6, 8, 6);
    auto* clock = new QVBoxLayout();
    clock->setContentsMargins(0, 0, 3, 0);
    m_pTimeLabel = MakeLabel(this, QString(), ArialFont(14, 75));
    m_pTimeLabel->setFixedSize(60, 17);
    m_pDateLabel = MakeLabel(this, QString(), ArialFont(11, 60));
    m_pDateLabel->setFixedSize(60, 10);
    clock->addWidget(m_pTimeLabel);
    clock->addWidget(m_pDateLabel);
    grid->addLayout(clock, 0, 0, 2, 1);
    m_pCpuLabel = MakeLabel(this, tr("CPU"), ArialFont(11, 60));
    m_pNetLabel = MakeLabel(this, tr("Network"), ArialFont(11, 60));
    for (QLabel* caption : {m_pCpuLabel, m_pNetLabel})
    {
        caption->setFixedWidth(43);
        caption->setLayoutDirection(Qt::RightToLeft);
    }
    grid->addWidget(m_pCpuLabel, 0, 1);
    grid->addWidget(m_pNetLabel, 1, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 2, 2, 1);
    m_pMoreWidget = new StatusMoreWidget(this);
    m_pMoreWidget->hide();
}

void StatusWidget::StopGetStatus()
{
    m_sampler.EndWatch();
}

void StatusWidget::ShowStatus()
{
    const QDateTime now = m_clock();
    m_pTimeLabel->setText(now.time().toString(QStringLiteral("hh:mm:ss")));
    m_pDateLabel->setText(now.date().toString(QStringLiteral("yyyy-MM-dd")));
    if (now.date() != m_lastDate)
    {
        m_lastDate = now.date();
        emit SignalCurrentDateChange(m_lastDate);
    }
    const Readings readings = m_readings();
    m_iCpuLevel = qDizid::UsageLevel(readings.cpu);
    m_iNetLevel = qDizid::UsageLevel(readings.net);
    Watch(readings.memory);
    repaint();
}

void StatusWidget::Watch(uint64_t memory)
{
    switch (m_watchdog.Check(memory))
    {
    case qDizid::CMemoryWatchdog::EChange::Exceeded:
        emit SignalMemNotEnough();
        qDizid::CTitleHooks::Notice(tr("Not enough system resources: the previews of the largest pictures "
                                       "are stopped, one by one, until memory use is back under the limit."),
                                    this, true);
        StandingNotice()->ShowStopped();
        break;
    case qDizid::CMemoryWatchdog::EChange::StillAbove:
        emit SignalMemNotEnough(); // the next largest picture goes; told once at the crossing
        break;
    case qDizid::CMemoryWatchdog::EChange::BackUnder:
        // Replaces the warning wherever the last notice is still shown.
        qDizid::CTitleHooks::Notice(tr("Memory use is back under the limit."), this, false);
        StandingNotice()->ShowBackUnder();
        break;
    case qDizid::CMemoryWatchdog::EChange::None:
        break;
    }
}

qDizid::CMemoryNotice* StatusWidget::MemoryNotice() const
{
    return m_pMemoryNotice;
}

qDizid::CMemoryNotice* StatusWidget::StandingNotice()
{
    if (!m_pMemoryNotice)
    {
        // Over the main window; the area itself is hidden.
        m_pMemoryNotice = new qDizid::CMemoryNotice(m_pMainWindow ? m_pMainWindow : window());
        connect(m_pMemoryNotice, &qDizid::CMemoryNotice::SignalRestartPreviews, this,
                &StatusWidget::SignalRestartPreviews);
    }
    return m_pMemoryNotice;
}

void StatusWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const QRect cpu = m_pCpuLabel->geometry();
    const QRect net = m_pNetLabel->geometry();
    m_cpuBar = QRect(QPoint(cpu.right() + 2, cpu.top()), QPoint(cpu.right() + 42, cpu.bottom()));
    m_netBar = QRect(QPoint(net.right() + 2, net.top()), QPoint(net.right() + 42, net.bottom()));
}

void StatusWidget::PaintBar(QPainter& painter, const QRect& area, int segmentWidth, int level, bool lit) const
{
    for (int i = lit ? 0 : level; i < (lit ? level : 10); ++i)
        painter.drawRect(QRect(QPoint(area.left() + i * segmentWidth, area.top() + 3),
                               QPoint(area.left() + (i + 1) * segmentWidth - 1, area.bottom() - 3)));
}

void StatusWidget::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const int segment = m_cpuBar.width() / 10;
    painter.setPen(QColor(5, 6, 1));
    painter.setBrush(QColor(248, 8, 9));
    PaintBar(painter, m_cpuBar, segment, m_iCpuLevel, true);
    PaintBar(painter, m_netBar, segment, m_iNetLevel, true);
    painter.setPen(QColor(20, 38, 6));
    painter.setBrush(QColor(134, 183, 66));
    PaintBar(painter, m_cpuBar, segment, m_iCpuLevel, false);
    PaintBar(painter, m_netBar, segment, m_iNetLevel, false);
}

void StatusWidget::OpenPopup()
{
    m_pMoreWidget->InitUser();
    m_pMoreWidget->show();
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    const int right = topLeft.x() + width() - 1;
    const int bottom = topLeft.y() + height() - 1;
    m_pMoreWidget->move(right - m_pMoreWidget->width(), bottom);
}

void StatusWidget::enterEvent(QEnterEvent* event)
{
    QFrame::enterEvent(event);
    if (m_pMoreWidget->isVisible())
        return;
    if (m_pMainWindow && m_pMainWindow->isMinimized())
        return;
    OpenPopup();
}

void StatusWidget::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    if (m_pMoreWidget->isVisible())
        m_pMoreWidget->close();
}

void StatusWidget::OnBtnDetailClick()
{
    if (m_pMoreWidget->isVisible())
        m_pMoreWidget->close();
    else
        OpenPopup();
}
