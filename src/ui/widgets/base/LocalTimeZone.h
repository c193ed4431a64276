// The process's local time zone, read once.
#pragma once

namespace qDizid
{
// With TZ unset, the C library checks the zone file on disk at every local-time conversion, and
// Qt converts a file time on every styled picture it looks up: thousands of checks when a large
// dialog opens.  Naming the system's own zone file in TZ reads it once, with the same zone (Qt
// treats that value as "the system zone").  Call first thing in main, before any thread starts.
// Returns false when TZ was already set and is left as it is.
bool PinLocalTimeZone();
} // namespace qDizid
