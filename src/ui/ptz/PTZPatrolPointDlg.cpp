#include "ui/ptz/PTZPatrolPointDlg.h"

#include "ui/ptz/ui_PTZAddPatrolPath.h"

CPTZPatrolPointDlg::CPTZPatrolPointDlg(QWidget* panel, const QString& title, QAbstractItemModel* presets)
    : CBaseDialog(panel, true, true, true, false, true),
      m_pForm(std::make_unique<DizidUiForMac::Ui_CPTZAddPatrolPath>())
{
    m_pForm->setupUi(GetSetUpUiWidget());
    SetTitle(title);
    SetShowCloseBtn(true);
    resize(300, 225);
    m_pForm->m_pComboPreset->setModel(presets);
    m_pForm->m_pComboPreset->setModelColumn(1);
    m_pForm->m_pEditTime->setRange(1, 30);
    m_pForm->m_pEditSpeed->setRange(1, 40);
    m_pForm->m_pEditTime->setToolTip(tr("Patrol time ranges from 1 to 30."));
    m_pForm->m_pEditSpeed->setToolTip(tr("Patrol speed ranges from 1 to 40."));
    m_pForm->m_pEditTime->setFocus();
}

CPTZPatrolPointDlg::~CPTZPatrolPointDlg() = default;

void CPTZPatrolPointDlg::SetValues(const QString& presetName, int time, int speed)
{
    const int index =
        m_pForm->m_pComboPreset->findText(presetName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        m_pForm->m_pComboPreset->setCurrentIndex(index);
    m_pForm->m_pEditTime->setValue(time);
    m_pForm->m_pEditSpeed->setValue(speed);
}

int CPTZPatrolPointDlg::PresetNo() const
{
    return m_pForm->m_pComboPreset->currentIndex() + 1;
}

QString CPTZPatrolPointDlg::PresetName() const
{
    return m_pForm->m_pComboPreset->currentText();
}

bool CPTZPatrolPointDlg::HasTime() const
{
    return !m_pForm->m_pEditTime->cleanText().isEmpty();
}

bool CPTZPatrolPointDlg::HasSpeed() const
{
    return !m_pForm->m_pEditSpeed->cleanText().isEmpty();
}

int CPTZPatrolPointDlg::Time() const
{
    return m_pForm->m_pEditTime->value();
}

int CPTZPatrolPointDlg::Speed() const
{
    return m_pForm->m_pEditSpeed->value();
}
