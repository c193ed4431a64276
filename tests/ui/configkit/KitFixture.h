// A record of a fixed byte layout for the kit's tests, and the fake record calls bound as the
// kit's SDK.
#pragma once

#include "support/FakeConfigSdk.h"
#include "ui/configkit/DeviceRecords.h"

#include <cstdint>
#include <cstring>

namespace KitTest
{

struct tagTestRecord
{
    uint32_t dwSize;
    uint16_t wPort;
    uint8_t byMode;
    uint8_t byEnable;
    char sName[8];
    char sAddress[16];
    uint32_t dwBits;
    uint8_t byHour;
    uint8_t byMinute;
    uint8_t byRes[2];
};
static_assert(sizeof(tagTestRecord) == 40, "a fixed byte layout");

inline tagTestRecord SampleRecord(uint16_t port = 554)
{
    tagTestRecord record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    record.wPort = port;
    record.byMode = 2;
    record.byEnable = 1;
    std::strcpy(record.sName, "cam");
    std::strcpy(record.sAddress, "192.168.1.64");
    record.dwBits = 0x1;
    record.byHour = 7;
    record.byMinute = 45;
    return record;
}

inline tagConfigSdk Bind(DizidTest::CFakeConfigSdk& fake)
{
    tagConfigSdk sdk;
    sdk.get = [&fake](int user, unsigned int command, int channel, void* buffer, unsigned int size,
                      unsigned int* returned)
    { return fake.Get(user, command, channel, buffer, size, returned); };
    sdk.set = [&fake](int user, unsigned int command, int channel, const void* buffer, unsigned int size)
    { return fake.Set(user, command, channel, buffer, size); };
    sdk.lastError = [] { return DizidTest::CFakeConfigSdk::LastError(); };
    return sdk;
}

inline tagRecordKey Key(unsigned int getCommand, int channel, const QString& name)
{
    return {getCommand, getCommand + 1, channel, name};
}

} // namespace KitTest
