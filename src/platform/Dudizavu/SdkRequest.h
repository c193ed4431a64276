// Helpers shared by the SDK's entry points: results, the started check, the
// greeting of a new link and one request on a log-in's link.  Each sets the
// calling thread's last error on failure.
#pragma once

#include "DeviceLink.h"
#include "SdkCore.h"

#include "platform/Dudizavu/Dudizavu.h"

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
// True when DEZ_Init has run; else DEZ_ERR_NOT_INITIALISED.
bool Started();
unsigned int ConnectError(DevWire::IoStatus status);
// Connects and says hello; the device's challenge goes to nonce.  Null with the
// last error set on failure.
std::shared_ptr<CDeviceLink> Greet(const std::string& address, uint16_t port, DevWire::Deadline deadline,
                                   uint8_t (&nonce)[DevWire::kNonceSize]);
// One request on a log-in's link within the connect time-out.
bool Request(int userID, uint16_t code, const DevWire::CWriter& request, std::vector<uint8_t>& body);
} // namespace Dudizavu
