// Writes the settings answers' fuzz seed corpus: sound answers of both calls, a refusal and a
// late one.
#include "platform/DevWire/DevWire.h"
#include "platform/DevWire/WireSocket.h"
#include "support/FuzzSeeds.h"

namespace
{
std::string Frame(char call, uint16_t code, uint32_t sequence, int32_t status, const DevWire::CWriter& body)
{
    const std::vector<uint8_t> payload = DevWire::AnswerPayload(status, body.Data());
    DevWire::tagFrameHeader header;
    header.code = static_cast<uint16_t>(code | DevWire::kAnswerFlag);
    header.sequence = sequence;
    header.length = static_cast<uint32_t>(payload.size());
    std::string bytes(1 + DevWire::kHeaderSize, call);
    DevWire::EncodeHeader(header, reinterpret_cast<uint8_t*>(bytes.data() + 1));
    return bytes + std::string(payload.begin(), payload.end());
}
} // namespace

int main(int argc, char** argv)
{
    DevWire::CWriter state;
    state.U32(2).U32(5).U16(50000).U16(60000).U16(554);
    return DizidTest::WriteFuzzSeeds(argc, argv,
                                     {Frame(0, DevWire::kSmsStateQuery, 1, 0, state),
                                      Frame(1, DevWire::kSmsRemoteConfig, 1, 0, DevWire::CWriter()),
                                      Frame(0, DevWire::kSmsStateQuery, 1, 91, DevWire::CWriter()),
                                      Frame(0, DevWire::kSmsStateQuery, 7, 0, state)});
}
