// The HTTPS dialog shell: an enable box with the HTTPS port, the self-signed certificate and
// certificate request sections and the signed-certificate installation.  It holds no device
// record: only the box acts (it enables the port field), Confirm does nothing and the dialog ends
// only through Cancel or the close button.  UI thread.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

namespace DizidUiForMac
{
class Ui_CHTTPSCfg;
}

class CHTTPSCfg : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CHTTPSCfg(QWidget* parent);
    ~CHTTPSCfg() override;

    // Would fill the form from the device's HTTPS data, which no opener hands in.
    void ShowCertInfo() {}
    void SetHTTPSState() {}

    DizidUiForMac::Ui_CHTTPSCfg& Form() const { return *m_pUi; }

protected slots:
    void OnSlotSettings() {}
    void OnHTTPSStateChanged(int iState);
    void OnCreateSelfSignedClicked() {}

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<DizidUiForMac::Ui_CHTTPSCfg> m_pUi;
};
