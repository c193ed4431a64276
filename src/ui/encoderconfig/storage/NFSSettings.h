// The network disk dialog: eight rows of server address, shared path and, where the device
// supports IP SAN, type; Confirm checks the rows in order, shows the first failure at its
// field, and writes them only when all pass.  Works on a copy of the record; calls no device.
// UI thread only.
#pragma once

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
    tagDEZ_NET_DISKCFG& Record() { return m_record; }
    void ShowNFSInfo(bool ipSan);

public slots:
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CNetDiskRows::Rows Rows() const;
    QWidget* FieldOf(const CNetDiskRows::tagFailure& failure) const;

    std::unique_ptr<DizidUiForMac::Ui_DlgNFSSettings> m_pUi;
    tagDEZ_NET_DISKCFG m_record;
    bool m_bIpSan = false;
    std::array<QLineEdit*, CNetDiskRows::s_nRows> m_addresses{};
    std::array<QLineEdit*, CNetDiskRows::s_nRows> m_paths{};
    std::array<QComboBox*, CNetDiskRows::s_nRows> m_types{};
};
