#include "PlayWndBottom.h"

#include "PlayToolBarMgr.h"
#include "ui/widgets/base/Helper.h"
#include "ui_PlayWndBottom.h"

#include <QAbstractButton>
#include <QCursor>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

namespace
{
constexpr int s_nReserved = 18; // room kept for the extension button and the edges
constexpr int s_nRowMargin = 9;
constexpr int s_nOneRowHeight = 31;
constexpr int s_nTwoRowsHeight = 57;

int CountUpToLast(const std::array<QWidget*, CPlayWndBottom::s_nMaxGroupButtons>& group)
{
    int count = 0;
    for (int i = 0; i < CPlayWndBottom::s_nMaxGroupButtons; ++i)
        if (group[i])
            count = i + 1;
    return count;
}

template <typename T>
QList<QWidget*> Widgets(const QList<T*>& list)
{
    QList<QWidget*> widgets;
    for (T* item : list)
        widgets << item;
    return widgets;
}
} // namespace

CPlayWndBottom::CPlayWndBottom(QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags), m_pUi(std::make_unique<DizidUiForMac::Ui_CUiPlayerWndBottom>())
{
    m_pUi->setupUi(this);
    m_pUi->m_pSliderPlay->hide();
    m_pUi->m_pBtnExtend->hide();
    m_pPopup = new QFrame(this, Qt::Tool | Qt::FramelessWindowHint);
    m_pPopup->setMouseTracking(true);
    m_pUi->verticalLayout->removeWidget(m_pUi->m_pFrameExtend);
    m_pUi->m_pFrameExtend->setParent(m_pPopup);
    m_pUi->m_pFrameExtend->move(0, 0);
    m_pPopup->installEventFilter(this);
    connect(m_pUi->m_pBtnExtend, &QToolButton::clicked, this, &CPlayWndBottom::ShowExtendWnd);
    CPlayToolBarMgr::s_instance.AddPlayToolBar(this);
}

CPlayWndBottom::~CPlayWndBottom()
{
    CPlayToolBarMgr::s_instance.RemovePlayToolBar(this);
}

CVideoSlider* CPlayWndBottom::Slider() const
{
    return m_pUi->m_pSliderPlay;
}

QToolButton* CPlayWndBottom::ExtendButton() const
{
    return m_pUi->m_pBtnExtend;
}

bool CPlayWndBottom::IsInMainRow(const QWidget* widget) const
{
    return m_pUi->hlayoutToolBtns->indexOf(const_cast<QWidget*>(widget)) >= 0;
}

void CPlayWndBottom::AddButtons(const QList<QAbstractButton*>& left, const QList<QAbstractButton*>& right)
{
    TakeGroups(Widgets(left), Widgets(right));
}

void CPlayWndBottom::AddButtons(const QList<QAbstractButton*>& left, const QList<QWidget*>& right)
{
    TakeGroups(Widgets(left), right);
}

void CPlayWndBottom::TakeGroups(const QList<QWidget*>& left, const QList<QWidget*>& right)
{
    for (QWidget* held : m_left)
        if (held)
            held->hide();
    for (QWidget* held : m_right)
        if (held)
            held->hide();
    DetachAll();
    m_left.fill(nullptr);
    m_right.fill(nullptr);
    for (int i = 0; i < left.size() && i < s_nMaxGroupButtons; ++i)
        m_left[i] = left[i];
    for (int i = 0; i < right.size() && i < s_nMaxGroupButtons; ++i)
        m_right[i] = right[i];
    // The buttons belong to the bar from now on: one its window made stays there, at the
    // window's corner over the title, until the bar is first laid out.
    for (QWidget* held : m_left)
        if (held)
            Hold(held);
    for (QWidget* held : m_right)
        if (held)
            Hold(held);
}

void CPlayWndBottom::Hold(QWidget* button)
{
    if (button->parentWidget() == nullptr || !isAncestorOf(button))
        button->setParent(this);
    button->show();
}

void CPlayWndBottom::DetachAll()
{
    for (QHBoxLayout* row : {m_pUi->hlayoutToolBtns, m_pUi->hlayoutExtendTop, m_pUi->hlayoutExtendBottom})
    {
        for (QWidget* held : m_left)
            if (held)
                row->removeWidget(held);
        for (QWidget* held : m_right)
            if (held)
                row->removeWidget(held);
    }
}

int CPlayWndBottom::GetTurningIndex()
{
    QHBoxLayout* row = m_pUi->hlayoutToolBtns;
    const int space = width() - s_nReserved;
    const int extend = m_pUi->m_pBtnExtend->minimumWidth();
    int used = 0;
    auto overflow = [&](int index, bool leftGroup)
    {
        if (leftGroup)
            row->addItem(m_pUi->horizontalSpacer);
        row->addWidget(m_pUi->m_pBtnExtend);
        m_pUi->m_pBtnExtend->show();
        const bool noRoom = leftGroup ? used + extend > space : used + extend + 1 > space;
        return index > 0 && noRoom ? index - 1 : index;
    };
    const int leftCount = CountUpToLast(m_left);
    for (int i = 0; i < leftCount; ++i)
    {
        QWidget* button = m_left[i];
        if (!button)
            continue;
        const int w = button->minimumWidth();
        if (!(used + w + 1 < space))
            return overflow(i, true);
        row->addWidget(button);
        used += w + 1;
    }
    row->addItem(m_pUi->horizontalSpacer);
    const int rightCount = CountUpToLast(m_right);
    for (int i = 0; i < rightCount; ++i)
    {
        QWidget* button = m_right[i];
        if (!button)
            continue;
        const int w = button->minimumWidth();
        if (!(used + w + 1 <= space))
            return 100 + overflow(i, false);
        row->addWidget(button);
        used += w + 1;
    }
    row->addWidget(m_pUi->m_pBtnExtend);
    return -1;
}

int CPlayWndBottom::MoveToRow(QHBoxLayout* row, const std::array<QWidget*, s_nMaxGroupButtons>& group,
                              int from)
{
    int rowWidth = s_nReserved;
    for (int i = from; i < CountUpToLast(group); ++i)
    {
        QWidget* button = group[i];
        if (!button)
            continue;
        m_pUi->hlayoutToolBtns->removeWidget(button);
        row->insertWidget(row->count() - 1, button); // before the row's trailing spacer
        rowWidth += button->minimumWidth() + 1;
    }
    return rowWidth;
}

void CPlayWndBottom::LayoutAll()
{
    m_pUi->m_pBtnExtend->hide();
    m_pUi->m_pFrameExtendTop->setMaximumWidth(100000);
    setMinimumHeight(28);
    DetachAll();
    // The row is rebuilt in order; the spacer and the extension button go back in.
    m_pUi->hlayoutToolBtns->removeWidget(m_pUi->m_pBtnExtend);
    m_pUi->hlayoutToolBtns->removeItem(m_pUi->horizontalSpacer);
    const int turning = GetTurningIndex();
    if (turning == -1)
        return;
    int bottomWidth = s_nReserved;
    int firstRight = turning - 100;
    if (turning >= 100)
    {
        m_pUi->m_pFrameExtendBottom->hide();
    }
    else
    {
        m_pUi->m_pFrameExtendBottom->show();
        bottomWidth = MoveToRow(m_pUi->hlayoutExtendBottom, m_left, turning);
        firstRight = 0;
    }
    const int topWidth = MoveToRow(m_pUi->hlayoutExtendTop, m_right, firstRight);
    m_nPopupWidth = std::max(topWidth, bottomWidth);
    m_pUi->hlayoutExtendTop->setContentsMargins(s_nRowMargin, 1, s_nRowMargin, 1);
    m_pUi->hlayoutExtendBottom->setContentsMargins(s_nRowMargin, 1, s_nRowMargin, 1);
    const bool twoRows = turning < 100 && bottomWidth >= 19;
    m_pUi->m_pFrameExtend->resize(m_nPopupWidth, twoRows ? s_nTwoRowsHeight : s_nOneRowHeight);
    m_pPopup->resize(m_pUi->m_pFrameExtend->size());
}

bool CPlayWndBottom::IsMouseEnterExtend() const
{
    return m_pPopup->isActiveWindow() && m_pPopup->rect().contains(m_pPopup->mapFromGlobal(QCursor::pos()));
}

void CPlayWndBottom::ShowExtendWnd()
{
    m_pPopup->setFocus();
    const QRect button = m_pUi->m_pBtnExtend->geometry();
    const QPoint wanted = mapToGlobal(QPoint(button.right() - m_nPopupWidth, button.bottom()));
    QPoint corner = qDizid::GetAvailablePoint(wanted);
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    if (corner.x() + m_pPopup->width() > area.right())
        corner.setX(area.right() - m_pPopup->width());
    if (corner.y() + m_pPopup->height() > area.bottom())
        corner.setY(area.bottom() - m_pPopup->height());
    if (corner != wanted)
        corner.setY(corner.y() - height());
    m_pPopup->move(corner);
    m_pPopup->show();
}

bool CPlayWndBottom::FilterPopupEvent(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::Enter:
        m_bMouseInPopup = true;
        return false;
    case QEvent::Leave:
        m_bMouseInPopup = false;
        m_pPopup->hide();
        if (!rect().contains(mapFromGlobal(QCursor::pos())))
            hide();
        return false;
    case QEvent::FocusOut:
        m_pPopup->hide();
        return true;
    default:
        return false;
    }
}

bool CPlayWndBottom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pPopup && FilterPopupEvent(event))
        return true;
    return QFrame::eventFilter(watched, event);
}

void CPlayWndBottom::showEvent(QShowEvent* event)
{
    CPlayToolBarMgr::s_instance.ShowToolBar(this);
    QFrame::showEvent(event);
}

void CPlayWndBottom::hideEvent(QHideEvent* event)
{
    m_pPopup->hide();
    QFrame::hideEvent(event);
}

void CPlayWndBottom::resizeEvent(QResizeEvent* event)
{
    if (event->size().width() != event->oldSize().width())
        LayoutAll();
    QFrame::resizeEvent(event);
}
