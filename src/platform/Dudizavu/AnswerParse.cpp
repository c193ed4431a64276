// Answer and push decoding, kept apart from the exchanges so it can be checked alone.
#include "AnswerParse.h"

#include "platform/Dudizavu/Dudizavu.h"

namespace Dudizavu
{
bool ParseLoginAnswer(const std::vector<uint8_t>& body, tagLoginAnswer& answer)
{
    DevWire::CReader reader(body);
    return reader.Raw(&answer.info, sizeof answer.info) &&
           reader.Raw(answer.sessionId.data(), answer.sessionId.size()) &&
           reader.Raw(answer.linkToken.data(), answer.linkToken.size()) && reader.AtEnd();
}

bool ParseHelloAnswer(const std::vector<uint8_t>& body, uint16_t& version)
{
    DevWire::CReader reader(body);
    return reader.U16(version) && reader.AtEnd();
}

bool ParseResolveAnswer(const std::vector<uint8_t>& body, std::string& address, uint32_t& port)
{
    DevWire::CReader reader(body);
    return reader.Text(address, DEZ_ADDRESS_BUFFER - 1) && reader.U32(port) && reader.AtEnd();
}

bool ParseU32Answer(const std::vector<uint8_t>& body, uint32_t& value)
{
    DevWire::CReader reader(body);
    return reader.U32(value) && reader.AtEnd();
}

bool ParseBlobAnswer(const std::vector<uint8_t>& body, size_t maxLength, const uint8_t*& data, size_t& size)
{
    DevWire::CReader reader(body);
    return reader.Blob(data, size, maxLength) && reader.AtEnd();
}

bool ParseSearchBatch(const std::vector<uint8_t>& body, size_t recordSize, tagSearchBatch& batch)
{
    DevWire::CReader reader(body);
    if (!reader.U32(batch.status) || !reader.U32(batch.error) ||
        !reader.Blob(batch.records, batch.size, DevWire::kMaxPayload) || !reader.AtEnd())
    {
        return false;
    }
    return batch.status != DEZ_FIND_FOUND ||
           (recordSize != 0 && batch.size != 0 && batch.size % recordSize == 0);
}

bool ParseQueryAnswer(const std::vector<uint8_t>& body, unsigned int count, const uint8_t*& status,
                      const uint8_t*& answers, size_t& answersSize)
{
    DevWire::CReader reader(body);
    size_t statusSize = 0;
    return reader.Blob(status, statusSize, DevWire::kMaxPayload) &&
           reader.Blob(answers, answersSize, DevWire::kMaxPayload) && reader.AtEnd() &&
           statusSize == static_cast<size_t>(count) * sizeof(uint32_t);
}

bool ParseAlarmPush(const std::vector<uint8_t>& payload, uint32_t& command, char (&serial)[DEZ_SERIALNO_LEN],
                    const uint8_t*& data, size_t& length)
{
    DevWire::CReader reader(payload);
    return reader.U32(command) && reader.Raw(serial, sizeof serial) &&
           reader.Blob(data, length, DEZ_MAX_ALARM_PAYLOAD) && reader.AtEnd();
}

bool ParsePlaybackProgress(const std::vector<uint8_t>& payload, uint32_t& position)
{
    return ParseU32Answer(payload, position) && position <= DEZ_PLAYPOS_DONE;
}
} // namespace Dudizavu
