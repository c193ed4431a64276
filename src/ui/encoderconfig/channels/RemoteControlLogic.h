// The wireless remote control's commands without widgets: the records each command sends and
// the texts that report it, and the device call that sends them.  Pure functions but Device();
// any thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Dizid
{

// The one device call of the remote control: a command and its record.
struct tagRemoteControlSdk
{
    std::function<bool(int user, unsigned int command, const std::vector<uint8_t>& record)> send;

    // The SDK's own call.
    static tagRemoteControlSdk Device();
};

enum RemoteCommand
{
    RemoteArm = DEZ_REMOTECONTROL_ALARM,
    RemoteDisarm = DEZ_REMOTECONTROL_DISALARM,
    RemoteStudy = DEZ_REMOTECONTROL_STUDY,
    WirelessDetectorStudy = 3208,
};

// A command ready to send and how its outcome reads.
struct tagRemoteRequest
{
    unsigned int command = 0;
    std::vector<uint8_t> record;
    QString failure;
    QString success;
};

class CRemoteControlLogic
{
    Q_DECLARE_TR_FUNCTIONS(CRemoteControlSet)
public:
    // The records each command starts from: no delay, door detector 1.
    static tagDEZ_REMOTECONTROL_ALARM_PARAM ArmRecord();
    static tagDEZ_WIRELESS_ALARM_STUDY_PARAM DetectorRecord();
    // The arm delay in seconds: the preset, or for the custom item (-1) the typed text; nullopt
    // when the custom delay is not typed.
    static std::optional<int> Delay(int presetDelay, const QString& customDelay);
    static QString DelayRefusal() { return tr("Delay time is empty."); }
    // Arm (with the record's delay) or disarm (delay 0 whatever the record holds).
    static tagRemoteRequest Arm(int command, tagDEZ_REMOTECONTROL_ALARM_PARAM record);
    // The remote-control study, or the study of the record's door detector.
    static tagRemoteRequest Study(int command, const tagDEZ_WIRELESS_ALARM_STUDY_PARAM& detector);
};

} // namespace Dizid
