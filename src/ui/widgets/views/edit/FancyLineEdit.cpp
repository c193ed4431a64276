#include "ui/widgets/views/edit/FancyLineEdit.h"

#include <QCursor>
#include <QMenu>
#include <QStyle>

#include "ui/widgets/dialogs/buttons/IconButton.h"
#include "ui/widgets/views/edit/FancyLineEditPrivate.h"

CFancyLineEdit::CFancyLineEdit(QWidget* parent) : QLineEdit(parent), d(new CFancyLineEditPrivate(this))
{
    ensurePolished();
    UpdateMargins();
    connect(this, &QLineEdit::textChanged, this, &CFancyLineEdit::OnCheckButtons);
    for (int side = 0; side < 2; ++side)
        connect(d->m_pButtons[side], &QAbstractButton::clicked, this, [this, side] { OnIconClicked(side); });
}

CFancyLineEdit::~CFancyLineEdit() = default;

CFancyLineEdit::Side CFancyLineEdit::LeftEndSide() const
{
    return layoutDirection() == Qt::RightToLeft ? Right : Left;
}

int CFancyLineEdit::MarginFor(Side side) const
{
    if (!d->m_bEnabled[side])
        return 0;
    const int margin = d->m_pButtons[side]->GetPixmap().width() + 8;
    // That style draws a wider frame; narrower margins would put the text under the button.
    if (style()->inherits("OxygenStyle") && margin <= 23)
        return 24;
    return margin;
}

void CFancyLineEdit::UpdateMargins()
{
    const Side leftEnd = LeftEndSide();
    const Side rightEnd = leftEnd == Left ? Right : Left;
    const int left = MarginFor(leftEnd);
    const int right = text().isEmpty() ? 0 : MarginFor(rightEnd);
    setTextMargins(left, 0, right, 0);
    UpdateButtonPositions();
}

void CFancyLineEdit::UpdateButtonPositions()
{
    const QMargins margins = textMargins();
    const Side leftEnd = LeftEndSide();
    const Side rightEnd = leftEnd == Left ? Right : Left;
    d->m_pButtons[rightEnd]->setGeometry(width() - (margins.right() + 4), 0, margins.right() + 4, height());
    d->m_pButtons[leftEnd]->setGeometry(0, 0, margins.left() + 4, height());
}

void CFancyLineEdit::resizeEvent(QResizeEvent* /*event*/)
{
    UpdateButtonPositions();
}

void CFancyLineEdit::SetButtonVisible(Side side, bool visible)
{
    d->m_pButtons[side]->setVisible(visible);
    d->m_bEnabled[side] = visible;
    UpdateMargins();
}

bool CFancyLineEdit::IsButtonVisible(Side side) const
{
    return d->m_bEnabled[side];
}

void CFancyLineEdit::SetButtonPixmap(Side side, const QPixmap& pixmap)
{
    d->m_pButtons[side]->SetPixmap(pixmap);
    d->m_pixmaps[side] = pixmap;
    UpdateMargins();
    update();
}

QPixmap CFancyLineEdit::ButtonPixmap(Side side) const
{
    return d->m_pixmaps[side];
}

void CFancyLineEdit::SetButtonMenu(Side side, QMenu* menu)
{
    d->m_pMenus[side] = menu;
    d->m_pButtons[side]->SetIconOpacity(1.0f);
}

QMenu* CFancyLineEdit::ButtonMenu(Side side) const
{
    return d->m_pMenus[side];
}

void CFancyLineEdit::SetMenuTabFocusTrigger(Side side, bool on)
{
    if (d->m_bMenuTabFocusTrigger[side] == on)
        return;
    d->m_bMenuTabFocusTrigger[side] = on;
    d->m_pButtons[side]->setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

bool CFancyLineEdit::HasMenuTabFocusTrigger(Side side) const
{
    return d->m_bMenuTabFocusTrigger[side];
}

void CFancyLineEdit::SetAutoHideButton(Side side, bool on)
{
    d->m_pButtons[side]->SetAutoHide(on);
    d->m_pButtons[side]->SetIconOpacity(!on || !text().isEmpty() ? 1.0f : 0.0f);
}

bool CFancyLineEdit::HasAutoHideButton(Side side) const
{
    return d->m_pButtons[side]->IsAutoHide();
}

void CFancyLineEdit::SetButtonToolTip(Side /*side*/, const QString& tip)
{
    m_strButtonToolTip = tip;
}

void CFancyLineEdit::SetButtonFocusPolicy(Side side, Qt::FocusPolicy policy)
{
    d->m_pButtons[side]->setFocusPolicy(policy);
}

void CFancyLineEdit::OnCheckButtons(const QString& text)
{
    if (m_strOldText.isEmpty() || text.isEmpty())
    {
        const bool show = !text.isEmpty();
        for (CIconButton* button : d->m_pButtons)
        {
            if (!button->IsAutoHide())
                continue;
            button->AnimateShow(show);
            button->setToolTip(show ? m_strButtonToolTip : QString());
        }
    }
    m_strOldText = text;
    UpdateMargins();
}

void CFancyLineEdit::OnIconClicked(int side)
{
    if (QMenu* menu = d->m_pMenus[side])
    {
        menu->exec(QCursor::pos());
        return;
    }
    emit SignalButtonClicked(Side(side));
    if (side == Right)
        emit SignalRightButtonClicked();
    else
        emit SignalLeftButtonClicked();
}
