// The Bonjour dialog: an enable box and a friendly name.  It holds no device record: Confirm
// does nothing and the dialog ends only through Cancel or the close button.  Beside it the
// friendly-name rule.  UI thread only (the rule: any thread).
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

class QString;

namespace DizidUiForMac
{
class Ui_CBonjourCfg;
}

// True when the whole name is an ASCII letter followed by one or more of: '-', the characters
// from '0' to '_' (digits, ":;<=>?@", capitals, "[\]^_") and the small letters.
bool PraseFriendlyName(const QString& name);

class CBonjourCfg : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CBonjourCfg(QWidget* parent);
    ~CBonjourCfg() override;

    DizidUiForMac::Ui_CBonjourCfg& Form() const { return *m_pUi; }

public slots:
    void OnSlotSettings() {}

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnBonjourStateChanged(int state);

    std::unique_ptr<DizidUiForMac::Ui_CBonjourCfg> m_pUi;
};
