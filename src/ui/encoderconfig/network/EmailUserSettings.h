// The receiver editor: one e-mail party (name and address) of the e-mail settings, checked with
// the address rule of CEmailSettingsLogic; its two fields are rows of a field table on a copy of
// the party.  Never talks to the device.  UI thread only.
#pragma once

#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"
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

    void SetParty(const DEZ_EMAIL_PARTY& party) { m_copy.SetLoaded(&party, sizeof party); }
    const DEZ_EMAIL_PARTY& Party() const { return m_copy.Working<DEZ_EMAIL_PARTY>(); }
    void ShowUserInfo();

    DizidUiForMac::Ui_DlgEmailUserSettings& Form() const { return *m_pUi; }

public slots:
    void SlotSettings();

private:
    std::unique_ptr<DizidUiForMac::Ui_DlgEmailUserSettings> m_pUi;
    CRecordCopy m_copy{{0, 0, 0, tr("Email Settings")}, sizeof(DEZ_EMAIL_PARTY)};
    CFieldTable m_fields;
};
