#include "ui/encoderconfig/network/CreateCertificateDlg.h"

#include "ui/widgets/views/input/IntValidator.h"
#include "ui/widgets/views/input/RegExpValidator.h"

#include "ui_CreateCertificateDlg.h"

#include <QPushButton>

CCreateCertificateDlg::CCreateCertificateDlg(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CCreateCertificateDlg>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(360, 340);
    SetShowCloseBtn(true);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CCreateCertificateDlg::OnSlotSettings);
    InitWindows();
}

CCreateCertificateDlg::~CCreateCertificateDlg() = default;

void CCreateCertificateDlg::InitWindows()
{
    auto& ui = *m_pUi;
    ui.m_pcomboBox_Encryption->clear();
    ui.m_pcomboBox_Encryption->addItem(tr("RSA"), 0);
    ui.m_pcomboBox_Encryption->addItem(tr("DSA"), 1);
    // The certificate's password is a secret: masked like every other password field.
    ui.m_plineEdit_Password->setEchoMode(QLineEdit::Password);
    ui.m_plineEdit_Password->setValidator(new CRegExpValidator(31, this));
    for (QLineEdit* edit : {ui.m_plineEdit_Country, ui.m_plineEdit_State, ui.m_plineEdit_Locality,
                            ui.m_plineEdit_Organization, ui.m_lineEdit_Unit, ui.m_plineEdit_CommonName})
        edit->setValidator(new CRegExpValidator(63, this));
    ui.m_plineEdit_Validity->setValidator(new CIntValidator(1, 10000, this));
    ui.m_plineEdit_Validity->setToolTip(tr("Validity ranges from 1 to 10000."));
}
