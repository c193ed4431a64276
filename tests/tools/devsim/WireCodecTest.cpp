// The wire codec: headers refuse what they cannot carry, readers never read past
// their buffer.
#include "platform/DevWire/DevWire.h"
#include "platform/DevWire/FrameSeal.h"
#include "platform/DevWire/LoginDerivation.h"
#include "platform/DevWire/WireSocket.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <string>
#include <sys/socket.h>
#include <thread>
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

// The log-in's derivation is the standard PBKDF2-HMAC-SHA256: the published vector, and OpenSSL's
// own function for keys past a hash block, empty inputs and outputs of several blocks.
TEST(WireCodec, LoginDerivationIsPbkdf2HmacSha256)
{
    uint8_t vector[32];
    const std::string salt = "salt";
    ASSERT_TRUE(DeriveLoginKey("password", reinterpret_cast<const uint8_t*>(salt.data()), salt.size(), 2,
                               vector, sizeof vector));
    const uint8_t published[32] = {0xae, 0x4d, 0x0c, 0x95, 0xaf, 0x6b, 0x46, 0xd3, 0x2d, 0x0a, 0xdf,
                                   0xf9, 0x28, 0xf0, 0x6d, 0xd0, 0x2a, 0x30, 0x3f, 0x8e, 0xf3, 0xc2,
                                   0x51, 0xdf, 0xd6, 0xe2, 0xd8, 0x5a, 0x95, 0x47, 0x4c, 0x43};
    EXPECT_EQ(std::vector<uint8_t>(vector, vector + 32), std::vector<uint8_t>(published, published + 32));

    const struct
    {
        std::string password;
        std::string salt;
        uint32_t iterations;
        size_t size;
    } cases[] = {
        {"secret", "nonces and user", kMinLoginIterations, kLinkKeySize},
        {"", "", 1, 32},
        {std::string(64, 'k'), "s", 3, 32},
        {std::string(65, 'k'), "s", 3, 32},
        {std::string(200, 'x'), std::string(300, 'y'), 5, 80},
        {"pw", "salt", 1, 31},
        {"pw", "salt", 7, 33},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.password.size()) + " byte password, " + std::to_string(c.iterations) +
                     " rounds, " + std::to_string(c.size) + " bytes");
        const auto* saltBytes = reinterpret_cast<const uint8_t*>(c.salt.data());
        std::vector<uint8_t> ours(c.size), openssl(c.size);
        ASSERT_TRUE(DeriveLoginKey(c.password, saltBytes, c.salt.size(), c.iterations, ours.data(), ours.size()));
        ASSERT_EQ(PKCS5_PBKDF2_HMAC(c.password.data(), static_cast<int>(c.password.size()), saltBytes,
                                    static_cast<int>(c.salt.size()), static_cast<int>(c.iterations), EVP_sha256(),
                                    static_cast<int>(openssl.size()), openssl.data()),
                  1);
        EXPECT_EQ(ours, openssl);
    }
    uint8_t none[32];
    EXPECT_FALSE(DeriveLoginKey("pw", nullptr, 0, 0, none, sizeof none));
}

// Every input of a log-in secret changes it, and the client's proof, the device's
// proof and the link key are never the same value (one cannot stand for another).
TEST(WireCodec, LoginSecretsDependOnEveryInputAndDifferByRole)
{
    uint8_t device[kNonceSize] = {1, 2, 3};
    uint8_t otherDevice[kNonceSize] = {1, 2, 4};
    AnnounceLoginIterations(device, kMinLoginIterations);
    AnnounceLoginIterations(otherDevice, kMinLoginIterations);
    const uint8_t client[kNonceSize] = {9, 8, 7};
    const uint8_t otherClient[kNonceSize] = {9, 8, 6};
    using Secret = std::vector<uint8_t> (*)(const std::vector<uint8_t>&, const tagNonces&, std::string_view);
    const Secret roles[] = {LoginProof, DeviceProof, LinkKey};
    const auto secretOf =
        [](Secret secret, std::string_view password, const tagNonces& nonces, std::string_view user)
    { return secret(LoginKey(password, nonces, user), nonces, user); };
    for (Secret secret : roles)
    {
        const auto base = secretOf(secret, "secret", {device, client}, "admin");
        ASSERT_EQ(base.size(), kProofSize);
        EXPECT_EQ(base, secretOf(secret, "secret", {device, client}, "admin"));
        EXPECT_NE(base, secretOf(secret, "secreT", {device, client}, "admin"));
        EXPECT_NE(base, secretOf(secret, "secret", {otherDevice, client}, "admin"));
        EXPECT_NE(base, secretOf(secret, "secret", {device, otherClient}, "admin"));
        EXPECT_NE(base, secretOf(secret, "secret", {device, client}, "admim"));
        for (Secret other : roles)
        {
            if (other != secret)
            {
                EXPECT_NE(base, secretOf(other, "secret", {device, client}, "admin"));
            }
        }
    }
    // A count a client would not take makes no key anyone can reproduce.
    uint8_t greedy[kNonceSize] = {1, 2, 3};
    AnnounceLoginIterations(greedy, kMaxLoginIterations + 1);
    EXPECT_EQ(LoginIterations(greedy), kMaxLoginIterations + 1);
    EXPECT_NE(LoginKey("secret", {greedy, client}, "admin"), LoginKey("secret", {greedy, client}, "admin"));
    EXPECT_FALSE(AcceptableLoginIterations(kMinLoginIterations - 1));
    EXPECT_TRUE(AcceptableLoginIterations(kMinLoginIterations));

    const auto key = LinkKey(LoginKey("secret", {device, client}, "admin"), {device, client}, "admin");
    const auto otherKey = LinkKey(LoginKey("secreT", {device, client}, "admin"), {device, client}, "admin");
    const uint8_t session[kTokenSize] = {5};
    const uint8_t otherSession[kTokenSize] = {6};
    const auto link = LinkProof(key, {device, client}, kStreamOpen, session);
    EXPECT_TRUE(
        SameProof(link.data(), LinkProof(key, {device, client}, kStreamOpen, session).data(), kProofSize));
    EXPECT_NE(link, LinkProof(otherKey, {device, client}, kStreamOpen, session));
    EXPECT_NE(link, LinkProof(key, {otherDevice, client}, kStreamOpen, session));
    EXPECT_NE(link, LinkProof(key, {device, otherClient}, kStreamOpen, session));
    EXPECT_NE(link, LinkProof(key, {device, client}, kAlarmOpen, session));
    EXPECT_NE(link, LinkProof(key, {device, client}, kStreamOpen, otherSession));
}

// Every link and direction seals under a key of its own: a frame opens only at the other end of
// the link it was sealed for, never reflected back to its sender nor on another link.
TEST(WireCodec, SealedFramesOpenOnlyAtTheOtherEndOfTheirLink)
{
    const std::vector<uint8_t> loginKey(kLinkKeySize, 0x33);
    const uint8_t device[kNonceSize] = {1};
    const uint8_t client[kNonceSize] = {2};
    const uint8_t otherClient[kNonceSize] = {3};
    const uint8_t session[kTokenSize] = {4};
    const tagSealKeys login = LoginSealKeys(loginKey, {device, client}, "admin");
    EXPECT_NE(login.clientToDevice, login.deviceToClient);
    const struct
    {
        const char* name;
        tagSealKeys keys;
        SealSide side;
        bool opens;
    } receivers[] = {
        {"the device of the link", login, SealSide::Device, true},
        {"the sender itself", login, SealSide::Client, false},
        {"another user", LoginSealKeys(loginKey, {device, client}, "admim"), SealSide::Device, false},
        {"another log-in", LoginSealKeys(loginKey, {device, otherClient}, "admin"), SealSide::Device, false},
        {"a stream link", LinkSealKeys(loginKey, {device, client}, kStreamOpen, session), SealSide::Device,
         false},
    };
    const std::vector<uint8_t> payload = {'s', 'e', 'c', 'r', 'e', 't'};
    for (const auto& receiver : receivers)
    {
        SCOPED_TRACE(receiver.name);
        CFrameSeal sender;
        ASSERT_TRUE(sender.Start(login, SealSide::Client));
        tagFrame frame;
        std::vector<uint8_t> wire;
        ASSERT_TRUE(sender.Seal(kSetConfig, 9, payload.data(), payload.size(), wire));
        ASSERT_EQ(wire.size(), kHeaderSize + kSealOverhead + payload.size());
        ASSERT_EQ(DecodeHeader(wire.data(), frame.header), HeaderStatus::Ok);
        EXPECT_EQ(frame.header.code, kSealedFrame);
        frame.payload.assign(wire.begin() + kHeaderSize, wire.end());
        EXPECT_EQ(std::search(frame.payload.begin(), frame.payload.end(), payload.begin(), payload.end()),
                  frame.payload.end());
        CFrameSeal opener;
        ASSERT_TRUE(opener.Start(receiver.keys, receiver.side));
        EXPECT_EQ(opener.Open(frame), receiver.opens);
        if (receiver.opens)
        {
            EXPECT_EQ(frame.header.code, kSetConfig);
            EXPECT_EQ(frame.header.sequence, 9u);
            EXPECT_EQ(frame.payload, payload);
        }
    }
}
} // namespace DevWire
