// The dialog that edits one holiday of the holiday table: switch, name, mode and range.  Its
// fields are rows of a field table on a record copy of the holiday, so a Confirm with the fields
// as shown changes no byte of it.  An accepted holiday goes straight into the model, which
// refuses one that overlaps another; the device is written when the encoder dialog saves.  UI
// thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"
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
    void AddRows();
    Dizid::tagHolidayForm Form() const;
    int Mode() const;

    std::unique_ptr<DizidUiForMac::Ui_UiHolidayConfig> m_pUi;
    CHolidayTempModel* m_pHolidayModel;
    CRecordCopy m_copy{{0, 0, 0, tr("Holiday")}, sizeof(tagDEZ_HOLIDAY_PARAM)};
    CFieldTable m_fields;
    int m_holidayIndex;
};
