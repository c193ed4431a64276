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
// The nonces a hello exchanged: ours (drawn by HelloRequest) and the device's.
struct tagGreeting
{
    uint8_t client[DevWire::kNonceSize] = {};
    uint8_t device[DevWire::kNonceSize] = {};
    DevWire::tagNonces Nonces() const { return {device, client}; }
};
// The hello's payload with a fresh nonce of ours; false when no random bytes could be had.
bool HelloRequest(tagGreeting& greeting, DevWire::CWriter& hello);
// Reads the device's nonce from a hello answer's body; false when malformed.
bool TakeHelloAnswer(const std::vector<uint8_t>& body, tagGreeting& greeting);
// Connects and says hello.  Null with the last error set on failure.
std::shared_ptr<CDeviceLink> Greet(const std::string& address, uint16_t port, DevWire::Deadline deadline,
                                   tagGreeting& greeting);
// The start of a secondary link's open request: the log-in's session id and the
// link's proof under the log-in's link key.
void WriteLinkProof(DevWire::CWriter& open, const tagSession& session, const tagGreeting& greeting,
                    uint16_t openCode);
// A connection of its own for a log-in (talk, broadcast, streams): hello, then
// openCode with the log-in's link proof followed by request, all within the
// connect time-out; answer (may be null) gets the answer's body.  The link is
// sealed under keys of its own from then on.  Null with the last
// error set on failure.
std::shared_ptr<CDeviceLink> OpenSecondaryLink(int userID, uint16_t openCode, const DevWire::CWriter& request,
                                               std::vector<uint8_t>* answer = nullptr);
} // namespace Dudizavu
