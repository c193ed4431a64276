// The one request/answer step every device call shares: the SDK must be started,
// the log-in id must be known, and the answer's status becomes the last error.
#pragma once

#include "DeviceLink.h"

#include "platform/DevWire/DevWire.h"

#include <cstdint>
#include <memory>
#include <string>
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

// The last error of a connect that failed with status.
unsigned int ConnectError(DevWire::IoStatus status);
// Connects and says hello; the device's challenge goes to nonce.  Null with the
// last error set on failure.
std::shared_ptr<CDeviceLink> Greet(const std::string& address, uint16_t port, DevWire::Deadline deadline,
                                   uint8_t (&nonce)[DevWire::kNonceSize]);
// A connection of its own for a log-in (talk, broadcast): hello, then openCode with
// the log-in's session token followed by request, all within the connect time-out.
// Null with the last error set on failure.
std::shared_ptr<CDeviceLink> OpenSecondaryLink(int userID, uint16_t openCode,
                                               const DevWire::CWriter& request);
} // namespace Dudizavu
