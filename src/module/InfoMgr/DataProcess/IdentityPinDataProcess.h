// TInfo_IdentityPin: the certificate a registered device or NVR showed at its first log-in (its
// SHA-256 fingerprint), pinned beside its row.  The table is made when first used, so a database
// of an older version opens and gains it; a pin whose row is gone is never read again (row keys
// are not reused).
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <string>

namespace Dizid
{

enum class EPinOwner : int32_t
{
    Device = 0, // TInfo_Device
    NVR = 1,    // TInfo_NVR
};

class CIdentityPinDataProcess
{
public:
    // The pinned fingerprint; empty when none is pinned (or it cannot be read).
    static std::string Select(EPinOwner owner, uint32_t lsh);
    // Pins fingerprint, in place of any pinned before; an empty one removes the pin.
    static bool Store(EPinOwner owner, uint32_t lsh, const std::string& fingerprint);
};

} // namespace Dizid
