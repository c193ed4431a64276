#include "ui/encoderconfig/network/SocksCfg.h"

#include "ui/encoderconfig/network/ConfirmKeys.h"
#include "ui/widgets/views/input/IntValidator.h"
#include "ui/widgets/views/input/RegExpValidator.h"

#include "ui_SocksCfg.h"

#include <QKeyEvent>
#include <QPushButton>

CSocksCfg::CSocksCfg(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CSocksCfg>())
{
    auto& ui = *m_pUi;
    ui.setupUi(GetSetUpUiWidget());
    setFixedSize(360, 340);
    SetShowCloseBtn(true);
    ui.m_pcomboBox_Version->clear();
    ui.m_pcomboBox_Version->addItem(tr("SOCKS Version 4"), 4);
    ui.m_pcomboBox_Version->addItem(tr("SOCKS Version 5"), 5);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ui.m_pcomboBox_Version, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CSocksCfg::OnVersionChanged);
    ui.m_plineEdit_Address->setValidator(new CRegExpValidator(63, this));
    ui.m_plineEdit_Port->setValidator(new CIntValidator(1, 65535, this));
    ui.m_plineEdit_Port->setToolTip(tr("Port ranges from 1 to 65535."));
    ui.m_plineEdit_Username->setValidator(new CRegExpValidator(63, this));
    ui.m_plineEdit_Password->setValidator(new CRegExpValidator(31, this));
}

CSocksCfg::~CSocksCfg() = default;

void CSocksCfg::OnVersionChanged(int iIndex)
{
    auto& ui = *m_pUi;
    const int version = ui.m_pcomboBox_Version->itemData(iIndex).toInt();
    if (version != 4 && version != 5)
        return;
    for (QWidget* widget :
         {static_cast<QWidget*>(ui.m_plabel_Username), static_cast<QWidget*>(ui.m_plineEdit_Username),
          static_cast<QWidget*>(ui.m_plabel_Password), static_cast<QWidget*>(ui.m_plineEdit_Password)})
        widget->setVisible(version == 5);
}

void CSocksCfg::keyPressEvent(QKeyEvent* event)
{
    if (!qDizid::IsConfirmKey(event->key()))
        CBaseDialog::keyPressEvent(event);
}
