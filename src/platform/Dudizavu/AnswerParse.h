// Decoding of what a device sends back: answer bodies and pushed frames.  Each
// function only reads (every bound checked, no last error set): false means the
// device sent something malformed, which the caller reports as DEZ_ERR_BAD_DATA.
// Spans returned point into the buffer they were read from.
#pragma once

#include "platform/DevWire/DevWire.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Dudizavu
{
struct tagLoginAnswer
{
    DEZ_DEVICEINFO_V30 info{};
    std::array<uint8_t, DevWire::kTokenSize> sessionId{};
    std::array<uint8_t, DevWire::kLinkTokenSize> linkToken{};
};
// Device information record, session id and link token, nothing after.
bool ParseLoginAnswer(const std::vector<uint8_t>& body, tagLoginAnswer& answer);

// A hello answer: the device's protocol version, nothing after.
bool ParseHelloAnswer(const std::vector<uint8_t>& body, uint16_t& version);

// A resolve: the address (shorter than DEZ_ADDRESS_BUFFER) and the port.
bool ParseResolveAnswer(const std::vector<uint8_t>& body, std::string& address, uint32_t& port);

// One u32 and nothing after (a search id, a playback channel).
bool ParseU32Answer(const std::vector<uint8_t>& body, uint32_t& value);

// One blob of at most maxLength bytes and nothing after (pictures, label identifiers).
bool ParseBlobAnswer(const std::vector<uint8_t>& body, size_t maxLength, const uint8_t*& data, size_t& size);

struct tagSearchBatch
{
    uint32_t status = 0; // DEZ_FIND_...
    uint32_t error = 0;
    const uint8_t* records = nullptr;
    size_t size = 0;
};
// A batch of search results; a found batch holds one or more whole records of recordSize.
bool ParseSearchBatch(const std::vector<uint8_t>& body, size_t recordSize, tagSearchBatch& batch);

// The status words (count of them) and answers of a configuration query.
bool ParseQueryAnswer(const std::vector<uint8_t>& body, unsigned int count, const uint8_t*& status,
                      const uint8_t*& answers, size_t& answersSize);

// A pushed alarm: message code, sender serial and payload.
bool ParseAlarmPush(const std::vector<uint8_t>& payload, uint32_t& command, char (&serial)[DEZ_SERIALNO_LEN],
                    const uint8_t*& data, size_t& length);

// A playback progress frame: a position up to DEZ_PLAYPOS_DONE.
bool ParsePlaybackProgress(const std::vector<uint8_t>& payload, uint32_t& position);
} // namespace Dudizavu
