#include "SealFuzzInput.h"

#include "platform/DevWire/FrameSeal.h"
#include "platform/DevWire/WireSocket.h"

#include <cstdio>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace DizidTest
{
// Named, not anonymous: the fuzz inputs share a batch in the batched build.
namespace SealFuzz
{
// More than this many bytes on the wire would wait on the socket pair's buffer.
constexpr std::size_t kMaxWire = 96 * 1024;

void Check(bool holds, const char* what)
{
    if (!holds)
    {
        std::fprintf(stderr, "seal fuzz: %s\n", what);
        std::abort();
    }
}

DevWire::tagSealKeys FixedKeys()
{
    const std::vector<std::uint8_t> loginKey(DevWire::kLinkKeySize, 0x5A);
    const std::uint8_t device[DevWire::kNonceSize] = {1, 2, 3};
    const std::uint8_t client[DevWire::kNonceSize] = {4, 5, 6};
    return DevWire::LoginSealKeys(loginKey, {device, client}, "admin");
}

// Whether a frame sealed whole is one the reader hands out (the seal carries no frame
// of its own codes, nor one over its code's limit).
bool Carried(const DevWire::tagFrame& frame)
{
    return frame.header.code != DevWire::kSealedFrame && frame.header.code != DevWire::kSealBroken &&
           frame.payload.size() <= DevWire::MaxPayloadOf(frame.header.code);
}

struct tagSent
{
    std::vector<std::uint8_t> wire;
    std::vector<DevWire::tagFrame> expected; // handed out, in order
    bool spoiled = false;                    // from here on nothing may be handed out
};

void Spoil(tagSent& sent)
{
    sent.spoiled = true;
}

// Builds what the device side sends from the steps of the input.
tagSent BuildWire(const std::uint8_t* data, std::size_t size)
{
    DevWire::CFrameSeal device;
    Check(device.Start(FixedKeys(), DevWire::SealSide::Device), "no cipher");
    tagSent sent;
    std::vector<std::uint8_t> last;
    std::uint32_t sequence = 0;
    for (std::size_t at = 0; at + 4 <= size && sent.wire.size() < kMaxWire;)
    {
        const std::uint8_t step = data[at];
        DevWire::tagFrame frame;
        frame.header.code = static_cast<std::uint16_t>(data[at + 1] | (data[at + 2] << 8));
        const std::size_t length = std::min<std::size_t>(data[at + 3], size - at - 4);
        frame.payload.assign(data + at + 4, data + at + 4 + length);
        frame.header.sequence = ++sequence;
        at += 4 + length;
        std::vector<std::uint8_t> wire;
        switch (step & 3)
        {
        case 0:
        case 1:
            Check(device.Seal(frame.header.code, frame.header.sequence, frame.payload.data(),
                              frame.payload.size(), wire),
                  "sealing failed");
            last = wire;
            if ((step & 3) == 1)
            {
                wire[(step >> 2) * 131u % wire.size()] ^= static_cast<std::uint8_t>(1u << (step & 7));
                Spoil(sent);
            }
            else if (!sent.spoiled && Carried(frame))
            {
                frame.header.length = static_cast<std::uint32_t>(frame.payload.size());
                sent.expected.push_back(frame);
            }
            else
            {
                Spoil(sent);
            }
            break;
        case 2:
            wire = last;
            if (!wire.empty())
            {
                Spoil(sent);
            }
            break;
        default:
            wire = frame.payload;
            if (!wire.empty())
            {
                Spoil(sent);
            }
            break;
        }
        sent.wire.insert(sent.wire.end(), wire.begin(), wire.end());
    }
    return sent;
}

// Reads the next frame in the input's mode.
DevWire::IoStatus ReadNext(int mode, int fd, DevWire::CFrameSeal& seal, DevWire::CFrameStream& stream,
                           DevWire::tagFrame& frame)
{
    if (mode == 0)
    {
        return stream.Next(frame, DevWire::DeadlineIn(2000), 2000);
    }
    if (mode == 1)
    {
        return DevWire::RecvFrame(fd, &seal, frame, DevWire::DeadlineIn(2000));
    }
    DevWire::CFrameReader reader;
    DevWire::IoStatus status = reader.ReadAvailable(fd);
    if (status == DevWire::IoStatus::TimedOut)
    {
        return DevWire::IoStatus::Closed; // all of it was written before: nothing more comes
    }
    if (status == DevWire::IoStatus::Ok)
    {
        frame = reader.Frame();
        status = seal.Open(frame) ? DevWire::IoStatus::Ok : DevWire::IoStatus::Forged;
    }
    return status;
}
} // namespace SealFuzz

void RunSealFuzzInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
    {
        return;
    }
    const int mode = data[0] % 3;
    const SealFuzz::tagSent sent = SealFuzz::BuildWire(data + 1, size - 1);
    int ends[2] = {-1, -1};
    SealFuzz::Check(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0, "no socket pair");
    SealFuzz::Check(DevWire::SendAll(ends[1], sent.wire.data(), sent.wire.size(),
                                     DevWire::DeadlineIn(2000)) == DevWire::IoStatus::Ok,
                    "the wire did not fit the socket pair");
    ::shutdown(ends[1], SHUT_WR);
    DevWire::CFrameSeal client;
    SealFuzz::Check(client.Start(SealFuzz::FixedKeys(), DevWire::SealSide::Client), "no cipher");
    DevWire::CFrameStream stream(ends[0], &client);
    std::size_t handed = 0;
    for (;;)
    {
        DevWire::tagFrame frame;
        if (SealFuzz::ReadNext(mode, ends[0], client, stream, frame) != DevWire::IoStatus::Ok)
        {
            break;
        }
        SealFuzz::Check(handed < sent.expected.size(),
                        "a frame handed out that was not sent whole and in order");
        const DevWire::tagFrame& expected = sent.expected[handed++];
        SealFuzz::Check(
            frame.header.code == expected.header.code && frame.header.sequence == expected.header.sequence &&
                frame.header.length == expected.header.length && frame.payload == expected.payload,
            "a frame handed out other than it was sent");
    }
    SealFuzz::Check(handed == sent.expected.size(), "a frame sent whole and in order was not handed out");
    DevWire::CloseSocket(ends[0]);
    DevWire::CloseSocket(ends[1]);
}

std::vector<std::string> SealFuzzSeeds()
{
    // step, code (u16), length, payload
    const std::string config("\x00\x10\x00\x08"
                             "\x88\x00\x00\x00\x00\x00\x00\x00",
                             12);
    const std::string answer("\x00\x10\x80\x06"
                             "\x00\x00\x00\x00\x01\x02",
                             10);
    const std::string push("\x00\x51\x00\x04"
                           "ALRM",
                           8);
    const std::string flipped("\x15\x10\x00\x02"
                              "ab",
                              6);
    const std::string replayed("\x02\x00\x00\x00", 4);
    const std::string plain("\x03\x00\x00\x10"
                            "DZW1\x01\x00\x04\x00\x00\x00\x00\x00\x00\x00\x00\x00",
                            20);
    const std::string broken("\x00\xF1\x00\x00", 4);
    std::vector<std::string> seeds;
    for (char mode : {'\x00', '\x01', '\x02'})
    {
        const std::string start(1, mode);
        seeds.push_back(start + config + answer + push);
        seeds.push_back(start + config + flipped + answer);
        seeds.push_back(start + push + replayed + answer);
        seeds.push_back(start + answer + plain + push);
        seeds.push_back(start + answer + broken + push);
    }
    return seeds;
}
} // namespace DizidTest
