// The wire codec: headers refuse what they cannot carry, readers never read past
// their buffer.
#include "platform/DevWire/DevWire.h"

#include <gtest/gtest.h>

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

TEST(WireCodec, LoginProofDependsOnPasswordNonceAndUser)
{
    const uint8_t nonce[kNonceSize] = {1, 2, 3};
    uint8_t other[kNonceSize] = {1, 2, 4};
    const auto proof = LoginProof("secret", nonce, sizeof nonce, "admin");
    ASSERT_EQ(proof.size(), kProofSize);
    EXPECT_TRUE(
        SameProof(proof.data(), LoginProof("secret", nonce, sizeof nonce, "admin").data(), kProofSize));
    EXPECT_FALSE(
        SameProof(proof.data(), LoginProof("secreT", nonce, sizeof nonce, "admin").data(), kProofSize));
    EXPECT_FALSE(
        SameProof(proof.data(), LoginProof("secret", other, sizeof other, "admin").data(), kProofSize));
    EXPECT_FALSE(
        SameProof(proof.data(), LoginProof("secret", nonce, sizeof nonce, "admim").data(), kProofSize));
}
} // namespace DevWire
