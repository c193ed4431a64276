// One answer frame of the stream media server as bytes, for a scripted server to send: the
// first byte is a leading byte the caller chooses (the fuzz input's call picker), or none.
#pragma once

#include "platform/DevWire/DevWire.h"
#include "platform/DevWire/WireSocket.h"

#include <cstdint>
#include <string>
#include <vector>

namespace DizidTest
{
inline std::string ScriptedAnswer(uint16_t code, uint32_t sequence, int32_t status,
                                  const DevWire::CWriter& body)
{
    const std::vector<uint8_t> payload = DevWire::AnswerPayload(status, body.Data());
    DevWire::tagFrameHeader header;
    header.code = static_cast<uint16_t>(code | DevWire::kAnswerFlag);
    header.sequence = sequence;
    header.length = static_cast<uint32_t>(payload.size());
    std::string bytes(DevWire::kHeaderSize, '\0');
    DevWire::EncodeHeader(header, reinterpret_cast<uint8_t*>(bytes.data()));
    return bytes + std::string(payload.begin(), payload.end());
}
} // namespace DizidTest
