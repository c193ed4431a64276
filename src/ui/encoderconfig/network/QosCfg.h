// The QoS dialog shell: an enable box and four DSCP values (0-63).  It holds no device record:
// Confirm does nothing and the dialog ends only through Cancel or the close button.  UI thread.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

namespace DizidUiForMac
{
class Ui_CQosCfg;
}

class CQosCfg : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CQosCfg(QWidget* parent);
    ~CQosCfg() override;

    DizidUiForMac::Ui_CQosCfg& Form() const { return *m_pUi; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnQosStateChanged(int state);

    std::unique_ptr<DizidUiForMac::Ui_CQosCfg> m_pUi;
};
