// The wireless remote control's commands without widgets: the records each command sends and
// the texts that report it, and the device call that sends them.  Pure functions but Device();
// any thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuConfig.h"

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
    // Arm with a delay in seconds (a custom delay not typed: nullopt, nothing to send), or
    // disarm (delay 0 whatever is shown).
    static std::optional<tagRemoteRequest> Arm(int command, int presetDelay, const QString& customDelay);
    // The remote-control study, or the study of door detector 1-8.
    static tagRemoteRequest Study(int command, int detector);
};

} // namespace Dizid
