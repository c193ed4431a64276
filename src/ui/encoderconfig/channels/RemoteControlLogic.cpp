#include "ui/encoderconfig/channels/RemoteControlLogic.h"

#include <cstring>

namespace Dizid
{
namespace
{
constexpr int s_nCustomDelay = -1;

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

std::optional<tagRemoteRequest> CRemoteControlLogic::Arm(int command, int presetDelay,
                                                         const QString& customDelay)
{
    const bool arm = command == RemoteArm;
    int delay = presetDelay;
    if (arm && presetDelay == s_nCustomDelay)
    {
        if (customDelay.isEmpty())
            return std::nullopt;
        delay = customDelay.toInt();
    }
    tagDEZ_REMOTECONTROL_ALARM_PARAM record;
    std::memset(&record, 0, sizeof record);
    record.recordSize = sizeof record;
    record.commandFlag = 1;
    record.armDelay = static_cast<uint16_t>(arm ? delay : 0);
    tagRemoteRequest request{static_cast<unsigned int>(command), Bytes(record), {}, {}};
    request.failure = arm ? tr("Remote control arm failed!") : tr("Remote control disarm failed!");
    request.success = arm ? tr("Remote control arm successful.") : tr("Remote control disarm successful.");
    return request;
}

tagRemoteRequest CRemoteControlLogic::Study(int command, int detector)
{
    tagRemoteRequest request;
    request.command = static_cast<unsigned int>(command);
    if (command == RemoteStudy)
    {
        tagDEZ_REMOTECONTROL_STUDY_PARAM record;
        std::memset(&record, 0, sizeof record);
        record.recordSize = sizeof record;
        record.commandFlag = 1;
        request.record = Bytes(record);
        request.failure = tr("Remote control study failed!");
        request.success = tr("Remote control study successful.");
        return request;
    }
    tagDEZ_WIRELESS_ALARM_STUDY_PARAM record;
    std::memset(&record, 0, sizeof record);
    record.recordSize = sizeof record;
    record.detectorIndex = static_cast<uint8_t>(detector);
    request.record = Bytes(record);
    request.failure = tr("Wireless magnetic door detector study failed!");
    request.success = tr("Wireless magnetic door detector study successful.");
    return request;
}

} // namespace Dizid
