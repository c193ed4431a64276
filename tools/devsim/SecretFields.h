// The passwords, keys and communities a record holds.  A device never answers one
// back: a read gives it zeroed.  A client that read a record, changed something else
// and wrote it back sends the secret zeroed too, so a secret written all zero keeps
// the one the device holds.
//
// Thread-safe: free functions over the given bytes and the device's store.
#pragma once

#include "CommandTable.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace DevSim
{
struct tagSecretSpan
{
    size_t offset;
    size_t length;

    bool operator==(const tagSecretSpan& other) const
    {
        return offset == other.offset && length == other.length;
    }
};

// Where a record's secrets lie; it may depend on the record (a Wi-Fi key lies where
// the record's security mode puts it).
using SecretSpansFn = std::vector<tagSecretSpan> (*)(const std::vector<uint8_t>& record);

void HideSecrets(SecretSpansFn spans, std::vector<uint8_t>& record);
// Each secret of written that is all zero takes the stored record's bytes, when the
// stored record has that secret at the same place.
void KeepUnsentSecrets(SecretSpansFn spans, const std::vector<uint8_t>& stored,
                       std::vector<uint8_t>& written);

std::vector<tagSecretSpan> EmailSecrets(const std::vector<uint8_t>& record);
std::vector<tagSecretSpan> FtpSecrets(const std::vector<uint8_t>& record);
std::vector<tagSecretSpan> SnmpSecrets(const std::vector<uint8_t>& record);
std::vector<tagSecretSpan> WifiSecrets(const std::vector<uint8_t>& record);
std::vector<tagSecretSpan> NetSecrets(const std::vector<uint8_t>& record);
// The password of each DDNS host type's entry.
std::vector<tagSecretSpan> DdnsSecrets(const std::vector<uint8_t>& record);
std::vector<tagSecretSpan> MultiNetSecrets(const std::vector<uint8_t>& record);
// The IP devices' passwords and each IP channel's source password (where its kind has one).
std::vector<tagSecretSpan> IpParaSecrets(const std::vector<uint8_t>& record);
std::vector<tagSecretSpan> IpParaV31Secrets(const std::vector<uint8_t>& record);

// A write keeping the secrets a device-wide record's client did not send.
int WriteKeepingSecrets(SecretSpansFn spans, CSimDevice& device, const tagCommandEntry& entry,
                        const std::vector<uint8_t>& record);

inline void NoOwnPatch(const CSimDevice&, int32_t, std::vector<uint8_t>&) {}

template <SecretSpansFn Spans, BuildFn OwnPatch>
void PatchHidingSecrets(const CSimDevice& device, int32_t channel, std::vector<uint8_t>& record)
{
    OwnPatch(device, channel, record);
    HideSecrets(Spans, record);
}

template <SecretSpansFn Spans>
int WriteSecretRecord(CSimDevice& device, const tagCommandEntry& entry, int32_t,
                      const std::vector<uint8_t>& record)
{
    return WriteKeepingSecrets(Spans, device, entry, record);
}

// The entry of a device-wide record, its reads answering the secrets zeroed and its
// writes keeping unsent ones; OwnPatch is the entry's own patch (run first on a read).
template <SecretSpansFn Spans, BuildFn OwnPatch = NoOwnPatch>
tagCommandEntry WithSecrets(tagCommandEntry entry)
{
    entry.patch = PatchHidingSecrets<Spans, OwnPatch>;
    entry.write = WriteSecretRecord<Spans>;
    return entry;
}
} // namespace DevSim
