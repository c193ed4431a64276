// Writes the settings answers' fuzz seed corpus: sound answers of both calls, a refusal and a
// late one.
#include "ScriptedAnswer.h"
#include "support/FuzzSeeds.h"

namespace
{
std::string Frame(char call, uint16_t code, uint32_t sequence, int32_t status, const DevWire::CWriter& body)
{
    return std::string(1, call) + DizidTest::ScriptedAnswer(code, sequence, status, body);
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
