// Helpers shared by the SDK's entry points: results, the started check, the
// greeting of a new link, one request/answer step on a log-in's link and the
// secondary links a log-in opens.  Each sets the calling thread's last error on
// failure.
#pragma once

#include "DeviceLink.h"
#include "SdkCore.h"

#include "platform/DevWire/DevWire.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Dudizavu
{
inline CSdkCore& Core()
{
    return CSdkCore::Instance();
}

inline DEZ_BOOL Result(bool ok)
{
    return ok ? DEZ_TRUE : DEZ_FALSE;
}

// Sets the last error and returns -1 (for calls that return a handle).
int FailHandle(unsigned int error);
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
// Connects, makes the TLS handshake and says hello.  Null with the last error set on
// failure.
std::shared_ptr<CDeviceLink> Greet(const std::string& address, uint16_t port, DevWire::Deadline deadline);
// Whether a secondary link reached the log-in's own device (the certificate of the
// log-in); false with DEZ_ERR_CERTIFICATE_CHANGED and the link cut otherwise: no
// session id or link token goes to another.
bool SameDevice(CDeviceLink& link, const tagSession& session);
// The start of a secondary link's open request: the log-in's session id and link token.
void WriteLinkOpen(DevWire::CWriter& open, const tagSession& session);
// A connection of its own for a log-in (talk, broadcast, streams): TLS and hello, then
// openCode with the log-in's session id and link token followed by request, all within
// the connect time-out; answer (may be null) gets the answer's body.  Null with the
// last error set on failure.
std::shared_ptr<CDeviceLink> OpenSecondaryLink(int userID, uint16_t openCode, const DevWire::CWriter& request,
                                               std::vector<uint8_t>* answer = nullptr);
} // namespace Dudizavu
