// The dialog that changes the address and port of the IP camera on one configured IP channel.
// It edits a record copy of the camera's network record, loaded with the address and port the
// opener shows, as rows of a field table; the opener keeps NetCfg() and sends it with its channel
// page when exec() returns 1 and IsChanged() (the record's bytes differ from the ones shown).  UI
// thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

namespace DizidUiForMac
{
class Ui_CIPC_ConfigClass;
}

class CIPCConfig : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CIPCConfig(QWidget* parent);
    ~CIPCConfig() override;

    // The camera's address, its port in decimal and the channel's name as its list shows it.
    void GetNetAndName(const QString& ip, const QString& port, const QString& name);
    void ShowIPCInfo();

    // The record as stored by the last Confirm; only its address and port are filled.
    const tagDEZ_IPC_NETCFG& NetCfg() const { return m_copy.Working<tagDEZ_IPC_NETCFG>(); }
    // The address or port stored by the last Confirm differs from the one shown.
    bool IsChanged() const { return m_copy.IsDirty(); }

public slots:
    void SlotSettings();

private:
    std::unique_ptr<DizidUiForMac::Ui_CIPC_ConfigClass> m_pUi;
    QString m_strIP;
    QString m_strPort;
    QString m_strName;
    CRecordCopy m_copy{{0, 0, 0, tr("Net Parameter")}, sizeof(tagDEZ_IPC_NETCFG)};
    CFieldTable m_fields;
    bool m_bRefusalTakesFocus = true;
};
