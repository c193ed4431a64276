// The dialog that puts an IP camera on one of a recorder's IP channels or changes the camera of
// a configured one.  It edits a record copy of the recorder's IP channel record that the opener
// lends it and copies back when exec() returns 1: the fields' checks are a chain of a field
// table, and the camera's fields are stored as one row, as the adding method decides where they
// go.  A Confirm with the fields as shown changes no byte.  Nothing reaches the recorder from here
// except the read of a channel's adding mode, which runs in the background.  UI thread.
#pragma once

#include "module/InfoMgr/CapabilitySet/Documents/DynChannelAbility.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "ui/configkit/DeviceRecords.h"
#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"
#include "ui/encoderconfig/channels/IpChannelLogic.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <map>
#include <memory>
#include <vector>

namespace DizidUiForMac
{
class Ui_IPCParameter;
}
class CCallRunner;
class QLineEdit;
class QWidget;

class CIPCParameter : public CBaseDialog
{
    Q_OBJECT
public:
    using AddChannelMode = Dizid::AddChannelMode;

    explicit CIPCParameter(QWidget* parent, tagConfigSdk sdk = tagConfigSdk::Device());
    ~CIPCParameter() override;

    // Fills the lists and fields from the inputs below.
    void ShowIPCParameterInfo();
    // Shows the rows of a method.
    void DisplayMode(AddChannelMode mode);

    // The recorder's IP channel record, lent before ShowIPCParameterInfo.
    void SetIpParaCfg(const tagDEZ_IPPARACFG_V40& record) { m_copy.SetLoaded(&record, sizeof record); }
    // The record as written by the last Confirm (as lent until one is accepted).
    const tagDEZ_IPPARACFG_V40& IpParaCfg() const { return m_copy.Working<tagDEZ_IPPARACFG_V40>(); }
    // The last Confirm changed bytes of the record.
    bool IsChanged() const { return m_copy.IsDirty(); }

    // Inputs, set by the opener before ShowIPCParameterInfo; results read when exec() returns 1.
    uint8_t m_byIPChanNum = 0;
    tagDEZ_IPC_PROTO_LIST m_struProtoList{};
    const std::map<int, Dizid::DynChannelAbility>* m_pDynChanAbility = nullptr;
    tagDEZ_POE_CHANNEL_ADD_MODE* m_pPoeAddMode = nullptr;
    int m_iChannelIndex = -1;
    bool m_bModify = false;
    int m_iIPDevIndex = -1;
    int m_wDevType = -1;
    int m_lUserID = -1;
    int m_iStartChan = 0;
    bool m_bNICSelect = false;
    bool m_bPoeModeChanged = false;
    Dizid::tagIpChannelDefaults m_defaults;

public slots:
    void ModeChange();
    void OnChannelChanged(int iIndex);
    void OnNICTypeChanged(int iIndex);
    void SlotSettings();

private:
    Dizid::tagIpChannelForm Form() const;
    void ShowForm(const Dizid::tagIpChannelForm& form);
    const tagDEZ_IPPARACFG_V40& Lent() const { return m_copy.Loaded<tagDEZ_IPPARACFG_V40>(); }
    void BindFields();
    void ShowStored();
    void StoreCamera();
    void RefuseEntry(const QString& text);
    void RevertRecords();
    void FillMethods();
    void FillProtocols();
    void FillChannels();
    void SetRowShown(QWidget* label, QWidget* field, bool shown);
    bool ChannelOffersModes(int number) const;
    void FetchAddingMode(int number);
    void SelectAddingMode(int number);
    CRecordCopy& AddingModeCopy(int number);
    CRecordCopy* ChosenAddingMode();
    void SetDirectFieldsEnabled(bool enabled);
    QWidget* FieldWidget(Dizid::IpChannelField field) const;
    void ShowTip(QWidget* field, const QString& text);
    Dizid::CIpChannelLogic::tagTarget Target() const;
    void ApplyAddingMode();

    // A text field of the form: the name its refusals give it, its line and its member of the
    // form's values.
    struct tagTextField
    {
        Dizid::IpChannelField field = Dizid::IpChannelField::Address;
        QLineEdit* edit = nullptr;
        QString Dizid::tagIpChannelForm::*text = nullptr;
        QString label;
    };

    std::unique_ptr<DizidUiForMac::Ui_IPCParameter> m_pUi;
    std::vector<tagTextField> m_textFields; // the checks' chain, Form and ShowForm read it
    tagConfigSdk m_sdk;
    CCallRunner* m_pRunner;
    // Each channel's adding-mode record, read once; the choice is stored into the chosen channel's.
    std::map<int, std::unique_ptr<CRecordCopy>> m_addingModes;
    // Adding modes the user picked, by channel number: a late read never overrides them.
    std::map<int, uint8_t> m_pickedModes;
    bool m_bShowingModes = false; // the list is filled or set by the dialog, not by the user
    tagDEZ_POE_CHANNEL_ADD_MODE m_ownPoeAddMode{};
    CRecordCopy m_copy{{0, 0, 0, tr("IPC Parameters")}, sizeof(tagDEZ_IPPARACFG_V40)};
    CFieldTable m_fields;
    Dizid::tagIpChannelForm m_shownForm; // the camera's fields as the dialog opened them
    QString m_writeRefusal;              // why the last store could not write the entry
    bool m_bRefusalTakesFocus = true;
};
