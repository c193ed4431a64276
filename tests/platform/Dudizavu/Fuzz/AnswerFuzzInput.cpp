#include "AnswerFuzzInput.h"

#include "platform/Dudizavu/AnswerParse.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/SdkRequest.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace DizidTest
{
namespace
{
using Body = std::vector<std::uint8_t>;

enum EDecoder : std::uint8_t
{
    kLogin,
    kResolve,
    kHello,
    kRecord,
    kQuery,
    kSearchId,
    kSearchBatch,
    kLabelId,
    kPicture,
    kAlarmPush,
    kProgress,
    kDecoderCount
};

// The record sizes of the searches a batch may carry.
constexpr std::size_t kRecordSizes[] = {sizeof(DEZ_FINDDATA_V30),        sizeof(tagDEZ_FINDDATA_PCNVR),
                                        sizeof(tagDEZ_FINDLABEL_DATA),   sizeof(tagDEZ_SMART_SEARCH_RET),
                                        sizeof(tagDEZ_SEARCH_EVENT_RET), sizeof(tagDEZ_FIND_PICTURE)};

void Check(bool holds, const char* what)
{
    if (!holds)
    {
        std::fprintf(stderr, "answer fuzz: %s\n", what);
        std::abort();
    }
}

void CheckSpan(const Body& body, const std::uint8_t* at, std::size_t size)
{
    Check(size == 0 || (at >= body.data() && at + size <= body.data() + body.size()),
          "span outside the body");
}

void RunRecord(const Body& body, std::uint8_t bufferSize)
{
    // Exactly bufferSize bytes on the heap: a copy past them is an overflow the sanitizer reports.
    std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[bufferSize]);
    unsigned int returned = 0;
    if (Dudizavu::TakeRecord(body, buffer.get(), bufferSize, &returned))
        Check(returned <= bufferSize && 4 + returned == body.size(), "a record taken with a wrong size");
}

void RunQuery(const Body& body, unsigned int count)
{
    const std::uint8_t* status = nullptr;
    const std::uint8_t* answers = nullptr;
    std::size_t answersSize = 0;
    if (!Dudizavu::ParseQueryAnswer(body, count, status, answers, answersSize))
        return;
    CheckSpan(body, status, count * sizeof(std::uint32_t));
    CheckSpan(body, answers, answersSize);
    Check(8 + count * sizeof(std::uint32_t) + answersSize == body.size(),
          "a query answer of the wrong length");
}

void RunBatch(const Body& body, std::size_t recordSize)
{
    Dudizavu::tagSearchBatch batch;
    if (!Dudizavu::ParseSearchBatch(body, recordSize, batch))
        return;
    CheckSpan(body, batch.records, batch.size);
    Check(12 + batch.size == body.size(), "a batch of the wrong length");
    Check(batch.status != DEZ_FIND_FOUND || (batch.size > 0 && batch.size % recordSize == 0),
          "a found batch without whole records");
}

void RunBlob(const Body& body, std::size_t limit)
{
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    if (!Dudizavu::ParseBlobAnswer(body, limit, data, size))
        return;
    CheckSpan(body, data, size);
    Check(size <= limit && 4 + size == body.size(), "a blob of the wrong length");
}

void RunPush(const Body& body)
{
    std::uint32_t command = 0;
    char serial[DEZ_SERIALNO_LEN];
    const std::uint8_t* payload = nullptr;
    std::size_t length = 0;
    if (!Dudizavu::ParseAlarmPush(body, command, serial, payload, length))
        return;
    CheckSpan(body, payload, length);
    Check(length <= DEZ_MAX_ALARM_PAYLOAD && 4 + DEZ_SERIALNO_LEN + 4 + length == body.size(),
          "an alarm push of the wrong length");
}
} // namespace

void RunAnswerFuzzInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return;
    const std::uint8_t decoder = data[0] % kDecoderCount;
    const std::uint8_t sizeByte = data[1];
    const Body body(data + 2, data + size);
    switch (decoder)
    {
    case kLogin:
    {
        Dudizavu::tagLoginAnswer answer;
        const bool ok = Dudizavu::ParseLoginAnswer(body, answer);
        Check(ok == (body.size() == sizeof answer.info + answer.sessionId.size() + answer.linkToken.size()),
              "a log-in answer of the wrong length decoded");
        break;
    }
    case kResolve:
    {
        std::string address;
        std::uint32_t port = 0;
        if (Dudizavu::ParseResolveAnswer(body, address, port))
            Check(address.size() < DEZ_ADDRESS_BUFFER && 2 + address.size() + 4 == body.size(),
                  "a resolved address too long or of the wrong length");
        break;
    }
    case kHello:
    {
        std::uint16_t version = 0;
        Check(Dudizavu::ParseHelloAnswer(body, version) == (body.size() == 2),
              "a hello answer of the wrong length taken");
        break;
    }
    case kRecord:
        RunRecord(body, sizeByte);
        break;
    case kQuery:
        RunQuery(body, sizeByte);
        break;
    case kSearchId:
    {
        std::uint32_t value = 0;
        Check(Dudizavu::ParseU32Answer(body, value) == (body.size() == 4), "a search id of the wrong length");
        break;
    }
    case kSearchBatch:
        RunBatch(body, kRecordSizes[sizeByte % (sizeof kRecordSizes / sizeof kRecordSizes[0])]);
        break;
    case kLabelId:
        RunBlob(body, sizeof(tagDEZ_LABEL_IDENTIFY));
        break;
    case kPicture:
        RunBlob(body, sizeByte == 0 ? DevWire::kMaxPayload : sizeByte);
        break;
    case kAlarmPush:
        RunPush(body);
        break;
    default:
    {
        std::uint32_t position = 0;
        if (Dudizavu::ParsePlaybackProgress(body, position))
            Check(position <= DEZ_PLAYPOS_DONE && body.size() == 4, "a progress out of range");
        break;
    }
    }
}

std::vector<std::string> AnswerFuzzSeeds()
{
    auto seed = [](EDecoder decoder, std::uint8_t size, const DevWire::CWriter& body)
    {
        return std::string{static_cast<char>(decoder), static_cast<char>(size)} +
               std::string(body.Data().begin(), body.Data().end());
    };
    const std::string zeros(512, '\0');
    std::vector<std::string> seeds;
    seeds.push_back(
        seed(kLogin, 0,
             DevWire::CWriter().Raw(zeros.data(), sizeof(DEZ_DEVICEINFO_V30) + DevWire::kTokenSize +
                                                      DevWire::kLinkTokenSize)));
    seeds.push_back(seed(kResolve, 0, DevWire::CWriter().Text("127.0.0.2").U32(8000)));
    seeds.push_back(seed(kHello, 0, DevWire::CWriter().U16(1)));
    seeds.push_back(seed(kRecord, 64, DevWire::CWriter().Blob(zeros.data(), 40)));
    seeds.push_back(seed(kQuery, 2, DevWire::CWriter().Blob(zeros.data(), 8).Blob(zeros.data(), 100)));
    seeds.push_back(seed(kSearchId, 0, DevWire::CWriter().U32(3)));
    seeds.push_back(
        seed(kSearchBatch, 0,
             DevWire::CWriter().U32(DEZ_FIND_FOUND).U32(0).Blob(zeros.data(), 2 * sizeof(DEZ_FINDDATA_V30))));
    seeds.push_back(seed(kSearchBatch, 2, DevWire::CWriter().U32(DEZ_FIND_END).U32(0).Blob(nullptr, 0)));
    seeds.push_back(seed(kLabelId, 0, DevWire::CWriter().Blob(zeros.data(), sizeof(tagDEZ_LABEL_IDENTIFY))));
    seeds.push_back(seed(kPicture, 16, DevWire::CWriter().Blob("\xff\xd8\xff\xd9", 4)));
    seeds.push_back(
        seed(kAlarmPush, 0,
             DevWire::CWriter().U32(0x4000).Raw(zeros.data(), DEZ_SERIALNO_LEN).Blob(zeros.data(), 60)));
    seeds.push_back(seed(kProgress, 0, DevWire::CWriter().U32(42)));
    return seeds;
}
} // namespace DizidTest
