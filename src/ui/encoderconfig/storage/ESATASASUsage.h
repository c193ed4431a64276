// The eSATA and miniSAS usage dialog: per external port, record and snapshot (1) or backup (0).
// Works on a copy of the usage record; a kind of port the device lacks keeps its bytes.
// Calls no device.  UI thread only.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

class QComboBox;
class QRadioButton;

namespace DizidUiForMac
{
class Ui_ESATASASUsage;
}

class ESATASASUsage : public CBaseDialog
{
    Q_OBJECT
public:
    explicit ESATASASUsage(QWidget* parent);
    ~ESATASASUsage() override;

    // The record the dialog edits: the opener copies it in, calls ShowESATAminiSASInfo, and
    // copies it back when the dialog was accepted.
    tagDEZ_ESATA_MINISAS_USAGE& Record() { return m_record; }
    void ShowESATAminiSASInfo(bool eSataPresent, bool miniSasPresent);

protected slots:
    void OnShowESATA(int iIndex);
    void OnShowminiSAS(int iIndex);
    void OnSlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void InitInfo();

    std::unique_ptr<DizidUiForMac::Ui_ESATASASUsage> m_pUi;
    tagDEZ_ESATA_MINISAS_USAGE m_record;
    int m_nESATAIndex = 0;
    int m_nMiniSASIndex = 0;
    bool m_bESATAPresent = false;
    bool m_bMiniSASPresent = false;
};
