// Alarm fan-out and custom protocols.
#include "AlarmSettings.h"

#include "ConfigRequest.h"

#include <vector>

namespace Dizid::AlarmSettings
{
using namespace ConfigRequest;

namespace
{
constexpr tagRecordOp kDevice{DEZ_GET_DEVICECFG, 0, kWholeDevice, sizeof(DEZ_DEVICECFG), 0};
constexpr size_t kIpEntryBytes = sizeof(DEZ_IPALARMININFO);

tagRecordOp NumberedRead(unsigned int command, unsigned int size)
{
    return {command, 0, kChannelAsPassed, size, 0};
}

// One record read into its (zeroed) slot.  A record the device filled counts as
// filled even if the device left its size word at 0.
bool ReadInto(unsigned int command, unsigned int size, int userId, int number, uint8_t* slot)
{
    if (Get(NumberedRead(command, size), userId, number, slot) != 0)
    {
        return false;
    }
    if (SizeWord(slot) == 0)
    {
        PutSizeWord(slot, size);
    }
    return true;
}

bool InUse(const tagAlarmKind& kind, int number, int localCount, const std::vector<uint8_t>& ip)
{
    if (number < 32)
    {
        return number < localCount;
    }
    const int entry = number - 32;
    return entry < kind.ipEntries && ip[sizeof(uint32_t) + kIpEntryBytes * entry] != 0;
}
} // namespace

const tagAlarmKind kInputs{offsetof(DEZ_DEVICECFG, devCounts) + DEZ_DEVCOUNT_ALARM_IN,
                           DEZ_GET_IPALARMINCFG,
                           sizeof(DEZ_IPALARMINCFG),
                           DEZ_MAX_IP_ALARMIN,
                           DEZ_GET_ALARMINCFG_V30,
                           sizeof(DEZ_ALARMINCFG_V30),
                           DEZ_GET_ALARMIN_HOLIDAY,
                           160};

const tagAlarmKind kOutputs{offsetof(DEZ_DEVICECFG, devCounts) + DEZ_DEVCOUNT_ALARM_OUT,
                            DEZ_GET_IPALARMOUTCFG,
                            sizeof(DEZ_IPALARMOUTCFG),
                            DEZ_MAX_IP_ALARMOUT,
                            DEZ_GET_ALARMOUTCFG_V30,
                            sizeof(DEZ_ALARMOUTCFG_V30),
                            DEZ_GET_ALARMOUT_HOLIDAY,
                            96};

int Read(const tagAlarmKind& kind, int userId, void* items, void* ipRecord, void* holidays)
{
    DEZ_DEVICECFG device;
    if (userId < 0 || items == nullptr || ipRecord == nullptr || Get(kDevice, userId, 0, &device) != 0)
    {
        return -1;
    }
    const int localCount = reinterpret_cast<const uint8_t*>(&device)[kind.countOffset];
    int failures = 0;
    std::vector<uint8_t> ip(kind.ipSize, 0);
    if (device.devCounts[DEZ_DEVCOUNT_IP] != 0 && !ReadInto(kind.ipCommand, kind.ipSize, userId, 0, ip.data()))
    {
        ++failures;
    }
    constexpr size_t kHolidayBytes = sizeof(tagDEZ_HOLIDAY_HANDLE);
    std::vector<uint8_t> records(kind.itemSize * static_cast<size_t>(kind.numbers), 0);
    std::vector<uint8_t> holidayRecords(kHolidayBytes * kind.numbers, 0);
    for (int number = 0; number < kind.numbers; ++number)
    {
        if (!InUse(kind, number, localCount, ip))
        {
            continue;
        }
        failures +=
            ReadInto(kind.itemCommand, kind.itemSize, userId, number, records.data() + kind.itemSize * number)
                ? 0
                : 1;
        failures += ReadInto(kind.holidayCommand, kHolidayBytes, userId, number,
                             holidayRecords.data() + kHolidayBytes * number)
                        ? 0
                        : 1;
    }
    std::memcpy(items, records.data(), records.size());
    if (holidays != nullptr)
    {
        std::memcpy(holidays, holidayRecords.data(), holidayRecords.size());
    }
    std::memcpy(ipRecord, ip.data(), ip.size());
    return failures;
}

int WriteFilled(unsigned int command, unsigned int size, int userId, const void* record, int number)
{
    if (userId < 0 || number < 0 || record == nullptr)
    {
        return -1;
    }
    std::vector<uint8_t> copy(static_cast<const uint8_t*>(record),
                              static_cast<const uint8_t*>(record) + size);
    if (SizeWord(copy.data()) == 0)
    {
        return 0;
    }
    return Set({0, command, kChannelAsPassed, size, 0}, userId, number, copy.data());
}

int ReadNumbered(unsigned int command, unsigned int size, int count, int userId, void* records)
{
    if (userId < 0 || records == nullptr)
    {
        return -1;
    }
    std::vector<uint8_t> working(static_cast<size_t>(size) * count, 0);
    int failures = 0;
    for (int number = 1; number <= count; ++number)
    {
        failures += ReadInto(command, size, userId, number, working.data() + size * (number - 1)) ? 0 : 1;
    }
    std::memcpy(records, working.data(), working.size());
    return failures;
}

int WriteNumbered(unsigned int command, unsigned int size, int count, int userId, const void* records)
{
    if (userId < 0 || records == nullptr)
    {
        return -1;
    }
    const auto* bytes = static_cast<const uint8_t*>(records);
    std::vector<uint8_t> working(bytes, bytes + static_cast<size_t>(size) * count);
    for (int number = 1; number <= count; ++number)
    {
        uint8_t* record = working.data() + size * (number - 1);
        if (SizeWord(record) != 0 &&
            Set({0, command, kChannelAsPassed, size, 0}, userId, number, record) != 0)
        {
            return -1;
        }
    }
    return 0;
}
} // namespace Dizid::AlarmSettings
