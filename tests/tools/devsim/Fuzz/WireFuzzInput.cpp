#include "WireFuzzInput.h"

#include "platform/DevWire/WireSocket.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace DizidTest
{
namespace
{
constexpr std::uint32_t kSequence = 7;
constexpr std::uint16_t kRequestCode = DevWire::kGetConfig;

void Check(bool holds, const char* what)
{
    if (!holds)
    {
        std::fprintf(stderr, "wire fuzz: %s\n", what);
        std::abort();
    }
}

// Both ends of a socket pair, closed on every way out.
struct tagPair
{
    int ends[2] = {-1, -1};
    tagPair() { Check(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0, "no socket pair"); }
    ~tagPair()
    {
        DevWire::CloseSocket(ends[0]);
        DevWire::CloseSocket(ends[1]);
    }
};

void CheckSpan(const std::uint8_t* at, std::size_t size, const std::vector<std::uint8_t>& payload)
{
    const std::uint8_t* begin = payload.data();
    Check(size == 0 || (at >= begin && at + size <= begin + payload.size()), "span outside the payload");
}

template <typename T>
bool ReadValue(DevWire::CReader& reader, bool (DevWire::CReader::*read)(T&), std::size_t& taken)
{
    T value{};
    taken = sizeof(T);
    return (reader.*read)(value);
}

// One read chosen by op on the reader; checks what it handed out and what is left.
void ReadOne(DevWire::CReader& reader, std::uint8_t op, const std::vector<std::uint8_t>& payload)
{
    const std::size_t before = reader.Remaining();
    const bool wasOk = reader.Ok();
    const std::size_t limit = op >> 3;
    std::size_t taken = 0;
    bool ok = false;
    switch (op & 7)
    {
    case 0:
        ok = ReadValue(reader, &DevWire::CReader::U8, taken);
        break;
    case 1:
        ok = ReadValue(reader, &DevWire::CReader::U16, taken);
        break;
    case 2:
        ok = ReadValue(reader, &DevWire::CReader::U32, taken);
        break;
    case 3:
        ok = ReadValue(reader, &DevWire::CReader::I32, taken);
        break;
    case 4:
    {
        std::vector<std::uint8_t> out(limit);
        ok = reader.Raw(out.data(), out.size());
        taken = limit;
        break;
    }
    case 5:
    {
        std::string text;
        ok = reader.Text(text, limit);
        Check(!ok || text.size() <= limit, "text longer than allowed");
        taken = 2 + text.size();
        break;
    }
    default:
    {
        const std::uint8_t* blob = nullptr;
        std::size_t length = 0;
        ok = reader.Blob(blob, length, limit * 8);
        if (ok)
        {
            Check(length <= limit * 8, "blob longer than allowed");
            CheckSpan(blob, length, payload);
        }
        taken = 4 + length;
        break;
    }
    }
    Check(!ok || wasOk, "a read succeeded after a failed one");
    Check(ok == reader.Ok(), "the reader's state disagrees with the read");
    Check(ok ? reader.Remaining() == before - taken : reader.Remaining() == 0, "wrong remainder");
}

void ReadPayload(const DevWire::tagFrame& frame, const std::uint8_t* ops, std::size_t opCount)
{
    Check(frame.payload.size() == frame.header.length, "payload size differs from the header's");
    Check(frame.header.length <= DevWire::MaxPayloadOf(frame.header.code),
          "payload larger than its code allows");
    DevWire::CReader reader(frame.payload);
    for (std::size_t i = 0; i < opCount; ++i)
        ReadOne(reader, ops[i], frame.payload);
}

void CheckHeaderRoundTrip(const std::uint8_t* stream, std::size_t size)
{
    if (size < DevWire::kHeaderSize)
        return;
    DevWire::tagFrameHeader header;
    if (DevWire::DecodeHeader(stream, header) != DevWire::HeaderStatus::Ok)
        return;
    std::uint8_t encoded[DevWire::kHeaderSize];
    DevWire::EncodeHeader(header, encoded);
    Check(std::memcmp(encoded, stream, sizeof encoded) == 0, "a header encodes to other bytes");
}
enum EMode
{
    kInChunks,
    kExchange,
    kWholeFrames,
};

void SendAndClose(int fd, const std::uint8_t* data, std::size_t size)
{
    const int bufferSize = 1 << 20;
    ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &bufferSize, sizeof bufferSize);
    Check(DevWire::SendAll(fd, data, size, DevWire::DeadlineIn(1000)) == DevWire::IoStatus::Ok,
          "the peer's bytes could not be sent");
    ::shutdown(fd, SHUT_WR);
}

// A frame as split from the stream, or how the stream ended (code, sequence and
// payload empty then).
struct tagSplitFrame
{
    DevWire::IoStatus status = DevWire::IoStatus::Ok;
    std::uint16_t code = 0;
    std::uint32_t sequence = 0;
    std::vector<std::uint8_t> payload;
    bool operator==(const tagSplitFrame& other) const
    {
        return status == other.status && code == other.code && sequence == other.sequence &&
               payload == other.payload;
    }
};

// The frames of a stream the peer sent whole and then closed, split by hand.
std::vector<tagSplitFrame> SplitReference(const std::uint8_t* stream, std::size_t size)
{
    std::vector<tagSplitFrame> frames;
    std::size_t at = 0;
    for (;;)
    {
        tagSplitFrame frame;
        DevWire::tagFrameHeader header;
        if (size - at < DevWire::kHeaderSize)
            frame.status = DevWire::IoStatus::Closed;
        else if (DevWire::DecodeHeader(stream + at, header) != DevWire::HeaderStatus::Ok)
            frame.status = DevWire::IoStatus::Malformed;
        else if (size - at - DevWire::kHeaderSize < header.length)
            frame.status = DevWire::IoStatus::Closed;
        if (frame.status != DevWire::IoStatus::Ok)
        {
            frames.push_back(frame);
            return frames;
        }
        frame.code = header.code;
        frame.sequence = header.sequence;
        at += DevWire::kHeaderSize;
        frame.payload.assign(stream + at, stream + at + header.length);
        at += header.length;
        frames.push_back(std::move(frame));
    }
}

// The same stream arriving chunk bytes at a time, read by the reader that never waits.
std::vector<tagSplitFrame> ReadInChunks(const std::uint8_t* stream, std::size_t size, std::size_t chunk,
                                        const std::uint8_t* ops, std::size_t opCount)
{
    tagPair pair;
    DevWire::CFrameReader reader;
    std::vector<tagSplitFrame> frames;
    std::size_t sent = 0;
    for (;;)
    {
        const DevWire::IoStatus status = reader.ReadAvailable(pair.ends[0]);
        if (status == DevWire::IoStatus::TimedOut)
        {
            Check(sent <= size, "the reader waits for bytes after the peer closed");
            const std::size_t now = std::min(chunk, size - sent);
            if (now == 0)
                ::shutdown(pair.ends[1], SHUT_WR);
            else
                Check(DevWire::SendAll(pair.ends[1], stream + sent, now, DevWire::DeadlineIn(1000)) ==
                          DevWire::IoStatus::Ok,
                      "the peer's bytes could not be sent");
            sent += now == 0 ? 1 : now;
            continue;
        }
        tagSplitFrame frame;
        frame.status = status;
        if (status == DevWire::IoStatus::Ok)
        {
            const DevWire::tagFrame& whole = reader.Frame();
            ReadPayload(whole, ops, opCount);
            frame.code = whole.header.code;
            frame.sequence = whole.header.sequence;
            frame.payload = whole.payload;
            reader.Reset();
        }
        frames.push_back(std::move(frame));
        if (status != DevWire::IoStatus::Ok)
            return frames;
    }
}
} // namespace

void RunWireFuzzInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return;
    const int mode = data[0] % 3;
    static const std::size_t kChunks[] = {1, 2, 3, 5, 7, 16, 17, 100, 4096};
    const std::size_t chunk = kChunks[(data[0] / 3) % (sizeof kChunks / sizeof kChunks[0])];
    const std::size_t opCount = std::min<std::size_t>(data[1] % 17, size - 2);
    const std::uint8_t* ops = data + 2;
    const std::uint8_t* stream = ops + opCount;
    const std::size_t streamSize = size - 2 - opCount;
    CheckHeaderRoundTrip(stream, streamSize);
    if (mode == kInChunks)
    {
        const std::vector<tagSplitFrame> read = ReadInChunks(stream, streamSize, chunk, ops, opCount);
        Check(read == SplitReference(stream, streamSize), "the chunked reader disagrees with the stream");
        return;
    }

    tagPair pair;
    SendAndClose(pair.ends[1], stream, streamSize);
    const DevWire::Deadline deadline = DevWire::DeadlineIn(2000);
    if (mode == kExchange)
    {
        DevWire::tagAnswer answer;
        const auto status =
            DevWire::Exchange(pair.ends[0], kRequestCode, kSequence, {1, 2, 3}, deadline, answer,
                              [&](const DevWire::tagFrame& frame) { ReadPayload(frame, ops, opCount); });
        Check(status != DevWire::ExchangeStatus::TimedOut && status != DevWire::ExchangeStatus::OutOfStep,
              "the exchange waited although the peer had closed");
        return;
    }
    for (;;)
    {
        DevWire::tagFrame frame;
        const DevWire::IoStatus status = DevWire::RecvFrameAfterIdle(pair.ends[0], frame, deadline, 1000);
        if (status != DevWire::IoStatus::Ok)
        {
            Check(status == DevWire::IoStatus::Closed || status == DevWire::IoStatus::Malformed,
                  "a frame read ended otherwise than closed or malformed");
            return;
        }
        ReadPayload(frame, ops, opCount);
    }
}

std::vector<std::string> WireFuzzSeeds()
{
    auto frame = [](std::uint16_t code, std::uint32_t sequence, const DevWire::CWriter& payload)
    {
        DevWire::tagFrameHeader header;
        header.code = code;
        header.sequence = sequence;
        header.length = static_cast<std::uint32_t>(payload.Data().size());
        std::string bytes(DevWire::kHeaderSize, '\0');
        DevWire::EncodeHeader(header, reinterpret_cast<std::uint8_t*>(bytes.data()));
        return bytes + std::string(payload.Data().begin(), payload.Data().end());
    };
    DevWire::CWriter answer;
    answer.I32(0).Blob("record", 6);
    DevWire::CWriter refused;
    refused.I32(23);
    DevWire::CWriter push;
    push.U32(0x4000).Raw(std::string(16, 's').data(), 16).Text("dvr1").Blob("ab", 2);
    const std::string answerFrame = frame(kRequestCode | DevWire::kAnswerFlag, kSequence, answer);
    const std::string lateFrame = frame(kRequestCode | DevWire::kAnswerFlag, kSequence - 1, refused);
    const std::string pushFrame = frame(DevWire::kAlarmPush, 0, push);
    // mode, read count, reads: blob, u32, text, u8, raw of 2
    const std::string reads = std::string("\x05") + "\x56\x02\x45\x00\x14";
    std::vector<std::string> seeds;
    for (char mode : {'\0', '\1', '\2', '\3', '\x18'})
    {
        const std::string head = std::string(1, mode) + reads;
        seeds.push_back(head + answerFrame);
        seeds.push_back(head + lateFrame + pushFrame + answerFrame);
        seeds.push_back(head + pushFrame + answerFrame.substr(0, answerFrame.size() - 3));
    }
    return seeds;
}
} // namespace DizidTest
