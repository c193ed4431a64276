// The configuration commands a simulated device answers: one table entry per
// record (get and set command numbers, size, what the channel argument names, and
// how the default record is built).  Adding a command is one entry here and one
// record type in the SDK header.
//
// A record a client never set is built from the device's profile and live state;
// a record a client set comes from the store, with the fields the device owns
// (counts, serial, versions) patched in on every read.
#pragma once

#include "SimDevice.h"

#include <cstdint>
#include <vector>

namespace DevSim
{
enum class ChannelScope
{
    Device,   // the channel argument is ignored
    Video,    // an analog or IP channel number
    Zero,     // a zero channel number (1..)
    AlarmIn,  // a local (0-31) or IP (32+) alarm input number
    AlarmOut, // a local (0-31) or IP (32+) alarm output number
    Protocol, // a custom protocol number (1-16)
    Array,    // a RAID array number (0-15)
};

// The kinds of device that answer a command (DeviceKindOf of the profile); the
// others fail it with DEZ_ERR_UNSUPPORTED.
enum DeviceKind : uint32_t
{
    kKindDvr = 1,
    kKindNvr = 2,
    kKindIpc = 4,
    kKindEncoder = 8,
    kKindOther = 16,
    kAllKinds = 31,
};

struct tagCommandEntry;
using BuildFn = void (*)(const CSimDevice& device, int32_t channel, std::vector<uint8_t>& record);
using ReadFn = int (*)(const CSimDevice& device, const tagCommandEntry& entry, int32_t channel,
                       std::vector<uint8_t>& record);
using WriteFn = int (*)(CSimDevice& device, const tagCommandEntry& entry, int32_t channel,
                        const std::vector<uint8_t>& record);

struct tagCommandEntry
{
    uint32_t getCommand; // also the record's slot in the store
    uint32_t setCommand;
    uint32_t size;
    ChannelScope scope;
    BuildFn build;           // the default record
    BuildFn patch = nullptr; // fields the device owns, laid over a stored record
    ReadFn read = nullptr;   // null: stored or built, then patched
    WriteFn write = nullptr; // null: stored as given
    uint32_t kinds = kAllKinds;
    // A capability document that decides in place of kinds for a device with documents: the
    // record is answered exactly when they hold it.  Null: the kinds alone decide.
    const char* document = nullptr;
};

const std::vector<tagCommandEntry>& CommandTable();

// Both return 0 or a DEZ_ERR_ number (unknown command or one the device's kind does
// not answer, bad channel, wrong size).
int ReadConfig(const CSimDevice& device, uint32_t command, int32_t channel, std::vector<uint8_t>& record);
int WriteConfig(CSimDevice& device, uint32_t command, int32_t channel, const std::vector<uint8_t>& record);
// 0 when WriteConfig would take a record of this size for the set command and channel, else
// the error it would answer.
int WritableRecord(const CSimDevice& device, uint32_t command, int32_t channel, size_t size);

// The device clock as seconds ahead of this computer's local time (negative: behind).
int64_t ClockOffset(const CSimDevice& device);
bool SetClockOffset(CSimDevice& device, int64_t seconds);
} // namespace DevSim
