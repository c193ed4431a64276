#include "ui/encoderconfig/network/HttpsCfg.h"

#include "ui/configkit/PageLook.h"
#include "ui/encoderconfig/network/ConfirmKeys.h"
#include "ui/widgets/views/input/IntValidator.h"

#include "ui_HttpsCfg.h"

#include <QKeyEvent>
#include <QPushButton>

CHTTPSCfg::CHTTPSCfg(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CHTTPSCfg>())
{
    auto& ui = *m_pUi;
    ui.setupUi(GetSetUpUiWidget());
    qDizid::ConfigKit::StyleHeadingsWhenPolished(GetSetUpUiWidget());
    // Wide and tall enough for the form's 180-pixel labels and both subject fields to read whole.
    setFixedSize(640, 440);
    SetShowCloseBtn(true);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CHTTPSCfg::OnSlotSettings);
    connect(ui.m_pcheckBox_HTTPS, &QCheckBox::stateChanged, this, &CHTTPSCfg::OnHTTPSStateChanged);
    connect(ui.m_pbtnCreateSelfSigned, &QToolButton::clicked, this, &CHTTPSCfg::OnCreateSelfSignedClicked);
    ui.m_plineEdit_HTTPSPort->setValidator(new CIntValidator(0, 65535, this));
    ui.m_plineEdit_HTTPSPort->setToolTip(tr("Port ranges from 0 to 65535."));
}

CHTTPSCfg::~CHTTPSCfg() = default;

void CHTTPSCfg::OnHTTPSStateChanged(int iState)
{
    if (iState != Qt::PartiallyChecked)
        m_pUi->m_plineEdit_HTTPSPort->setEnabled(iState == Qt::Checked);
}

void CHTTPSCfg::keyPressEvent(QKeyEvent* event)
{
    if (!qDizid::IsConfirmKey(event->key()))
        CBaseDialog::keyPressEvent(event);
}
