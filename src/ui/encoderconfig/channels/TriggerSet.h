// The dialog that edits which channels an ATM transaction triggers and the time delay.  It
// edits a copy of the frame format record's trigger block, taken back by the opener when
// exec() returns 1.  UI thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuConfig.h"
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
    std::unique_ptr<DizidUiForMac::Ui_CTriggerSetClass> m_pUi;
};
