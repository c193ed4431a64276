// The device parameters of the configuration pages: their command-table entries
// (records per channel, alarm input or output, protocol, array, or per device, and
// the records of the SDK's dedicated calls), the queries of DEZ_GetDeviceConfig and
// the actions of DEZ_RemoteControl.  Each kind of device answers what its kind
// offers and fails the rest with DEZ_ERR_UNSUPPORTED.
//
// Thread-safe as the command table: state lives in the device's store.
#pragma once

#include "CommandTable.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace DevSim
{
const std::vector<tagCommandEntry>& ConfigCommandEntries();

// A profile's build date yymmdd as the device records carry it: yy << 16 | mm << 8 | dd.
uint32_t PackedBuildDate(uint32_t yymmdd);

// The fields of the device parameters the device owns (size, serial, software version,
// type and counts), in DEZ_DEVICECFG or DEZ_DEVICECFG_V40.
template <class T>
void PatchDeviceFields(const CSimDevice& device, T& record)
{
    const tagDeviceProfile& profile = device.Profile();
    const DEZ_DEVICEINFO_V30 info = device.Info();
    const std::string serial = device.Live().serial;
    record.devCfgSize = sizeof record;
    std::memset(record.devSerial, 0, sizeof record.devSerial);
    std::memcpy(record.devSerial, serial.data(), std::min(serial.size(), sizeof record.devSerial));
    record.devSoftwareVersion[0] = device.FirmwareVersion();
    record.devSoftwareVersion[1] = PackedBuildDate(profile.buildDate);
    record.devCounts[DEZ_DEVCOUNT_TYPE] = static_cast<uint8_t>(profile.typeCode);
    record.devCounts[DEZ_DEVCOUNT_ANALOG] = info.analogChannelCount;
    record.devCounts[DEZ_DEVCOUNT_FIRST_CHANNEL] = info.firstChannelNo;
    record.devCounts[DEZ_DEVCOUNT_DISKS] = info.diskCount;
    record.devCounts[DEZ_DEVCOUNT_ALARM_IN] = info.alarmInCount;
    record.devCounts[DEZ_DEVCOUNT_ALARM_OUT] = info.alarmOutCount;
    record.devCounts[DEZ_DEVCOUNT_IP] = info.ipChannelCount;
}

// One query of count entries: conditions holds count conditions of equal size; status
// gets one word per entry (0 or a DEZ_ERR_ number), answers the answers one after
// another.  Returns 0 or a DEZ_ERR_ number for the whole query.
int QueryConfig(const CSimDevice& device, uint32_t command, uint32_t count,
                const std::vector<uint8_t>& conditions, std::vector<uint8_t>& status,
                std::vector<uint8_t>& answers);

// One remote action with its input record.  Returns 0 or a DEZ_ERR_ number.
int RemoteControl(CSimDevice& device, uint32_t command, const std::vector<uint8_t>& input);
} // namespace DevSim
