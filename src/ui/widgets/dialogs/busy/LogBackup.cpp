#include "ui/widgets/dialogs/busy/LogBackup.h"

#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui_LogBackup.h"

CLogBackup::CLogBackup(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_pForm(new DizidUiForMac::Ui_UiLogBackup)
{
    m_pForm->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Backup Log"));
    SetConfirmBtnText(tr("Backup"));
    setFixedSize(300, 180);
    SetShowCloseBtn(true);
    SetOKBtnBehavior(false);
    m_pForm->pBackcBox->SetPathTitle(tr("Select Log Backup File"));
    m_pForm->pBackcBox->SetFileMode(QFileDialog::AnyFile);
    m_pForm->pBackcBox->SetFilter(QStringLiteral("XML(*.xml)"));
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CLogBackup::OnAccepted);
}

CLogBackup::~CLogBackup()
{
    delete m_pForm;
}

void CLogBackup::OnAccepted()
{
    const QString path = m_pForm->pBackcBox->currentText();
    if (path.isEmpty())
    {
        CToolTip::showText(m_pForm->pBackcBox->mapToGlobal(QPoint(0, 0)), tr("File path cannot be empty."),
                           m_pForm->pBackcBox);
        return;
    }
    emit SignalAccepted(path);
    accept();
}
