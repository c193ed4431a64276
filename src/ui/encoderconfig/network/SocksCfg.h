// The SOCKS dialog shell: whether SOCKS is used, its version (4 or 5), the proxy's address and
// port, a user name and password for version 5 and the local addresses.  It holds no device
// record: Confirm does nothing and the dialog ends only through Cancel or the close button.
// UI thread.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

namespace DizidUiForMac
{
class Ui_CSocksCfg;
}

class CSocksCfg : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CSocksCfg(QWidget* parent);
    ~CSocksCfg() override;

    DizidUiForMac::Ui_CSocksCfg& Form() const { return *m_pUi; }

protected slots:
    // Version 4 hides the user name and password rows, 5 shows them; they keep their texts.
    void OnVersionChanged(int iIndex);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<DizidUiForMac::Ui_CSocksCfg> m_pUi;
};
