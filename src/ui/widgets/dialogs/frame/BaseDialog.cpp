#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include "ui/widgets/base/Helper.h"

#include "ui_BaseDialog.h"

#include <QCursor>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

#include <algorithm>

namespace
{
// Presses at or above this row (dialog coordinates) start moving the window.
const int kDragZoneBottom = 32;
} // namespace

CBaseDialog::CBaseDialog(QWidget* parent, bool bottomVisible, bool showConfirm, bool showCancel,
                         bool showLeft, bool keepTexts)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_pFrameUi(std::make_unique<DizidUiForMac::Ui_CBaseDialogClass>())
{
    m_pFrameUi->setupUi(this);
    m_pFrameUi->m_pCloseBtn->hide();
    m_pFrameUi->m_pConfirmBtn->setVisible(showConfirm);
    m_pFrameUi->m_pCancelBtn->setVisible(showCancel);
    m_pFrameUi->m_pLeftBtn->setVisible(showLeft);
    SetBottomVisible(bottomVisible);
    if (!keepTexts)
    {
        m_pFrameUi->m_pConfirmBtn->setText(tr("Yes"));
        m_pFrameUi->m_pCancelBtn->setText(tr("No"));
    }
    connect(m_pFrameUi->m_pLeftBtn, &QPushButton::clicked, this, &CBaseDialog::SignalLeftBtnClicked);
    connect(m_pFrameUi->m_pConfirmBtn, &QPushButton::clicked, this, &CBaseDialog::OnConfirmBtnClicked);
    connect(m_pFrameUi->m_pCloseBtn, &QPushButton::clicked, this, &CBaseDialog::OnCloseBtnClicked);
    connect(m_pFrameUi->m_pCancelBtn, &QPushButton::clicked, this, &CBaseDialog::OnCancleBtnClicked);
    m_pFrameUi->m_pCifBtn->hide();
    m_pFrameUi->m_p4CifBtn->hide();
    m_pFrameUi->m_pTitleWidget->SetTextMargins(0, 0, 22, 0);
}

CBaseDialog::~CBaseDialog() = default;

void CBaseDialog::setVisible(bool visible)
{
    // A frameless window asks the window manager for no place of its own, and managers put such
    // windows where they like (a screen corner): it is given one, as a framed dialog would get.
    if (visible && !isVisible() && !testAttribute(Qt::WA_Moved))
        PlaceOverParent();
    QDialog::setVisible(visible);
}

void CBaseDialog::PlaceOverParent()
{
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    const QWidget* origin = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const bool overOrigin = origin != nullptr && origin->isVisible();
    const QRect area = qDizid::AvailableGeometry(overOrigin ? qDizid::ScreenNumber(origin)
                                                            : qDizid::ScreenNumber(QCursor::pos()));
    QRect placed(QPoint(0, 0), size());
    placed.moveCenter(overOrigin ? origin->frameGeometry().center() : area.center());
    // Kept on the screen, its title bar first.
    placed.moveLeft(std::max(area.left(), std::min(placed.left(), area.right() + 1 - placed.width())));
    placed.moveTop(std::max(area.top(), std::min(placed.top(), area.bottom() + 1 - placed.height())));
    move(placed.topLeft());
}

QPushButton* CBaseDialog::ConfirmButton() const
{
    return m_pFrameUi->m_pConfirmBtn;
}

QPushButton* CBaseDialog::CifButton() const
{
    return m_pFrameUi->m_pCifBtn;
}

QPushButton* CBaseDialog::FourCifButton() const
{
    return m_pFrameUi->m_p4CifBtn;
}

QMargins CBaseDialog::FrameMargins() const
{
    return m_pFrameUi->m_pgridBaseDialog->contentsMargins();
}

void CBaseDialog::SetTitle(const QString& title)
{
    m_pFrameUi->m_pTitleWidget->SetTitle(title);
}

QString CBaseDialog::GetTitle() const
{
    return m_pFrameUi->m_pTitleWidget->GetTitle();
}

QWidget* CBaseDialog::GetSetUpUiWidget()
{
    return m_pFrameUi->m_pContentFrame;
}

bool CBaseDialog::SetContentWnd(QWidget* widget)
{
    if (widget == nullptr)
        return false;
    if (m_pContentLayout == nullptr)
        m_pContentLayout = new QGridLayout(m_pFrameUi->m_pContentFrame);
    m_pContentLayout->setContentsMargins(0, 0, 0, 0);
    m_pContentLayout->addWidget(widget, m_pContentLayout->count(), 0);
    return true;
}

void CBaseDialog::SetBottomVisible(bool visible)
{
    m_pFrameUi->m_pBottomFrame->setVisible(visible);
    // The style sheet draws the window background by these names.  A derived dialog or its opener
    // often renames the dialog afterwards, so the look is also carried by a property no name
    // change touches; the sheet keys on either.
    setObjectName(visible ? QStringLiteral("CBaseDialogClass2") : QStringLiteral("CBaseDialogClass1"));
    setProperty("frameLook", visible ? QStringLiteral("bottomBar") : QStringLiteral("plain"));
    if (testAttribute(Qt::WA_WState_Polished))
    {
        style()->unpolish(this);
        style()->polish(this);
        update();
    }
}

void CBaseDialog::SetShowCloseBtn(bool show)
{
    m_pFrameUi->m_pCloseBtn->setVisible(show);
}

void CBaseDialog::SetShowOKBtn(bool show)
{
    m_pFrameUi->m_pConfirmBtn->setVisible(show);
}

void CBaseDialog::SetShowCancelBtn(bool show)
{
    m_pFrameUi->m_pCancelBtn->setVisible(show);
}

void CBaseDialog::SetShowLeftBtn(bool show)
{
    m_pFrameUi->m_pLeftBtn->setVisible(show);
}

void CBaseDialog::SetConfirmBtnText(const QString& text)
{
    m_pFrameUi->m_pConfirmBtn->setText(text);
}

void CBaseDialog::SetCancelBtnText(const QString& text)
{
    m_pFrameUi->m_pCancelBtn->setText(text);
}

void CBaseDialog::SetLeftBtnText(const QString& text)
{
    m_pFrameUi->m_pLeftBtn->setText(text);
}

void CBaseDialog::SetOkBtnEnable(bool bEnabled)
{
    m_pFrameUi->m_pConfirmBtn->setEnabled(bEnabled);
}

void CBaseDialog::OnConfirmBtnClicked()
{
    if (m_bConfirmBehavior)
        accept();
    else
        emit ClickedOKBtnSig();
}

void CBaseDialog::OnCloseBtnClicked()
{
    if (m_bCloseBehavior)
        close();
    else
        emit ClickedCloseBtnSig();
}

void CBaseDialog::OnCancleBtnClicked()
{
    if (m_bCancelBehavior)
        reject();
    else
        emit ClickedCancleBtnSig();
}

void CBaseDialog::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->position().toPoint();
    if (m_pressPos.y() <= kDragZoneBottom)
        m_bDragging = true;
}

void CBaseDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragging)
        return;
    move(qDizid::GetAvailablePoint(event->globalPosition().toPoint()) - m_pressPos);
}

void CBaseDialog::mouseReleaseEvent(QMouseEvent*)
{
    m_bDragging = false;
}

void CBaseDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Escape:
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        m_pFrameUi->m_pConfirmBtn->click();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
