#include "ui/encoderconfig/channels/TriggerSet.h"

#include "ui/encoderconfig/channels/AtmLogic.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/input/IntValidator.h"
#include "ui_TriggerSet.h"

#include <QPushButton>

using Dizid::CAtmLogic;

CTriggerSet::CTriggerSet(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CTriggerSetClass>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(350, 400);
    SetShowCloseBtn(true);
    m_pUi->m_pChannelTreeView->SetColumnCount(1);
    m_pUi->m_pChannelTreeView->SetHeaderLabel(0, tr("All"));
    m_pUi->m_pChannelTreeView->SetHeaderCheckState(0, false);
    m_pUi->m_plineEdit_TimeDelay->setValidator(new CIntValidator(0, 3600, this));
    m_pUi->m_plineEdit_TimeDelay->setToolTip(tr("Time delay range is 0 to 3600."));
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CTriggerSet::SlotSettings);
    connect(m_pUi->m_pcheckBox_TimeDelay, &QCheckBox::stateChanged, this, &CTriggerSet::EnableTimeDelay);
}

CTriggerSet::~CTriggerSet() = default;

void CTriggerSet::SetInitInfo()
{
    const std::vector<bool> checks = CAtmLogic::TriggerChecks(m_struTrigger, m_iChannelCount);
    for (size_t index = 0; index < checks.size(); ++index)
    {
        const QModelIndex row = m_pUi->m_pChannelTreeView->InsertRow(QModelIndex());
        const int number = int(index) + 2 - m_iStartChannelNumber;
        m_pUi->m_pChannelTreeView->SetText(row, tr("Analog ") + QString::asprintf("%02d", number));
        m_pUi->m_pChannelTreeView->SetCheckState(row, checks[index]);
    }
    const bool delayOn = m_struTrigger.delayEnabled == 1;
    m_pUi->m_pcheckBox_TimeDelay->setChecked(delayOn);
    EnableTimeDelay(delayOn ? Qt::Checked : Qt::Unchecked);
    if (delayOn)
        m_pUi->m_plineEdit_TimeDelay->setText(QString::number(m_struTrigger.delayTime));
}

void CTriggerSet::EnableTimeDelay(int iState)
{
    m_pUi->m_plineEdit_TimeDelay->setEnabled(iState == Qt::Checked);
}

void CTriggerSet::SlotSettings()
{
    QLineEdit* delay = m_pUi->m_plineEdit_TimeDelay;
    if (delay->isEnabled() && delay->text().isEmpty())
    {
        delay->setFocus();
        return CToolTip::showText(delay->mapToGlobal(QPoint(0, delay->height())),
                                  tr("Time delay cannot be empty."), delay);
    }
    std::vector<bool> checks;
    for (int row = 0; row < m_pUi->m_pChannelTreeView->GetRowCount(); ++row)
    {
        const QVariant state =
            m_pUi->m_pChannelTreeView->SetIndex(row, 0, QModelIndex()).data(Qt::CheckStateRole);
        checks.push_back(state.isValid() && state.toInt() != Qt::Unchecked);
    }
    CAtmLogic::StoreTrigger(m_struTrigger, checks, m_pUi->m_pcheckBox_TimeDelay->isChecked(), delay->text());
    accept();
}
