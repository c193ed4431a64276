// libFuzzer entry for the compression capability document's reader (IPCEncode::ParseDocument):
// the input is a device's answer.  Every name stays terminated within its field, and reading the
// same document again over the record it made changes nothing.
#include "module/InfoMgr/ConfigService/IPCEncodeInfo.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
void Check(bool holds, const char* what)
{
    if (!holds)
    {
        std::fprintf(stderr, "compression fuzz: %s\n", what);
        std::abort();
    }
}

template <std::size_t Slots, std::size_t Bytes>
void CheckNames(const char (&names)[Slots][Bytes])
{
    for (const auto& name : names)
        Check(std::memchr(name, 0, Bytes) != nullptr, "a name fills its field without its end");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string document(reinterpret_cast<const char*>(data), size);
    Dizid::_tagIPCEncodeParameters record = Dizid::IPCEncode::InitialParameters();
    Dizid::IPCEncode::ParseDocument(document, record);
    CheckNames(record.mainResolutionNames);
    CheckNames(record.subResolutionNames);
    Dizid::_tagIPCEncodeParameters again = record;
    Dizid::IPCEncode::ParseDocument(document, again);
    Check(std::memcmp(&again, &record, sizeof record) == 0, "a second reading changed the record");
    return 0;
}
