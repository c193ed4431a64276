// The advanced record dialog of the Schedule page: pre-record and post-record time, days to keep
// recordings, redundant and audio recording of a camera.  Its fields are rows on the page's own
// record schedule and CABAC records: OK stores them there, Cancel leaves the records as they
// were.  Enter and Escape do not close it.  UI thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/cameraconfig/AdvancedDialog.h"
#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"

#include <memory>

namespace DizidUiForMac
{
class Ui_AdvancedRecordCfgClass;
}

class AdvancedRecordCfg : public CAdvancedDialog
{
    Q_OBJECT
public:
    explicit AdvancedRecordCfg(QWidget* parent);
    ~AdvancedRecordCfg() override;

    // Set by the opener before ShowAdvancedInfo.
    uint16_t m_deviceType = 0;

    // The records the fields show and, on OK, store into.
    void Bind(CRecordRef<DEZ_RECORD_V30> record, CRecordRef<tagDEZ_STREAM_CABAC> cabac);

    // The pre-record list without "No Limit" (the PC NVR has no unlimited pre-record).
    void RemoveNoLimit();
    // Arranges the rows for the device type and shows the copies.
    void ShowAdvancedInfo(bool showRedundant);
    DizidUiForMac::Ui_AdvancedRecordCfgClass& Form() { return *m_pUi; }

public slots:
    void SlotSettings();

private:
    void FillPreRecord(bool noLimit);

    std::unique_ptr<DizidUiForMac::Ui_AdvancedRecordCfgClass> m_pUi;
    CFieldTable m_fields;
};
