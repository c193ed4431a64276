// Free helpers of the core: the executable's folder, folders, time and IPv4 texts,
// host-name resolution.
//
// None throws; each reports failure by its result.  All may run on any thread; only
// GetCurExeDir keeps state (the cached folder, fixed once found).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Dizid
{

// Longest path the folder helpers accept (characters, without the terminating zero).
constexpr std::size_t kMaxHelperPath = 259;

// The executable's folder with its final separator; empty when the runtime cannot
// tell (then the next call asks again).  The reference stays valid until exit.
const std::string& GetCurExeDir();

// Creates every folder named by the path up to its last "/" or "\": "a/b/c/" creates
// a, a/b and a/b/c; "a/b/c" only a and a/b.  Existing folders and failures are
// ignored; a path longer than kMaxHelperPath creates nothing.
void MakeFullPathDir(const char* path);

// Deletes a file, or a folder with everything in it.  Symbolic links are deleted
// themselves, never followed.  Stops at the first entry that cannot be deleted and
// returns false (entries not yet visited stay); false also for a null path or one
// longer than kMaxHelperPath.
bool DeleteDir(const char* path);

// Whether text is a time of day "h:m:s": three fields of one or two digits, hours at
// most 23, minutes and seconds at most 59 (7:5:9 and 23:59:59 pass, 24:00:00 fails).
bool IsStrTimeValid(const char* text);

// Checks a dotted IPv4 text (digits, blanks around numbers, exactly three dots, four
// numbers below 256) and gives the address in host order, first number highest.
// The empty text is valid with address 0; on failure the address is 0.
bool checkIPStr(char* text, unsigned long* address);

// The host's addresses as texts, in the resolver's order: IPv4 as "a.b.c.d", IPv6 as
// eight groups of four lowercase hex digits ("0000:...:0001", zero groups not shortened).
// Empty for an empty host or when resolution fails.  May block on the resolver.
std::vector<std::string> GetAddressByName(const std::string& host);

// A name a device chose, as the client keeps it: the bytes up to the field's first zero
// (or the whole field) as UTF-8 (valid UTF-8 kept, other runs read as GBK, a byte neither takes
// U+FFFD), without hidden characters (WithoutHiddenCharacters: controls, which would break the
// lines and tables it is shown in, and the bidirectional and invisible ones, which would let it
// read as another).
std::string DeviceFieldText(const char* field, std::size_t size);

// Page-file usage of the process; this platform has none to report: always 0.
uint64_t GetProcessPagefileUsage();

} // namespace Dizid
