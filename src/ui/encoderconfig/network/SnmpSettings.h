// The SNMP settings dialog: edits a copy of the device's SNMP record that the opener lends it
// and hands it back on acceptance (the opener writes it when its page is saved).  Its fields are
// rows of a field table on a record copy ("changed" is the record's bytes differing).  Never talks
// to the device.  The rules live in CSnmpSettingsLogic.  UI thread only.
//
// Opener's order: InitialControls (offered versions), SetSnmpCfg, ShowSNMPInfo, exec; on 1 take
// SnmpCfg back.  Return, Enter and Select click Confirm (the frame's keys).
#pragma once

#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"
#include "ui/encoderconfig/network/SnmpSettingsLogic.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace DizidUiForMac
{
class Ui_DlgSNMPSettings;
}

class CSNMPSettings : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CSNMPSettings(QWidget* parent);
    ~CSNMPSettings() override;

    void InitialControls(bool supportV1, bool supportV2, bool supportV3);
    void SetSnmpCfg(const tagDEZ_SNMPCFG_V30& snmp) { m_copy.SetLoaded(&snmp, sizeof snmp); }
    const tagDEZ_SNMPCFG_V30& SnmpCfg() const { return m_copy.Working<tagDEZ_SNMPCFG_V30>(); }
    // The record as stored by the last Confirm differs from the one lent.
    bool IsChanged() const { return m_copy.IsDirty(); }
    void ShowSNMPInfo();
    void ShowAllState(bool v1, bool v2, bool v3);

    DizidUiForMac::Ui_DlgSNMPSettings& Form() const { return *m_pUi; }

public slots:
    void OnSlotSettings();

private:
    // The controls of one v3 user's tab (0 read-write, 1 read-only).
    struct tagUserWidgets
    {
        QLineEdit* name;
        QComboBox* level;
        QRadioButton* auth[2];
        QRadioButton* privacy[2];
        QLineEdit* authPassword;
        QLineEdit* authConfirm;
        QLineEdit* privPassword;
        QLineEdit* privConfirm;
    };
    tagUserWidgets UserWidgets(int tab) const;
    void OnSetAllState();
    void OnSecLevelChanged(int tab);
    void BindFields();
    void BindUser(int tab);
    tagSnmpUser ReadUser(int tab) const;
    tagSnmpForm ReadForm() const;
    QWidget* FieldWidget(ESnmpField field) const;

    std::unique_ptr<DizidUiForMac::Ui_DlgSNMPSettings> m_pUi;
    CRecordCopy m_copy{{0, 0, 0, tr("SNMP Settings")}, sizeof(tagDEZ_SNMPCFG_V30)};
    CFieldTable m_fields;
};
