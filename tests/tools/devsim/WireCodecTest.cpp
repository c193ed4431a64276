// The wire codec: headers refuse what they cannot carry, readers never read past
// their buffer; a link's TLS session carries frames whole and ends at an altered byte.
#include "platform/DevWire/DevWire.h"
#include "platform/DevWire/LinkTls.h"
#include "platform/DevWire/WireSocket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace DevWire
{
TEST(WireCodec, HeaderRoundTripAndRefusals)
{
    tagFrameHeader header;
    header.code = kGetConfig;
    header.sequence = 0x01020304;
    header.length = 77;
    uint8_t bytes[kHeaderSize];
    EncodeHeader(header, bytes);
    tagFrameHeader decoded;
    ASSERT_EQ(DecodeHeader(bytes, decoded), HeaderStatus::Ok);
    EXPECT_EQ(decoded.code, kGetConfig);
    EXPECT_EQ(decoded.sequence, 0x01020304u);
    EXPECT_EQ(decoded.length, 77u);

    uint8_t bad[kHeaderSize];
    std::copy(bytes, bytes + kHeaderSize, bad);
    bad[0] ^= 0xFF;
    EXPECT_EQ(DecodeHeader(bad, decoded), HeaderStatus::BadMagic);
    header.version = 2;
    EncodeHeader(header, bad);
    EXPECT_EQ(DecodeHeader(bad, decoded), HeaderStatus::BadVersion);
    header.version = kProtocolVersion;
    header.length = kMaxPayload + 1;
    EncodeHeader(header, bad);
    EXPECT_EQ(DecodeHeader(bad, decoded), HeaderStatus::TooLarge);
}

// Each code has its own limit: a hello or an alarm push cannot announce megabytes,
// answers share their request's limit, and unknown codes get a small one.
TEST(WireCodec, HeadersAreRefusedOverTheirCodesLimit)
{
    const struct
    {
        uint16_t code;
        uint32_t length;
        HeaderStatus status;
    } cases[] = {
        {kHello, 18, HeaderStatus::Ok},
        {kHello, 4096, HeaderStatus::TooLarge},
        {kHello | kAnswerFlag, 4096, HeaderStatus::TooLarge},
        {kLogin | kAnswerFlag, 132, HeaderStatus::Ok},
        {kLogin, 1024 * 1024, HeaderStatus::TooLarge},
        {kAlarmPush, 52 + 4 + 65536, HeaderStatus::Ok},
        {kAlarmPush, 1024 * 1024, HeaderStatus::TooLarge},
        {kTalkAudio, kMaxVoiceFrame, HeaderStatus::Ok},
        {kTalkAudio, 1024 * 1024, HeaderStatus::TooLarge},
        {kStreamOpen, 64 * 1024, HeaderStatus::TooLarge},
        {kStreamData, kMaxPayload, HeaderStatus::Ok},
        {kGetConfig | kAnswerFlag, kMaxPayload, HeaderStatus::Ok},
        {kGetConfig | kAnswerFlag, kMaxPayload + 1, HeaderStatus::TooLarge},
        {0x7777, kMaxUnknownPayload, HeaderStatus::Ok},
        {0x7777, kMaxUnknownPayload + 1, HeaderStatus::TooLarge},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "code " << std::hex << c.code << " length " << std::dec << c.length);
        tagFrameHeader header;
        header.code = c.code;
        header.length = c.length;
        uint8_t bytes[kHeaderSize];
        EncodeHeader(header, bytes);
        tagFrameHeader decoded;
        EXPECT_EQ(DecodeHeader(bytes, decoded), c.status);
    }
}

// A frame announcing 16 MiB of which a few bytes come commits memory for what
// came, not for what was announced; a whole frame still arrives intact.
TEST(WireSocket, PayloadGrowsWithWhatArrives)
{
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    tagFrameHeader header;
    header.code = kStreamData;
    header.length = kMaxPayload;
    std::vector<uint8_t> bytes(kHeaderSize + 100, 0x5A);
    EncodeHeader(header, bytes.data());
    ASSERT_EQ(SendAll(pair[1], bytes.data(), bytes.size(), DeadlineIn(2000)), IoStatus::Ok);
    CloseSocket(pair[1]);
    tagFrame frame;
    EXPECT_EQ(RecvFrame(pair[0], frame, DeadlineIn(2000)), IoStatus::Closed);
    EXPECT_EQ(frame.payload.size(), 100u);
    EXPECT_LE(frame.payload.capacity(), 256u * 1024u);
    CloseSocket(pair[0]);

    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    std::vector<uint8_t> payload(300 * 1024);
    for (size_t i = 0; i < payload.size(); ++i)
    {
        payload[i] = static_cast<uint8_t>(i * 7);
    }
    std::thread sender([&] { SendFrame(pair[1], kStreamData, 0, payload, DeadlineIn(5000)); });
    EXPECT_EQ(RecvFrame(pair[0], frame, DeadlineIn(5000)), IoStatus::Ok);
    sender.join();
    EXPECT_EQ(frame.payload, payload);
    CloseSocket(pair[0]);
    CloseSocket(pair[1]);
}

// A frame stream (read in blocks) gives back the frames whole and in order however the bytes
// are cut: several frames in one read, frames split anywhere, a frame larger than a block;
// the buffer grows with what arrives; a bad header, a frame left unfinished, a silent link
// and a closed one end it with their status.
TEST(WireSocket, FrameStreamReadsFramesWholeInBlocks)
{
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    std::vector<std::vector<uint8_t>> payloads = {{}, {1, 2, 3}, std::vector<uint8_t>(70000), {4}};
    for (size_t i = 0; i < payloads[2].size(); ++i)
    {
        payloads[2][i] = static_cast<uint8_t>(i * 13);
    }
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < 12; ++i)
    {
        const auto& payload = payloads[i % payloads.size()];
        tagFrameHeader header;
        header.code = kStreamData;
        header.sequence = static_cast<uint32_t>(i);
        header.length = static_cast<uint32_t>(payload.size());
        uint8_t encoded[kHeaderSize];
        EncodeHeader(header, encoded);
        bytes.insert(bytes.end(), encoded, encoded + kHeaderSize);
        bytes.insert(bytes.end(), payload.begin(), payload.end());
    }
    std::thread sender(
        [&]
        {
            // Pieces of 1 byte up to 100 KiB, with pauses between some.
            size_t at = 0;
            for (size_t piece = 1; at < bytes.size(); piece = piece * 7 % 100003 + 1)
            {
                const size_t size = std::min(piece, bytes.size() - at);
                SendAll(pair[1], bytes.data() + at, size, DeadlineIn(5000));
                at += size;
                if (piece % 3 == 0)
                {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            }
        });
    CFrameStream stream(pair[0]);
    tagFrame frame;
    for (size_t i = 0; i < 12; ++i)
    {
        ASSERT_EQ(stream.Next(frame, DeadlineIn(5000), 5000), IoStatus::Ok) << i;
        EXPECT_EQ(frame.header.sequence, i);
        EXPECT_EQ(frame.payload, payloads[i % payloads.size()]) << i;
    }
    sender.join();
    // Nothing more: the idle deadline passes.
    EXPECT_EQ(stream.Next(frame, DeadlineIn(20), 5000), IoStatus::TimedOut);

    // A frame begun but not finished within the frame time.
    tagFrameHeader header;
    header.code = kStreamData;
    header.length = 10;
    uint8_t encoded[kHeaderSize];
    EncodeHeader(header, encoded);
    ASSERT_EQ(SendAll(pair[1], encoded, kHeaderSize, DeadlineIn(2000)), IoStatus::Ok);
    EXPECT_EQ(stream.Next(frame, DeadlineIn(2000), 20), IoStatus::TimedOut);
    CloseSocket(pair[0]);
    CloseSocket(pair[1]);

    // A bad header; then a link closed inside a frame announced large, which committed
    // memory for what came only.
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    std::vector<uint8_t> garbage(kHeaderSize, 0xEE);
    ASSERT_EQ(SendAll(pair[1], garbage.data(), garbage.size(), DeadlineIn(2000)), IoStatus::Ok);
    CFrameStream bad(pair[0]);
    EXPECT_EQ(bad.Next(frame, DeadlineIn(2000), 2000), IoStatus::Malformed);
    CloseSocket(pair[0]);
    CloseSocket(pair[1]);
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    header.length = kMaxPayload;
    std::vector<uint8_t> large(kHeaderSize + 100, 0x5A);
    EncodeHeader(header, large.data());
    ASSERT_EQ(SendAll(pair[1], large.data(), large.size(), DeadlineIn(2000)), IoStatus::Ok);
    CloseSocket(pair[1]);
    CFrameStream closed(pair[0]);
    EXPECT_EQ(closed.Next(frame, DeadlineIn(2000), 2000), IoStatus::Closed);
    EXPECT_LE(closed.BufferSize(), 256u * 1024u);
    CloseSocket(pair[0]);
}

TEST(WireCodec, ReaderStopsAtTheEndOfItsBuffer)
{
    CWriter writer;
    writer.U8(7).U16(0xBEEF).U32(0xDEADBEEF).I32(-5).Text("name").Blob("abc", 3);
    CReader reader(writer.Data());
    uint8_t u8 = 0;
    uint16_t u16 = 0;
    uint32_t u32 = 0;
    int32_t i32 = 0;
    std::string text;
    const uint8_t* blob = nullptr;
    size_t size = 0;
    ASSERT_TRUE(reader.U8(u8) && reader.U16(u16) && reader.U32(u32) && reader.I32(i32) &&
                reader.Text(text, 10) && reader.Blob(blob, size, 10));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(u16, 0xBEEF);
    EXPECT_EQ(u32, 0xDEADBEEFu);
    EXPECT_EQ(i32, -5);
    EXPECT_EQ(text, "name");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(blob), size), "abc");
    EXPECT_FALSE(reader.U8(u8));

    // Lengths that point past the end, or over the limit, fail and stay failed.
    CWriter lying;
    lying.U32(1000).U8(1);
    CReader short1(lying.Data());
    EXPECT_FALSE(short1.Blob(blob, size, 5000));
    EXPECT_FALSE(short1.U8(u8));
    CReader overLimit(writer.Data());
    overLimit.U8(u8);
    overLimit.U16(u16);
    overLimit.U32(u32);
    overLimit.I32(i32);
    EXPECT_FALSE(overLimit.Text(text, 3));
}

// Both ends of a TLS session over a socket pair: the client learns the fingerprint of the
// certificate shown; frames that arrived in one record are read one by one, the later ones
// from inside the session (which a poll of the socket does not see); one byte altered on the
// way ends the session as Forged at the reader.
TEST(LinkTls, FramesCrossWholeAndAnAlteredByteIsForged)
{
    const tagTlsIdentity identity = NewTlsIdentity("wire test");
    ASSERT_FALSE(identity.Empty());
    const auto server = CTlsContext::Server(identity);
    ASSERT_TRUE(server);
    for (const bool alter : {false, true})
    {
        SCOPED_TRACE(alter ? "altered" : "intact");
        int pair[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, pair), 0);
        std::shared_ptr<CLinkTls> device;
        std::thread accepting(
            [&]
            {
                IoStatus status = IoStatus::Failed;
                device = CLinkTls::Accept(pair[1], *server, DeadlineIn(5000), status);
            });
        IoStatus status = IoStatus::Failed;
        const auto client = CLinkTls::Connect(pair[0], DeadlineIn(5000), status);
        accepting.join();
        ASSERT_TRUE(client);
        ASSERT_TRUE(device);
        EXPECT_EQ(client->PeerFingerprint(), CertificateFingerprint(identity.certificatePem));
        EXPECT_EQ(client->PeerFingerprint().size(), 95u);

        // Three frames in one write: one record.
        std::vector<uint8_t> wire;
        for (uint32_t sequence = 1; sequence <= 3; ++sequence)
        {
            tagFrameHeader header;
            header.code = kKeepAlive;
            header.sequence = sequence;
            const size_t at = wire.size();
            wire.resize(at + kHeaderSize);
            EncodeHeader(header, wire.data() + at);
        }
        ASSERT_EQ(SendAll(pair[1], device.get(), wire.data(), wire.size(), DeadlineIn(2000)), IoStatus::Ok);
        if (alter)
        {
            // The record is on its way in the socket: read it off, alter a byte of it, put it back.
            uint8_t record[512];
            ASSERT_EQ(WaitSocket(pair[0], POLLIN, DeadlineIn(2000)), IoStatus::Ok);
            const ssize_t size = ::recv(pair[0], record, sizeof record, 0);
            ASSERT_GT(size, 10);
            record[size / 2] ^= 0x01;
            int back[2];
            ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, back), 0);
            ASSERT_EQ(::send(back[1], record, static_cast<size_t>(size), 0), size);
            ASSERT_GE(::dup2(back[0], pair[0]), 0); // the session reads the altered copy
            ::close(back[0]);
            ::close(back[1]);
            tagFrame frame;
            EXPECT_EQ(RecvFrameAfterIdle(pair[0], client.get(), frame, DeadlineIn(2000), 1000),
                      IoStatus::Forged);
        }
        else
        {
            for (uint32_t sequence = 1; sequence <= 3; ++sequence)
            {
                tagFrame frame;
                ASSERT_EQ(RecvFrameAfterIdle(pair[0], client.get(), frame, DeadlineIn(500), 500),
                          IoStatus::Ok)
                    << sequence;
                EXPECT_EQ(frame.header.sequence, sequence);
            }
        }
        ::close(pair[0]);
        ::close(pair[1]);
    }
}
} // namespace DevWire

namespace DevWire
{
namespace
{
// A client and a device session over a fresh non-blocking socket pair (pair[0] the client's).
struct tagTlsPair
{
    int pair[2] = {-1, -1};
    std::shared_ptr<CLinkTls> client;
    std::shared_ptr<CLinkTls> device;

    explicit tagTlsPair(const CTlsContext& server)
    {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, pair) != 0)
            return;
        std::thread accepting(
            [&]
            {
                IoStatus status = IoStatus::Failed;
                device = CLinkTls::Accept(pair[1], server, DeadlineIn(5000), status);
            });
        IoStatus status = IoStatus::Failed;
        client = CLinkTls::Connect(pair[0], DeadlineIn(5000), status);
        accepting.join();
    }
    ~tagTlsPair()
    {
        ::close(pair[0]);
        ::close(pair[1]);
    }
};
} // namespace

// A stream reads its session ahead: a burst of frames, one record each, comes off the socket in
// one read, and each frame is still read at once, from inside the session, while the socket
// stays silent; a record that arrives in two pieces waits for its second piece.
TEST(LinkTls, FrameStreamReadsABurstFromInsideTheSession)
{
    const tagTlsIdentity identity = NewTlsIdentity("stream test");
    const auto server = CTlsContext::Server(identity);
    ASSERT_TRUE(server);
    tagTlsPair link(*server);
    ASSERT_TRUE(link.client);
    ASSERT_TRUE(link.device);

    constexpr uint32_t kBurst = 20;
    for (uint32_t sequence = 0; sequence < kBurst; ++sequence)
    {
        const std::vector<uint8_t> payload(1000 + sequence * 97, static_cast<uint8_t>(sequence));
        ASSERT_EQ(
            SendFrame(link.pair[1], link.device.get(), kStreamData, sequence, payload, DeadlineIn(2000)),
            IoStatus::Ok);
    }
    CFrameStream stream(link.pair[0], link.client.get());
    for (uint32_t sequence = 0; sequence < kBurst; ++sequence)
    {
        tagFrameHeader header;
        uint8_t* payload = nullptr;
        // Nothing more comes on the socket: a frame waiting on it would time out.
        ASSERT_EQ(stream.NextInPlace(header, payload, DeadlineIn(1000), 1000), IoStatus::Ok) << sequence;
        EXPECT_EQ(header.sequence, sequence);
        ASSERT_EQ(header.length, 1000 + sequence * 97);
        EXPECT_TRUE(std::all_of(payload, payload + header.length,
                                [&](uint8_t byte) { return byte == static_cast<uint8_t>(sequence); }));
    }
    tagFrame frame;
    EXPECT_EQ(stream.Next(frame, DeadlineIn(20), 1000), IoStatus::TimedOut);

    // One record in two pieces: the device's bytes go through a relay socket pair that hands
    // on half of the record, and the rest only after the stream found the half not enough.
    int relay[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, relay), 0);
    const std::vector<uint8_t> payload(3000, 0x42);
    ASSERT_EQ(SendFrame(link.pair[1], link.device.get(), kStreamData, kBurst, payload, DeadlineIn(2000)),
              IoStatus::Ok);
    ASSERT_EQ(WaitSocket(link.pair[0], POLLIN, DeadlineIn(2000)), IoStatus::Ok);
    uint8_t record[8192];
    const ssize_t size = ::recv(link.pair[0], record, sizeof record, 0);
    ASSERT_GT(size, 3000);
    ASSERT_EQ(::send(relay[1], record, static_cast<size_t>(size / 2), 0), size / 2);
    ASSERT_GE(::dup2(relay[0], link.pair[0]), 0); // the session reads what the relay hands on
    EXPECT_EQ(stream.Next(frame, DeadlineIn(50), 1000), IoStatus::TimedOut);
    EXPECT_FALSE(stream.HasPartialFrame()); // the frame's header is still inside the record
    ASSERT_EQ(::send(relay[1], record + size / 2, static_cast<size_t>(size - size / 2), 0), size - size / 2);
    EXPECT_EQ(stream.Next(frame, DeadlineIn(5000), 5000), IoStatus::Ok);
    EXPECT_EQ(frame.header.sequence, kBurst);
    EXPECT_EQ(frame.payload, payload);
    ::close(relay[0]);
    ::close(relay[1]);
}
} // namespace DevWire
