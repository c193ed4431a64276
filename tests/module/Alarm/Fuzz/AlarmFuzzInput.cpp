// The fuzz input runner: a device, the intake and the dispatch around one message.
#include "Fuzz/AlarmFuzzInput.h"

#include "AlarmTestSupport.h"

#include "module/Alarm/Core/Factory/AlarmDispatcher.h"
#include "module/Alarm/Core/Factory/AlarmFactoryV30.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace AlarmTest
{
namespace
{
constexpr int kLogin = 3;
const char kSerial[] = "FUZZ-1";
const int kCodes[] = {DEZ_MSG_ALARM,           DEZ_MSG_RULE_ALARM, DEZ_MSG_FACE_SNAP, DEZ_MSG_SCENE_CHANGE,
                      DEZ_MSG_AUDIO_EXCEPTION, DEZ_MSG_DEFOCUS,    DEZ_MSG_ALARM_V30};
const unsigned kLengths[] = {216, 340, 284, 280, 220, 216, 268};

// Checks what the listener hears: the sender's key, and channels it has.
class CCheckingListener : public CAlarmListener
{
public:
    explicit CCheckingListener(const tagAlarmSender& device) : CAlarmListener(kAny, kAny), m_Device(device) {}
    ~CCheckingListener() override { UnregisterFromCenter(); }
    void Receive(const CAlarmInfo* info) override
    {
        const uint32_t channel = info->GetChannelLSH();
        const bool known =
            channel == CAlarmInfo::kNoChannel ||
            std::any_of(m_Device.EnabledChannels.begin(), m_Device.EnabledChannels.end(),
                        [&](const tagAlarmChannel& c) { return c.LSH == channel && c.ChannelType != 2; });
        if (info->GetDeviceLSH() != m_Device.LSH || !known)
        {
            std::abort();
        }
    }

private:
    const tagAlarmSender m_Device;
};
} // namespace

void RunAlarmFuzzInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
    {
        return;
    }
    size_t used = 4;
    int command = 0;
    if (data[0] < 7)
    {
        command = kCodes[data[0]];
    }
    else if (size >= 8)
    {
        std::memcpy(&command, data + 4, sizeof command);
        used = 8;
    }
    const std::vector<char> rest(data + used, data + size);
    const unsigned length =
        data[1] == 0 && data[0] < 7 ? kLengths[data[0]] : static_cast<unsigned>(rest.size());
    std::vector<char> payload(rest);
    payload.resize(std::max<size_t>(length, 1), 0);

    tagAlarmSender device = MakeDevice(7, "fuzz", kSerial, data[2], data[3], 1000);
    if (!device.EnabledChannels.empty())
    {
        device.EnabledChannels[device.EnabledChannels.size() / 2].ChannelType = 2;
    }
    CFakeDirectory directory;
    directory.Put(kLogin, device);
    CArmedLinks armed;
    armed.Add(kLogin);
    CFakeCameraLookup cameras;
    CAlarmCenter center(&cameras, [] { return 1000u; });
    CCheckingListener listener(device);
    center.RegisterListener(&listener);
    CAlarmDispatcher dispatcher(center, armed);
    dispatcher.SetDirectory(&directory);
    CAlarmFactoryV30 factory(dispatcher);

    const DEZ_ALARMER alarmer = MakeAlarmer(kLogin, kSerial);
    factory.CreateAlarm(command, &alarmer, payload.data(), length);
    factory.DrainQueue();
}

std::vector<std::string> AlarmFuzzSeeds()
{
    std::vector<std::string> seeds;
    const auto add = [&seeds](uint8_t selector, const void* record, size_t size)
    {
        std::string seed{static_cast<char>(selector), 0, 1, 8};
        seed.append(static_cast<const char*>(record), size);
        seeds.push_back(seed);
    };
    for (uint32_t type = 0; type <= 14; ++type)
    {
        DEZ_ALARMINFO_V30 v30 = MakeV30(type);
        v30.dwInputNo = type * 11;
        v30.byInputLinkChannel[type % 8] = 1;
        v30.byChannelFlag[type % 8] = 1;
        v30.byDiskFlag[type] = 1;
        add(6, &v30, sizeof v30);
        DEZ_ALARMINFO basic = MakeBasic(type);
        basic.dwChannelFlag[type % 8] = 1;
        basic.dwInputLinkChannel[type % 8] = 1;
        basic.dwDiskFlag[type] = 1;
        add(0, &basic, sizeof basic);
    }
    for (uint8_t channel = 0; channel < 10; ++channel)
    {
        tagVLKVCA_RULE_ALARM rule{};
        rule.dwRuleEvent = channel % 2 == 0 ? 8 : 1;
        rule.byChannelNo = channel;
        add(1, &rule, sizeof rule);
        tagDEZ_AUDIOEXCEPTION_ALARM audio{};
        audio.byAudioAlarmType = channel % 3;
        audio.byChannelNo = channel;
        add(4, &audio, sizeof audio);
    }
    return seeds;
}
} // namespace AlarmTest
