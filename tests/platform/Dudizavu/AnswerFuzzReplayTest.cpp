// The fuzz seeds, their cuts and every input kept from a fuzz run go through the SDK's
// answer decoding again; the runner aborts on a broken invariant and the sanitizer
// build turns an over-read or overflow into a failure.
#include "Fuzz/AnswerFuzzInput.h"

#include "support/FuzzSeeds.h"

#include <gtest/gtest.h>

namespace
{
void Feed(const std::string& input)
{
    DizidTest::RunAnswerFuzzInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}
} // namespace

TEST(AnswerFuzzReplay, SeedsAndTheirCutsDecodeCleanly)
{
    const auto seeds = DizidTest::AnswerFuzzSeeds();
    ASSERT_EQ(seeds.size(), 12u);
    for (const std::string& seed : seeds)
        for (std::size_t cut = 0; cut <= seed.size(); ++cut)
            Feed(seed.substr(0, cut));
}

TEST(AnswerFuzzReplay, FormerFailuresStayFixed)
{
    const auto inputs = DizidTest::ReadFuzzRegressions(DIZID_FIXTURES "/dudizavu/fuzz-regressions");
    ASSERT_FALSE(inputs.empty());
    for (const auto& [name, input] : inputs)
    {
        SCOPED_TRACE(name);
        Feed(input);
    }
}
