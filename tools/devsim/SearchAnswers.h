// The results of a device's searches, worked out from its recording plan, its labels
// and the search's condition record, as the SDK's answer records.
//
// Stateless beyond the device: any thread may call these.
#pragma once

#include "SimDevice.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace DevSim
{
// A DEZ_TIME in local time as calendar seconds; false for a field out of range.
bool FromDezTime(const DEZ_TIME& time, int64_t& seconds);
DEZ_TIME ToDezTime(int64_t seconds);
// The bytes of a fixed-width text field up to its first zero (all of it when there is none).
std::string FieldText(const char* field, size_t width);

// The entries a log search's condition record finds, at most DEZ_MAX_RESULTS_PER_SEARCH of them
// in time order; 0 or DEZ_ERR_PARAMETER for a malformed condition.
int FoundLogEntries(CSimDevice& device, const std::vector<uint8_t>& condition,
                    std::vector<tagLogEntry>& found);
// The SDK's answer record (DEZ_LOG_V30) of each entry, appended to records.
void AppendLogRecords(const tagLogEntry* entries, size_t count, std::vector<uint8_t>& records);

// The results of a search of kind (DevWire::SearchKind) for the condition record, at
// most DEZ_MAX_RESULTS_PER_SEARCH of them in time order, as of now.  recordSize gets the
// size of one answer record.  Returns 0 or a DEZ_ERR_ number: DEZ_ERR_UNSUPPORTED from a
// device without recordings (or a PC-NVR search of another device), DEZ_ERR_CHANNEL for
// a channel it does not have, DEZ_ERR_PARAMETER for a malformed condition.
// A recording's size is what its playback sends, known once its media loop is encoded: with
// sizesPending null the call waits for that; otherwise it does not wait, and sets
// *sizesPending when a size was not known yet (the results then hold 0 for it).
int SearchResults(CSimDevice& device, uint32_t kind, const std::vector<uint8_t>& condition, int64_t now,
                  std::vector<uint8_t>& results, size_t& recordSize, bool* sizesPending = nullptr);
} // namespace DevSim
