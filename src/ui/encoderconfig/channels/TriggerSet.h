// The dialog that edits which channels an ATM transaction triggers and the time delay.  The
// opener lends it the frame format record's trigger block (m_struTrigger) and takes it back when
// exec() returns 1.  The fields are rows of a field table on a record copy of the block, which
// SetInitInfo takes from the lent one; a Confirm that passes the checks puts the copy back.  UI
// thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

namespace DizidUiForMac
{
class Ui_CTriggerSetClass;
}

class CTriggerSet : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CTriggerSet(QWidget* parent);
    ~CTriggerSet() override;

    void SetInitInfo();

    DEZ_ATM_TRIGGER m_struTrigger{};
    int m_iChannelCount = 0;       // analog channels of the device
    int m_iStartChannelNumber = 0; // the device's first channel number

public slots:
    void EnableTimeDelay(int iState);
    void SlotSettings();

private:
    void AddRows();

    std::unique_ptr<DizidUiForMac::Ui_CTriggerSetClass> m_pUi;
    CRecordCopy m_copy{{0, 0, 0, tr("Trigger Channel")}, sizeof(DEZ_ATM_TRIGGER)};
    CFieldTable m_fields;
};
