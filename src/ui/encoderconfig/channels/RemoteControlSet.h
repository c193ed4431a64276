// The dialog that sends one-shot commands to a device's wireless remote control: arm (with a
// delay) or disarm at once, and the study of a remote control or a door detector.  The arm and
// detector records are record copies filled by field tables (the delay and its check, the
// detector); each command starts from the records as opened, checks the user's device-parameter
// right first and runs in the background.  The dialog keeps no device record.  UI thread.
#pragma once

#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"
#include "ui/encoderconfig/channels/RemoteControlLogic.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <functional>
#include <memory>

namespace DizidUiForMac
{
class Ui_CRemoteControlSet;
}
class CCallRunner;

class CRemoteControlSet : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CRemoteControlSet(QWidget* parent,
                               Dizid::tagRemoteControlSdk sdk = Dizid::tagRemoteControlSdk::Device());
    ~CRemoteControlSet() override;

    // The device's login id and the check of the user's device-parameter right on it, asked
    // again before each command (without one every command is refused).
    void SetInfo(int loginId, std::function<bool()> permitted = {});

    // Shows a failure; a modal error box unless replaced.
    std::function<void(const QString&)> m_showError;

public slots:
    void OnOneKeyArm();
    void OnOneKeyStudy();
    void OnDelayTimeChanged(int index);
    void OnChangeStudyMode(int index);
    void OnChangeArmType(int index);

private:
    void InitControls();
    void BindFields();
    void Send(const Dizid::tagRemoteRequest& request);

    std::unique_ptr<DizidUiForMac::Ui_CRemoteControlSet> m_pUi;
    Dizid::tagRemoteControlSdk m_sdk;
    CCallRunner* m_pRunner;
    int m_loginId = -1;
    std::function<bool()> m_permitted;
    CRecordCopy m_arm{{0, Dizid::RemoteArm, 0, tr("Remote Control Arm")},
                      sizeof(tagDEZ_REMOTECONTROL_ALARM_PARAM)};
    CRecordCopy m_detector{{0, Dizid::WirelessDetectorStudy, 0, tr("Wireless Magnetic Door Detector Study")},
                           sizeof(tagDEZ_WIRELESS_ALARM_STUDY_PARAM)};
    CFieldTable m_armFields;
    CFieldTable m_detectorFields;
};
