#include "ui/shell/title/MemoryNotice.h"

#include "ui/widgets/base/Helper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qDizid
{

namespace
{
constexpr int kWidth = 280;
// Room left under it for the passing notices of the same corner.
constexpr int kPassingNoticeHeight = 150;
} // namespace

CMemoryNotice::CMemoryNotice(QWidget* parent) : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("MemoryNotice"));
    setStyleSheet(QStringLiteral("QFrame#MemoryNotice{background-color: rgb(33, 33, 33); border: 1px solid "
                                 "rgb(0, 0, 0);} QLabel{color: rgb(255, 255, 255); border: none;}"));
    setFixedWidth(kWidth);
    m_pText = new QLabel(this);
    m_pText->setTextFormat(Qt::PlainText);
    m_pText->setWordWrap(true);
    m_pRestart = new QPushButton(tr("Start Again"), this);
    m_pClose = new QPushButton(tr("Close"), this);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(m_pRestart);
    buttons->addWidget(m_pClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_pText);
    layout->addLayout(buttons);
    connect(m_pClose, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_pRestart, &QPushButton::clicked, this,
            [this]
            {
                hide();
                emit SignalRestartPreviews();
            });
}

void CMemoryNotice::ShowStopped()
{
    ShowText(tr("Not enough system resources: the previews of the largest pictures are stopped, one by one, "
                "until memory use is back under the limit.") +
                 QLatin1Char('\n') +
                 tr("Once memory use is back under the limit, Start Again here plays them again."),
             false);
}

void CMemoryNotice::ShowBackUnder()
{
    ShowText(tr("Memory use is back under the limit.") + QLatin1Char('\n') +
                 tr("Start Again plays the previews that were stopped."),
             true);
}

QString CMemoryNotice::Text() const
{
    return m_pText->text();
}

void CMemoryNotice::ShowText(const QString& text, bool restartable)
{
    m_pText->setText(text);
    m_pRestart->setEnabled(restartable);
    // As high as the wrapped text needs at the notice's own width (a size hint measures the label
    // on one line, and so gives a wrapping text too few lines).
    layout()->activate();
    resize(kWidth, qMax(minimumSizeHint().height(), heightForWidth(kWidth)));
    const QRect area = AvailableGeometry(ScreenNumber(parentWidget() ? parentWidget() : this));
    move(area.right() - width(), area.bottom() - kPassingNoticeHeight - height());
    show();
    raise();
}

} // namespace qDizid
