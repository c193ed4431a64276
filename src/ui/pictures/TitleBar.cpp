#include "ui/pictures/TitleBar.h"

#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include <QHBoxLayout>
#include <QLabel>

CTitleBar::CTitleBar(int, QString title, unsigned int groupId, QWidget* parent)
    : QFrame(parent), m_uGroupId(groupId)
{
    setObjectName(QStringLiteral("CTitleBar"));
    setStyleSheet(QStringLiteral("QFrame#CTitleBar{background-color: rgb(193, 193, 193);}"));
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(3);
    m_pLayout->setContentsMargins(6, 0, 6, 0);
    m_pExInfo = new CPushButton(this);
    m_pExInfo->setObjectName(QStringLiteral("m_pExInfoButton"));
    m_pExInfo->setFixedSize(24, 24);
    m_pExInfo->setStyleSheet(
        QStringLiteral("CPushButton#m_pExInfoButton{border-image:url(:/images/Import/Status.png);}"));
    connect(m_pExInfo, &CPushButton::SignalMouseEnter, this, &CTitleBar::SignalShowExInfo);
    m_pLayout->addWidget(m_pExInfo);
    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName(QStringLiteral("label"));
    m_pTitle->setTextFormat(Qt::PlainText); // names come from devices and users
    m_pLayout->addWidget(m_pTitle);
    SetTitleName(title);
    m_pLayout->addItem(new QSpacerItem(6, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pExpand = new CPushButton(this);
    m_pExpand->setFixedSize(22, 22);
    m_pLayout->addWidget(m_pExpand);
    UpdateExpandBtn(true);
    connect(m_pExpand, &QPushButton::clicked, this, &CTitleBar::SignalExpandBtnClicked);
}

void CTitleBar::SetLsh(unsigned int groupId)
{
    if (groupId != m_uGroupId)
        m_strTips.clear(); // a reused bar never shows another group's information
    m_uGroupId = groupId;
}

void CTitleBar::SetTitleName(const QString& name)
{
    m_pTitle->setText(name);
    m_pTitle->setToolTip(name);
}

QString CTitleBar::TitleName() const
{
    return m_pTitle->text();
}

void CTitleBar::AddButton(int role, QString text, QString tip, QIcon icon)
{
    auto* button = new CPushButton(this);
    button->setFixedSize(32, 24);
    if (!icon.isNull())
        button->setIcon(icon);
    if (!text.isEmpty())
        button->setText(text);
    if (!tip.isEmpty())
        button->setToolTip(tip);
    m_pLayout->insertWidget(m_pLayout->indexOf(m_pExpand), button);
    m_buttons.insert(role, button);
    connect(button, &QPushButton::clicked, this, &CTitleBar::OnBtnClicked);
}

void CTitleBar::SetButtonEnabled(int role, bool enabled)
{
    CPushButton* button = m_buttons.value(role);
    if (button == nullptr)
        return;
    button->setEnabled(enabled);
    if (m_bHideDisabled)
        button->setVisible(enabled);
}

void CTitleBar::UpdateExpandBtn(bool expanded)
{
    m_pExpand->setIcon(QIcon(expanded ? QStringLiteral(":/images/public/TreeView/TreeArrowUp.png")
                                      : QStringLiteral(":/images/public/TreeView/TreeArrowDown.png")));
    m_pExpand->setToolTip(expanded ? tr("Shrink") : tr("Expand"));
}

void CTitleBar::OnUpdateExinfoBtnTips(uint uLsh, QString strTips)
{
    if (uLsh != m_uGroupId || !m_pExInfo)
        return;
    m_strTips = strTips;
    CToolTip::ShowTextUpdatabel(mapToGlobal(QPoint(5, 10)), strTips, nullptr);
}

void CTitleBar::OnBtnClicked()
{
    int role = 0;
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
    {
        if (it.value() == sender())
            role = it.key();
    }
    emit SignalBtnClicked(role, m_uGroupId);
}

void CTitleBar::mouseDoubleClickEvent(QMouseEvent*)
{
    emit SignalDbClicked(m_uGroupId);
}

void CTitleBar::enterEvent(QEnterEvent* event)
{
    emit SignalEnter();
    QFrame::enterEvent(event);
}

void CTitleBar::leaveEvent(QEvent* event)
{
    emit SignalLeave();
    QFrame::leaveEvent(event);
}
