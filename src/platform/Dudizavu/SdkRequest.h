// The one request/answer step every device call shares: the SDK must be started,
// the log-in id must be known, and the answer's status becomes the last error.
#pragma once

#include "platform/DevWire/DevWire.h"

#include <cstdint>
#include <vector>

namespace Dudizavu
{
// True when DEZ_Init has been called; else false with DEZ_ERR_NOT_INITIALISED.
bool Started();
// One request on a log-in's link within the connect time-out; the answer's body
// into body.  False with the last error set (the device's status or the link's).
bool Request(int userID, uint16_t code, const DevWire::CWriter& request, std::vector<uint8_t>& body);
// The answer's record (a blob) into the caller's buffer; bytesReturned (may be
// null) gets the record's size.  DEZ_ERR_BUFFER_TOO_SMALL when it does not fit.
bool TakeRecord(const std::vector<uint8_t>& body, void* buffer, unsigned int bufferSize,
                unsigned int* bytesReturned);
} // namespace Dudizavu
