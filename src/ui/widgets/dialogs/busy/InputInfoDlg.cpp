#include "ui/widgets/dialogs/busy/InputInfoDlg.h"

#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/input/DeviceTextField.h"
#include "ui_InputInfo.h"

#include <QKeyEvent>

CInputInfoDlg::CInputInfoDlg(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_pForm(new DizidUiForMac::Ui_CInputInfoClass)
{
    m_pForm->setupUi(GetSetUpUiWidget());
    setFixedSize(324, 160);
    m_pForm->m_pEditName->setFocus();
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CInputInfoDlg::ClickedOKBtn);
}

CInputInfoDlg::~CInputInfoDlg()
{
    delete m_pForm;
}

QString CInputInfoDlg::GetName() const
{
    return m_pForm->m_pEditName->text().trimmed();
}

void CInputInfoDlg::SetName(QString name)
{
    m_pForm->m_pEditName->setText(name);
}

void CInputInfoDlg::ClickedOKBtn()
{
    const QString name = GetName();
    const QPoint corner = m_pForm->m_pEditName->mapToGlobal(QPoint(0, 0));
    if (name.isEmpty())
        CToolTip::showText(corner, tr("Name cannot be empty."), m_pForm->m_pEditName);
    else if (qDizid::DeviceText::TakeFromField(m_pForm->m_pEditName, size_t(NameLimit()),
                                               qDizid::DeviceText::Utf8())
                 .Ok())
        emit ClickedOKSig(name, corner);
}

void CInputInfoDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        ClickedOKBtn();
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}
