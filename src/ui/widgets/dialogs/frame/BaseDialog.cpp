#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include "ui/widgets/base/Helper.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>

namespace
{
// Presses at or above this row (dialog coordinates) start moving the window.
const int kDragZoneBottom = 32;
} // namespace

CBaseDialog::CBaseDialog(QWidget* parent, bool bottomVisible, bool showConfirm, bool showCancel,
                         bool showLeft, bool keepTexts)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    ui.setupUi(this);
    ui.m_pCloseBtn->hide();
    ui.m_pConfirmBtn->setVisible(showConfirm);
    ui.m_pCancelBtn->setVisible(showCancel);
    ui.m_pLeftBtn->setVisible(showLeft);
    SetBottomVisible(bottomVisible);
    if (!keepTexts)
    {
        ui.m_pConfirmBtn->setText(tr("Yes"));
        ui.m_pCancelBtn->setText(tr("No"));
    }
    connect(ui.m_pLeftBtn, &QPushButton::clicked, this, &CBaseDialog::SignalLeftBtnClicked);
    connect(ui.m_pConfirmBtn, &QPushButton::clicked, this, &CBaseDialog::OnConfirmBtnClicked);
    connect(ui.m_pCloseBtn, &QPushButton::clicked, this, &CBaseDialog::OnCloseBtnClicked);
    connect(ui.m_pCancelBtn, &QPushButton::clicked, this, &CBaseDialog::OnCancleBtnClicked);
    ui.m_pCifBtn->hide();
    ui.m_p4CifBtn->hide();
    ui.m_pTitleWidget->SetTextMargins(0, 0, 22, 0);
}

CBaseDialog::~CBaseDialog() = default;

void CBaseDialog::SetTitle(const QString& title)
{
    ui.m_pTitleWidget->SetTitle(title);
}

QString CBaseDialog::GetTitle() const
{
    return ui.m_pTitleWidget->GetTitle();
}

QWidget* CBaseDialog::GetSetUpUiWidget()
{
    return ui.m_pContentFrame;
}

bool CBaseDialog::SetContentWnd(QWidget* widget)
{
    if (widget == nullptr)
        return false;
    if (m_pContentLayout == nullptr)
        m_pContentLayout = new QGridLayout(ui.m_pContentFrame);
    m_pContentLayout->setContentsMargins(0, 0, 0, 0);
    m_pContentLayout->addWidget(widget, m_pContentLayout->count(), 0);
    return true;
}

void CBaseDialog::SetBottomVisible(bool visible)
{
    ui.m_pBottomFrame->setVisible(visible);
    // The style sheet draws the window background by these names.
    setObjectName(visible ? QStringLiteral("CBaseDialogClass2") : QStringLiteral("CBaseDialogClass1"));
}

void CBaseDialog::SetShowCloseBtn(bool show)
{
    ui.m_pCloseBtn->setVisible(show);
}

void CBaseDialog::SetShowOKBtn(bool show)
{
    ui.m_pConfirmBtn->setVisible(show);
}

void CBaseDialog::SetShowCancelBtn(bool show)
{
    ui.m_pCancelBtn->setVisible(show);
}

void CBaseDialog::SetShowLeftBtn(bool show)
{
    ui.m_pLeftBtn->setVisible(show);
}

void CBaseDialog::SetConfirmBtnText(const QString& text)
{
    ui.m_pConfirmBtn->setText(text);
}

void CBaseDialog::SetCancelBtnText(const QString& text)
{
    ui.m_pCancelBtn->setText(text);
}

void CBaseDialog::SetLeftBtnText(const QString& text)
{
    ui.m_pLeftBtn->setText(text);
}

void CBaseDialog::SetOkBtnEnable(bool bEnabled)
{
    ui.m_pConfirmBtn->setEnabled(bEnabled);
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
        ui.m_pConfirmBtn->click();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
