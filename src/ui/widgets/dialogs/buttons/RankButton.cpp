#include "ui/widgets/dialogs/buttons/RankButton.h"

#include "ui/widgets/dialogs/buttons/PushButton.h"

#include <QGridLayout>

namespace
{
const char* const kLitSheet = "border-image: url(:/images/button/button_hover.png);";
const char* const kUnlitSheet = "border-image: url(:/images/button/button.png);";
} // namespace

CRankButton::CRankButton(QWidget* parent) : QFrame(parent), m_pLayout(new QGridLayout(this))
{
    const QString texts[3] = {tr("Low"), tr("Middle"), tr("High")};
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i)
    {
        m_pButtons[i] = new CPushButton(texts[i], this);
        m_pButtons[i]->setFocusPolicy(Qt::ClickFocus);
        m_pButtons[i]->setMaximumHeight(9000);
        m_pLayout->addWidget(m_pButtons[i], 0, i);
    }
    setStyleSheet(QStringLiteral(
        "QFrame{border:transparent;} QPushButton{border-image: url(:/images/button/button.png);}"
        "QPushButton:disabled{border-image: url(:/images/button/button_disable.png); color: rgb(128, 128, "
        "128);}"));
    connect(m_pButtons[0], &QPushButton::clicked, this, &CRankButton::ClickRank1Btn);
    connect(m_pButtons[1], &QPushButton::clicked, this, &CRankButton::ClickRank2Btn);
    connect(m_pButtons[2], &QPushButton::clicked, this, &CRankButton::ClickRank3Btn);
    SetRank(1);
    emit ClickRank(1);
}

bool CRankButton::SetRank(unsigned rank)
{
    if (rank == 0 || rank > 3)
        return false;
    if (rank != m_uiRank)
        emit RankChanged(rank);
    for (unsigned i = 0; i < 3; ++i)
        m_pButtons[i]->setStyleSheet(QString::fromLatin1(i + 1 == rank ? kLitSheet : kUnlitSheet));
    m_uiRank = rank;
    return true;
}

void CRankButton::SetRankText(const QString& low, const QString& middle, const QString& high)
{
    m_pButtons[0]->setText(low);
    m_pButtons[1]->setText(middle);
    m_pButtons[2]->setText(high);
}

void CRankButton::Click(unsigned rank)
{
    SetRank(rank);
    emit ClickRank(rank);
}

void CRankButton::ClickRank1Btn()
{
    Click(1);
}

void CRankButton::ClickRank2Btn()
{
    Click(2);
}

void CRankButton::ClickRank3Btn()
{
    Click(3);
}
