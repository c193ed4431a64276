// A device record as a dialog's round trip sees it: read whole as the device answers it now, and
// compared with the same record before one field was changed and confirmed, every byte outside the
// field's span (and a span the change decides as well) expected as it was.  Header-only.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "support/UiThreadWatch.h"

#include <cstddef>
#include <string>
#include <vector>

namespace DizidTest
{
// The bytes of a record a change may move.
struct tagRecordSpan
{
    size_t offset = 0;
    size_t size = 0;

    bool Holds(size_t at) const { return at >= offset && at < offset + size; }
};
#define DIZID_SPAN(Record, member)                                                                           \
    (::DizidTest::tagRecordSpan{offsetof(Record, member), sizeof(Record::member)})

// The record as the device answers it now, whatever its size (off the UI thread, so that a UI-thread
// watch sees only the dialog's calls); empty when the read fails.
inline std::vector<unsigned char> DeviceRecordBytes(int login, unsigned int getCommand, int channel)
{
    std::vector<unsigned char> bytes(64 * 1024);
    unsigned int returned = 0;
    const bool read = OffUiThread(
        [&]
        {
            return DEZ_GetDVRConfig(login, getCommand, channel, bytes.data(), unsigned(bytes.size()),
                                    &returned) == DEZ_TRUE;
        });
    bytes.resize(read ? returned : 0);
    return bytes;
}

// The offsets where the two differ outside both spans, a dozen of them named ("@at: before->after");
// changedInside tells whether a byte of the changed span moved.
inline std::string RecordDrift(const std::vector<unsigned char>& before,
                               const std::vector<unsigned char>& after, tagRecordSpan changed,
                               tagRecordSpan follows, bool& changedInside)
{
    std::string drift;
    int named = 0;
    changedInside = false;
    for (size_t at = 0; at < before.size() && at < after.size(); ++at)
    {
        if (before[at] == after[at])
            continue;
        if (changed.Holds(at))
        {
            changedInside = true;
            continue;
        }
        if (follows.Holds(at))
            continue;
        if (++named <= 12)
            drift += (drift.empty() ? "@" : " @") + std::to_string(at) + ": " + std::to_string(before[at]) +
                     "->" + std::to_string(after[at]);
    }
    if (named > 12)
        drift += " and " + std::to_string(named - 12) + " more";
    return drift;
}
} // namespace DizidTest
