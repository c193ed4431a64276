#include "ui/pictures/PageInfo.h"

#include "ui/widgets/dialogs/buttons/PushButton.h"

#include <QHBoxLayout>
#include <QSpacerItem>

namespace
{
const char* const s_prevNext =
    "QPushButton{border-image:url(:/images/button/button.png); color: rgb(121, 121, 121);}"
    "QPushButton:hover{border-image:url(:/images/button/button_hover.png); color: rgb(0, "
    "0, 0); }"
    "QPushButton:disabled{border-image: url(:/images/button/button_disable.png); color: rgb(128, 128, 128);}";
const char* const s_page =
    "QPushButton{border-image:url(:/images/button/button.png); border: none; color: rgb(121, "
    "121, 121);}"
    "QPushButton:hover{border-image:url(:/images/button/button_hover.png); color: rgb(0, 0, "
    "0); }"
    "QPushButton:disabled{border-image: url(:/images/button/button_disable.png); color: rgb(128, 128, 128);}";
const char* const s_current =
    "QPushButton{border-image:url(:/images/button/button_hover.png); color: rgb(0, 0, 0); }"
    "QPushButton:disabled{border-image: url(:/images/button/button_disable.png); color: rgb(128, 128, 128);}";
} // namespace

CPageInfo::CPageInfo(QWidget* parent) : QFrame(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pPrevious = new CPushButton(this);
    m_pPrevious->setFixedHeight(20);
    m_pPrevious->setText(tr("Previous"));
    m_pPrevious->setStyleSheet(QString::fromLatin1(s_prevNext));
    row->addWidget(m_pPrevious);
    for (CPushButton*& button : m_buttons)
    {
        button = new CPushButton(this);
        button->setFixedSize(20, 20);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, &CPageInfo::ClickPage);
    }
    m_pNext = new CPushButton(this);
    m_pNext->setFixedHeight(20);
    m_pNext->setText(tr("Next"));
    m_pNext->setStyleSheet(QString::fromLatin1(s_prevNext));
    row->addWidget(m_pNext);
    connect(m_pPrevious, &QPushButton::clicked, this, &CPageInfo::ClickedPrior);
    connect(m_pNext, &QPushButton::clicked, this, &CPageInfo::ClickedNext);
    resize(215, 31);
    HideAllPage();
}

void CPageInfo::HideAllPage()
{
    for (CPushButton* button : m_buttons)
        button->hide();
    m_pPrevious->hide();
    m_pNext->hide();
}

int CPageInfo::ShowSelectedPage(unsigned int page)
{
    if (page == 0 || page > m_uPageCount)
        return -1;
    for (CPushButton* button : m_buttons)
        button->hide();
    const unsigned int block = (page - 1) / 10;
    m_pNext->setVisible(block < (m_uPageCount - 1) / 10);
    m_pPrevious->setVisible(page > 10);
    for (unsigned int i = 0; i < 10 && 10 * block + 1 + i <= m_uPageCount; ++i)
    {
        m_buttons[i]->setText(QString::asprintf("%u", 10 * block + 1 + i));
        m_buttons[i]->setStyleSheet(QString::fromLatin1(s_page));
        m_buttons[i]->show();
    }
    m_nHighlighted = static_cast<int>((page - 1) % 10);
    m_buttons[m_nHighlighted]->setStyleSheet(QString::fromLatin1(s_current));
    m_uCurrentPage = page;
    emit SignalShowPage(page);
    return 0;
}

void CPageInfo::ClickPage()
{
    for (int i = 0; i < 10; ++i)
    {
        if (sender() != m_buttons[i])
            continue;
        if (i == m_nHighlighted)
            return;
        m_buttons[m_nHighlighted]->setStyleSheet(QString::fromLatin1(s_page));
        m_buttons[i]->setStyleSheet(QString::fromLatin1(s_current));
        m_nHighlighted = i;
        m_uCurrentPage = m_buttons[i]->text().toUInt();
        emit SignalShowPage(m_uCurrentPage);
        return;
    }
}

void CPageInfo::ClickedNext()
{
    ShowSelectedPage(m_uCurrentPage - (m_uCurrentPage - 1) % 10 + 10);
}

void CPageInfo::ClickedPrior()
{
    if (m_uCurrentPage <= 10)
        return; // the first block has no block before it
    ShowSelectedPage(m_uCurrentPage - (m_uCurrentPage - 1) % 10 - 10);
}
