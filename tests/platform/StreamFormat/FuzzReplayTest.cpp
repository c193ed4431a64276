// The fuzz seeds, damaged copies of them and every input kept from a fuzz run go
// through the player's stream input again; the runner aborts on a broken invariant
// and the sanitizer build turns a read out of bounds into a failure.
#include "Fuzz/DemuxFuzzInput.h"

#include "support/FuzzSeeds.h"

#include <gtest/gtest.h>

namespace
{
void Feed(const std::string& input)
{
    DizidTest::RunDemuxFuzzInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}
} // namespace

TEST(DemuxFuzzReplay, SeedsAndDamagedCopiesDemuxCleanly)
{
    for (std::string seed : DizidTest::DemuxFuzzSeeds())
    {
        Feed(seed);
        Feed(seed.substr(0, seed.size() / 3));
        for (std::size_t at = 41; at < seed.size(); at += 97)
            seed[at] = static_cast<char>(seed[at] ^ 0x5a);
        Feed(seed);
    }
}

TEST(DemuxFuzzReplay, FormerFailuresStayFixed)
{
    const auto inputs = DizidTest::ReadFuzzRegressions(DIZID_FIXTURES "/streamformat/fuzz-regressions");
    ASSERT_FALSE(inputs.empty());
    for (const auto& [name, input] : inputs)
    {
        SCOPED_TRACE(name);
        Feed(input);
    }
}
