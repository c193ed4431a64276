#include "ui/encoderconfig/network/QosCfg.h"

#include "ui/encoderconfig/network/ConfirmKeys.h"
#include "ui/widgets/views/input/IntValidator.h"

#include "ui_QosCfg.h"

#include <QKeyEvent>
#include <QPushButton>

CQosCfg::CQosCfg(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_pUi(std::make_unique<DizidUiForMac::Ui_CQosCfg>())
{
    auto& ui = *m_pUi;
    ui.setupUi(GetSetUpUiWidget());
    setFixedSize(360, 340);
    SetShowCloseBtn(true);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ui.m_pcheckBox_Qos, &QCheckBox::stateChanged, this, &CQosCfg::OnQosStateChanged);
    for (QLineEdit* edit : {ui.m_plineEdit_ManageDSCP, ui.m_plineEdit_AlarmDSCP, ui.m_plineEdit_VideoDSCP,
                            ui.m_plineEdit_AudioDSCP})
    {
        edit->setValidator(new CIntValidator(0, 63, edit));
        edit->setToolTip(tr("DSCP ranges from 0 to 63."));
    }
}

CQosCfg::~CQosCfg() = default;

void CQosCfg::OnQosStateChanged(int state)
{
    auto& ui = *m_pUi;
    if (state == Qt::PartiallyChecked)
        return;
    for (QLineEdit* edit : {ui.m_plineEdit_ManageDSCP, ui.m_plineEdit_AlarmDSCP, ui.m_plineEdit_VideoDSCP,
                            ui.m_plineEdit_AudioDSCP})
        edit->setEnabled(state == Qt::Checked);
}

void CQosCfg::keyPressEvent(QKeyEvent* event)
{
    if (!qDizid::IsConfirmKey(event->key()))
        CBaseDialog::keyPressEvent(event);
}
