// The network disk dialog: eight rows of server address, shared path and, where the device
// supports IP SAN, type; Confirm checks the rows in order, shows the first failure at its
// field, and writes them only when all pass.  Works on a record copy whose rows are a field table
// ("changed" is the record's bytes differing); calls no device.  UI thread only.
#pragma once

#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"
#include "ui/encoderconfig/storage/NetDiskRows.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <array>
#include <memory>

class QComboBox;
class QLineEdit;

namespace DizidUiForMac
{
class Ui_DlgNFSSettings;
}

class CNFSSettings : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CNFSSettings(QWidget* parent);
    ~CNFSSettings() override;

    // The record the dialog edits: the opener copies it in, calls ShowNFSInfo, and copies it
    // back when the dialog was accepted.
    tagDEZ_NET_DISKCFG& Record() { return m_copy.Working<tagDEZ_NET_DISKCFG>(); }
    // Takes the record as copied in and shows it.
    void ShowNFSInfo(bool ipSan);
    // The record as stored by the last Confirm differs from the one copied in.
    bool IsChanged() const { return m_copy.IsDirty(); }

public slots:
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BindRows();
    CNetDiskRows::Rows Rows() const;

    std::unique_ptr<DizidUiForMac::Ui_DlgNFSSettings> m_pUi;
    CRecordCopy m_copy{{0, 0, 0, tr("Net Disk Settings")}, sizeof(tagDEZ_NET_DISKCFG)};
    CFieldTable m_fields;
    bool m_bIpSan = false;
    std::array<QLineEdit*, CNetDiskRows::s_nRows> m_addresses{};
    std::array<QLineEdit*, CNetDiskRows::s_nRows> m_paths{};
    std::array<QComboBox*, CNetDiskRows::s_nRows> m_types{};
};
