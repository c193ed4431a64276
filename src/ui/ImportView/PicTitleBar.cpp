#include "ui/ImportView/PicTitleBar.h"

#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

CPicTitleBar::CPicTitleBar(unsigned groupId, const QString& title, int height, QWidget* parent)
    : QFrame(parent), m_uGroupId(groupId), m_pFold(new QToolButton(this)), m_pTitle(new QLabel(this)),
      m_pStatus(new QToolButton(this))
{
    setObjectName("PicTitleBar");
    setFixedHeight(height);
    setStyleSheet(
        "#PicTitleBar{background-color: rgb(214, 222, 232); border: 1px solid rgb(176, 186, 198);}");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(2);
    m_pFold->setArrowType(Qt::DownArrow);
    m_pFold->setAutoRaise(true);
    m_pTitle->setTextFormat(Qt::PlainText);
    m_pTitle->setText(title);
    QFont bold = m_pTitle->font();
    bold.setBold(true);
    m_pTitle->setFont(bold);
    m_pStatus->setIcon(QIcon(":/images/Import/Status.png"));
    m_pStatus->setAutoRaise(true);
    m_pStatus->installEventFilter(this);
    layout->addWidget(m_pFold);
    layout->addWidget(m_pTitle, 1);
    layout->addWidget(m_pStatus);
    connect(m_pFold, &QToolButton::clicked, this, [this] { emit SignalFoldClicked(m_uGroupId); });
}

void CPicTitleBar::SetTitle(const QString& title)
{
    m_pTitle->setText(title);
}

QString CPicTitleBar::Title() const
{
    return m_pTitle->text();
}

void CPicTitleBar::AddButtons(const QList<tagImportTitleBtnInfo>& buttons)
{
    for (const tagImportTitleBtnInfo& info : buttons)
    {
        auto* button = new QToolButton(this);
        button->setFixedSize(32, 24);
        button->setIcon(info.icon);
        button->setText(info.caption);
        button->setToolTip(info.toolTip);
        button->setAutoRaise(true);
        const int id = int(info.id);
        connect(button, &QToolButton::clicked, this,
                [this, id] { emit SignalButtonClicked(id, m_uGroupId); });
        layout()->addWidget(button);
        m_buttons.insert(id, button);
    }
}

void CPicTitleBar::ShowButton(int buttonId, bool show)
{
    if (QToolButton* button = m_buttons.value(buttonId))
        button->setVisible(show);
}

bool CPicTitleBar::IsButtonShown(int buttonId) const
{
    QToolButton* button = m_buttons.value(buttonId);
    return button != nullptr && !button->isHidden();
}

void CPicTitleBar::SetFolded(bool folded)
{
    m_pFold->setArrowType(folded ? Qt::RightArrow : Qt::DownArrow);
}

void CPicTitleBar::SetExInfoTips(const QString& text)
{
    m_strTips = text;
    m_pStatus->setToolTip(text);
    if (isVisible())
        CToolTip::showText(mapToGlobal(QPoint(5, 10)), text, this);
}

bool CPicTitleBar::eventFilter(QObject* object, QEvent* event)
{
    if (object == m_pStatus && event->type() == QEvent::Enter)
        emit SignalStatusEntered(m_uGroupId, mapToGlobal(QPoint(0, 0)), true);
    return QFrame::eventFilter(object, event);
}
