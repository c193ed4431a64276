#include "ui/encoderconfig/channels/ZeroOrder.h"

#include "ui_ZeroOrder.h"

#include <QGridLayout>
#include <QPushButton>

using Dizid::CZeroOrderLogic;

CZeroOrder::CZeroOrder(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_DlgZeroOrder>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(340, 360);
    SetShowCloseBtn(true);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CZeroOrder::SlotSettings);
    connect(m_pUi->m_pDefaultBtn, &QPushButton::clicked, this, &CZeroOrder::ClickedBtnDefault);
    connect(m_pUi->m_pNextBtn, &QPushButton::clicked, this, &CZeroOrder::ClickedBtnNext);
    connect(m_pUi->m_pPreviousBtn, &QPushButton::clicked, this, &CZeroOrder::ClickedBtnPrevious);
    for (int window = 0; window < CZeroOrderLogic::s_nWindows; ++window)
    {
        m_pComboBoxArray[window] = m_pUi->m_pWindowArea->parentWidget()->findChild<QComboBox*>(
            QStringLiteral("m_comboBox_%1").arg(window + 1));
        m_pComboBoxArray[window]->hide();
        // A choice in one window clears that camera from the other windows.
        connect(m_pComboBoxArray[window], qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, window](int index) { SetComboBox(window, index); });
    }
    // The windows' boxes depend on one another (a camera shows in one window at most): one row.
    const CRecordRef<DEZ_PREVIEWCFG_V30> preview(m_copy);
    m_fields.Add({m_pUi->m_pWindowArea,
                  tr("Channel sequence"),
                  [this, preview] { ShowOrder(CZeroOrderLogic::Order(preview.Working(), m_items)); },
                  [this, preview] { CZeroOrderLogic::Store(preview.Working(), CurrentOrder(), m_items); },
                  {},
                  {}});
}

CZeroOrder::~CZeroOrder() = default;

void CZeroOrder::InitControls()
{
    m_items = CZeroOrderLogic::Items(m_byAnaChanNum, m_bIPParamValid ? &m_struIPParamV40 : nullptr);
    for (QComboBox* box : m_pComboBoxArray)
    {
        const QSignalBlocker blocker(box);
        for (const Dizid::tagZeroItem& item : m_items)
            box->addItem(item.text, item.channel);
    }
}

void CZeroOrder::ShowZeroOrderInfo()
{
    InitControls();
    m_pGridLayout = new QGridLayout(m_pUi->m_pWindowArea);
    m_iLayoutMode = PreviewCfg().splitMode;
    CreateLayout(m_iLayoutMode);
    ShowLayout();
}

void CZeroOrder::CreateLayout(int mode)
{
    if (CZeroOrderLogic::Split(mode).perPage == 0)
        return;
    ShowGridLayout(mode, 0);
    m_iCurPage = 0;
    m_pUi->m_pPreviousBtn->setEnabled(false);
    m_pUi->m_pNextBtn->setEnabled(true);
}

void CZeroOrder::ShowGridLayout(int mode, int page)
{
    const Dizid::tagZeroSplit split = CZeroOrderLogic::Split(mode);
    if (split.perPage == 0)
        return;
    for (QComboBox* box : m_pComboBoxArray)
        box->hide();
    const int first = page * split.perPage;
    const int end = std::min(first + split.perPage, CZeroOrderLogic::s_nWindows);
    for (int window = first; window < end; ++window)
    {
        const int place = window - first;
        m_pGridLayout->addWidget(m_pComboBoxArray[window], place / split.columns, place % split.columns);
        m_pComboBoxArray[window]->show();
    }
}

void CZeroOrder::ShowOrder(const std::vector<int>& order)
{
    for (int window = 0; window < CZeroOrderLogic::s_nWindows; ++window)
    {
        const QSignalBlocker blocker(m_pComboBoxArray[window]);
        m_pComboBoxArray[window]->setCurrentIndex(order[window]);
    }
    for (QComboBox* box : m_pComboBoxArray)
        box->setToolTip(box->currentText());
}

std::vector<int> CZeroOrder::CurrentOrder() const
{
    std::vector<int> order;
    for (const QComboBox* box : m_pComboBoxArray)
        order.push_back(std::max(box->currentIndex(), 0));
    return order;
}

void CZeroOrder::ShowLayout()
{
    m_fields.Load();
}

void CZeroOrder::SetComboBox(int window, int iChannelIndex)
{
    ShowOrder(CZeroOrderLogic::Choose(CurrentOrder(), window, iChannelIndex));
}

void CZeroOrder::ClickedBtnDefault()
{
    if (m_items.size() > 1)
        ShowOrder(CZeroOrderLogic::Defaults(m_items));
}

void CZeroOrder::ClickedBtnNext()
{
    ++m_iCurPage;
    m_pUi->m_pPreviousBtn->setEnabled(true);
    if (m_iCurPage == CZeroOrderLogic::Split(m_iLayoutMode).lastPage)
        m_pUi->m_pNextBtn->setEnabled(false);
    ShowGridLayout(m_iLayoutMode, m_iCurPage);
}

void CZeroOrder::ClickedBtnPrevious()
{
    --m_iCurPage;
    m_pUi->m_pNextBtn->setEnabled(true);
    if (m_iCurPage == 0)
        m_pUi->m_pPreviousBtn->setEnabled(false);
    ShowGridLayout(m_iLayoutMode, m_iCurPage);
}

void CZeroOrder::SaveLayout(int mode)
{
    if (mode >= 0)
        m_fields.Store();
}

void CZeroOrder::SlotSettings()
{
    SaveLayout(m_iLayoutMode);
    accept();
}
