// The receiver editor: one e-mail party (name and address) of the e-mail settings, checked with
// the address rule of CEmailSettingsLogic.  Never talks to the device.  UI thread only.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <memory>

namespace DizidUiForMac
{
class Ui_DlgEmailUserSettings;
}

class CEmailUserSettings : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CEmailUserSettings(QWidget* parent);
    ~CEmailUserSettings() override;

    void SetParty(const DEZ_EMAIL_PARTY& party) { m_emailParty = party; }
    const DEZ_EMAIL_PARTY& Party() const { return m_emailParty; }
    void ShowUserInfo();

    DizidUiForMac::Ui_DlgEmailUserSettings& Form() const { return *m_pUi; }

public slots:
    void SlotSettings();

private:
    DEZ_EMAIL_PARTY m_emailParty{};
    std::unique_ptr<DizidUiForMac::Ui_DlgEmailUserSettings> m_pUi;
};
