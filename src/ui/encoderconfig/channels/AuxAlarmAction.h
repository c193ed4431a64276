// The dialog that edits the linkage of one auxiliary alarm of an IP camera (PIR, one wireless
// alarm or the emergency alarm): handling methods, the device's own alarm outputs and its analog
// recording channels.  It edits the opener's copy of that alarm's record, taken back when
// exec() returns 1.  UI thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/encoderconfig/channels/AlarmLinkLogic.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>
#include <vector>

namespace DizidUiForMac
{
class Ui_CAuxAlarmAction;
}

class CAuxAlarmAction : public CBaseDialog
{
    Q_OBJECT
public:
    enum Kind
    {
        Pir = 1,
        Wireless = 2,
        Emergency = 3,
    };

    explicit CAuxAlarmAction(QWidget* parent);
    ~CAuxAlarmAction() override;

    // Fills the dialog from the record of the kind given (others leave everything unchecked).
    void ShowActionInfo(int kind);

    // Inputs: the record of the kind edited, the device parameters and the 96 output records.
    DEZ_DEVICECFG_V40 m_struDeviceCfg{};
    DEZ_ALARMOUTCFG_V30 m_struAlarmOutCfg[96]{};
    DEZ_PIR_ALARM m_struPirAlarm{};
    DEZ_WIRELESS_ALARM m_struWirelessAlarm{};
    DEZ_EMERGENCY_ALARM m_struEmergencyAlarm{};

public slots:
    void OnSaveActionInfo();
    void OnAlarmCheckChanged(int iIndex);

private:
    // The record is packed: the handling bits are copied through their bytes.
    struct tagLinks
    {
        void* handlingMethods = nullptr;
        uint8_t* outputLinks = nullptr;
        uint8_t* channelLinks = nullptr;
    };
    tagLinks LinksOfKind();

    std::unique_ptr<DizidUiForMac::Ui_CAuxAlarmAction> m_pUi;
    int m_iKind = -1;
    std::vector<Dizid::tagLinkRow> m_outputRows;
    std::vector<Dizid::tagLinkRow> m_channelRows;
};
