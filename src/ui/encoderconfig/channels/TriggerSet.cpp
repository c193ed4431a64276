#include "ui/encoderconfig/channels/TriggerSet.h"

#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/PageLook.h"
#include "ui/encoderconfig/channels/AtmLogic.h"
#include "ui/encoderconfig/channels/AtmRows.h"
#include "ui/widgets/views/input/IntValidator.h"
#include "ui_TriggerSet.h"

#include <QPushButton>

using Dizid::CAtmLogic;
using Dizid::AtmRows::OneFlag;
namespace Kit = qDizid::ConfigKit;

namespace
{
constexpr int s_nTriggerChannels = int(sizeof(DEZ_ATM_TRIGGER::triggerChannels));
} // namespace

CTriggerSet::CTriggerSet(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CTriggerSetClass>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    qDizid::ConfigKit::StyleHeadingsWhenPolished(GetSetUpUiWidget());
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
    AddRows();
}

CTriggerSet::~CTriggerSet() = default;

void CTriggerSet::AddRows()
{
    auto& ui = *m_pUi;
    const CRecordRef<DEZ_ATM_TRIGGER> trigger(m_copy);
    CTreeView* list = ui.m_pChannelTreeView;
    // The listed channels' flags; those past the list keep their bytes.
    const tagField channels{
        list,
        tr("All"),
        [=]
        {
            const std::vector<bool> checks = CAtmLogic::TriggerChecks(trigger.Working(), list->GetRowCount());
            for (size_t row = 0; row < checks.size(); ++row)
                list->SetCheckState(int(row), 0, checks[row]);
        },
        [=]
        {
            for (int row = 0; row < list->GetRowCount() && row < s_nTriggerChannels; ++row)
            {
                const QVariant state = list->SetIndex(row, 0, QModelIndex()).data(Qt::CheckStateRole);
                trigger.Working().triggerChannels[row] =
                    state.isValid() && state.toInt() != Qt::Unchecked ? 1 : 0;
            }
        },
        {},
        {}};
    QLineEdit* delay = ui.m_plineEdit_TimeDelay;
    const QString delayLabel = tr("Time Delay");
    const auto delayOn = [box = ui.m_pcheckBox_TimeDelay] { return box->isChecked(); };
    m_fields
        .Add(Kit::Rule(delay, delayLabel,
                       [delay] {
                           return delay->isEnabled() && delay->text().isEmpty()
                                      ? tr("Time delay cannot be empty.")
                                      : QString();
                       }))
        .Add(channels)
        .Add(OneFlag(ui.m_pcheckBox_TimeDelay, nullptr, trigger, &DEZ_ATM_TRIGGER::delayEnabled, delayLabel))
        // The delay is shown and stored only while it is on.
        .Add(Kit::When(delayOn, Kit::Number(delay, trigger, &DEZ_ATM_TRIGGER::delayTime, delayLabel, 0, 3600,
                                            tr("Time delay range is 0 to 3600."))));
}

void CTriggerSet::SetInitInfo()
{
    const int channels = std::min<int>(m_iChannelCount, s_nTriggerChannels);
    for (int index = 0; index < channels; ++index)
    {
        const QModelIndex row = m_pUi->m_pChannelTreeView->InsertRow(QModelIndex());
        const int number = index + 2 - m_iStartChannelNumber;
        m_pUi->m_pChannelTreeView->SetText(row, tr("Analog ") + QString::asprintf("%02d", number));
    }
    m_copy.SetLoaded(&m_struTrigger, sizeof m_struTrigger);
    m_fields.Load();
    EnableTimeDelay(m_pUi->m_pcheckBox_TimeDelay->isChecked() ? Qt::Checked : Qt::Unchecked);
}

void CTriggerSet::EnableTimeDelay(int iState)
{
    m_pUi->m_plineEdit_TimeDelay->setEnabled(iState == Qt::Checked);
}

void CTriggerSet::SlotSettings()
{
    if (const std::optional<tagInvalidField> refused = m_fields.FirstInvalid())
    {
        m_copy.Revert(); // the lent block stays as it was until every check passed
        return Kit::ShowRefusal(*refused);
    }
    m_copy.Commit();
    m_struTrigger = m_copy.Working<DEZ_ATM_TRIGGER>();
    accept();
}
