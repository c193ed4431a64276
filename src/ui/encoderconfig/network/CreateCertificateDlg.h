// The certificate creation dialog shell: key type, password, subject fields and validity of a
// certificate to create.  It holds no record and Confirm does nothing; the dialog ends only
// through Cancel or the close button.  No opener constructs it yet.  UI thread.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

namespace DizidUiForMac
{
class Ui_CCreateCertificateDlg;
}

class CCreateCertificateDlg : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CCreateCertificateDlg(QWidget* parent);
    ~CCreateCertificateDlg() override;

    DizidUiForMac::Ui_CCreateCertificateDlg& Form() const { return *m_pUi; }

protected slots:
    void OnSlotSettings() {}

private:
    void InitWindows();

    std::unique_ptr<DizidUiForMac::Ui_CCreateCertificateDlg> m_pUi;
};
