#include "ui/encoderconfig/channels/RemoteControlLogic.h"

#include <cstring>

namespace Dizid
{
namespace
{
constexpr int s_nCustomDelay = -1;

// A command record: zero but its size.
template <class Record>
Record Sized()
{
    Record record;
    std::memset(&record, 0, sizeof record);
    record.recordSize = sizeof record;
    return record;
}

template <class Record>
std::vector<uint8_t> Bytes(const Record& record)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(bytes, bytes + sizeof record);
}
} // namespace

tagRemoteControlSdk tagRemoteControlSdk::Device()
{
    tagRemoteControlSdk sdk;
    sdk.send = [](int user, unsigned int command, const std::vector<uint8_t>& record) {
        return DEZ_RemoteControl(user, command, record.data(), static_cast<unsigned int>(record.size())) != 0;
    };
    return sdk;
}

tagDEZ_REMOTECONTROL_ALARM_PARAM CRemoteControlLogic::ArmRecord()
{
    auto record = Sized<tagDEZ_REMOTECONTROL_ALARM_PARAM>();
    record.commandFlag = 1;
    return record;
}

tagDEZ_WIRELESS_ALARM_STUDY_PARAM CRemoteControlLogic::DetectorRecord()
{
    auto record = Sized<tagDEZ_WIRELESS_ALARM_STUDY_PARAM>();
    record.detectorIndex = 1;
    return record;
}

std::optional<int> CRemoteControlLogic::Delay(int presetDelay, const QString& customDelay)
{
    if (presetDelay != s_nCustomDelay)
        return presetDelay;
    if (customDelay.isEmpty())
        return std::nullopt;
    return customDelay.toInt();
}

tagRemoteRequest CRemoteControlLogic::Arm(int command, tagDEZ_REMOTECONTROL_ALARM_PARAM record)
{
    const bool arm = command == RemoteArm;
    if (!arm)
        record.armDelay = 0;
    tagRemoteRequest request{static_cast<unsigned int>(command), Bytes(record), {}, {}};
    request.failure = arm ? tr("Remote control arm failed!") : tr("Remote control disarm failed!");
    request.success = arm ? tr("Remote control arm successful.") : tr("Remote control disarm successful.");
    return request;
}

tagRemoteRequest CRemoteControlLogic::Study(int command, const tagDEZ_WIRELESS_ALARM_STUDY_PARAM& detector)
{
    tagRemoteRequest request;
    request.command = static_cast<unsigned int>(command);
    if (command == RemoteStudy)
    {
        auto record = Sized<tagDEZ_REMOTECONTROL_STUDY_PARAM>();
        record.commandFlag = 1;
        request.record = Bytes(record);
        request.failure = tr("Remote control study failed!");
        request.success = tr("Remote control study successful.");
        return request;
    }
    request.record = Bytes(detector);
    request.failure = tr("Wireless magnetic door detector study failed!");
    request.success = tr("Wireless magnetic door detector study successful.");
    return request;
}

} // namespace Dizid
