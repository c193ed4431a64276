// The dialog that edits one holiday of the holiday table: switch, name, mode and range.  An
// accepted holiday goes straight into the model, which refuses one that overlaps another; the
// device is written when the encoder dialog saves.  UI thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuConfig.h"
#include "ui/encoderconfig/channels/HolidayLogic.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

namespace DizidUiForMac
{
class Ui_UiHolidayConfig;
}
class CHolidayTempModel;

class CHolidayConfig : public CBaseDialog
{
    Q_OBJECT
public:
    CHolidayConfig(CHolidayTempModel* model, int row, QWidget* parent);
    ~CHolidayConfig() override;

    void SetHolidayConfig(int row);

public slots:
    void OnSlotCurrentIndexChanged(int mode);
    void OnSlotSaveConfig();

private:
    Dizid::tagHolidayForm Form() const;

    std::unique_ptr<DizidUiForMac::Ui_UiHolidayConfig> m_pUi;
    CHolidayTempModel* m_pHolidayModel;
    tagDEZ_HOLIDAY_PARAM m_holiday{};
    int m_holidayIndex;
};
