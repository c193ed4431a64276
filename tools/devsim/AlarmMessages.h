// The alarm messages a simulated device sends: the kinds it knows, a request (which
// alarm, for which channels, inputs and disks, how many and how fast) as the control
// port and the profile give it, and the bytes of the n-th message of a request.
//
// A request names one kind and options, each "key=value":
//   channel=N[-M]  input=N[-M]  disk=N[-M]  serial=TEXT  count=N  rate=N  format=v30|basic  type=N
// Ranges cycle from one message to the next: the input fastest, then the channel, then
// the disk.  Channels are numbered as the device numbers them (first channel = 1 on
// most devices); "serial" makes the message claim another serial than the device's.
// Stateless functions: any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace DevSim
{
struct tagValueRange
{
    uint32_t first = 0;
    uint32_t last = 0;
    bool given = false;

    uint32_t Count() const { return last - first + 1; }
};

struct tagAlarmRequest
{
    size_t kind = 0; // index into the kind table
    tagValueRange channel;
    tagValueRange input;
    tagValueRange disk;
    std::string serial; // empty: the device's own
    uint32_t count = 1;
    uint32_t rate = 0; // messages per second; 0: all at once
    bool basic = false;
    bool typeGiven = false;
    uint32_t type = 0; // overrides the alarm type of the alarm-info kinds
};

// words[0] is the kind, the rest options.  False with the reason on a bad word.
bool ParseAlarmRequest(const std::vector<std::string>& words, tagAlarmRequest& request, std::string& error);
// Checks the values against the records for a device whose first channel is
// firstChannel (every value of every range must fit).
bool CheckAlarmRequest(const tagAlarmRequest& request, uint32_t firstChannel, std::string& error);
// The payload of the kAlarmPush frame of the n-th message of a checked request.
std::vector<uint8_t> BuildAlarmPush(const tagAlarmRequest& request, uint64_t n, const std::string& serial,
                                    uint32_t firstChannel);
// The kind's message code (DEZ_MSG_...).
uint32_t AlarmMessageCode(const tagAlarmRequest& request);
// "alarmin, hddfull, ..." for messages.
std::string AlarmKindNames();
} // namespace DevSim
