// The fuzz seeds and every input kept from a fuzz run go through the wire reader and
// the RTSP request reading again; the runners abort on a broken invariant and the
// sanitizer build turns any memory fault into a failure.
#include "Fuzz/RtspFuzzInput.h"
#include "Fuzz/WireFuzzInput.h"

#include "support/FuzzSeeds.h"

#include <gtest/gtest.h>

namespace
{
void Feed(void (*runner)(const std::uint8_t*, std::size_t), const std::string& input)
{
    runner(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

void ReplayFolder(void (*runner)(const std::uint8_t*, std::size_t), const std::string& folder)
{
    const auto inputs = DizidTest::ReadFuzzRegressions(folder);
    ASSERT_FALSE(inputs.empty()) << folder;
    for (const auto& [name, input] : inputs)
    {
        SCOPED_TRACE(name);
        Feed(runner, input);
    }
}
} // namespace

TEST(WireFuzzReplay, SeedsAndTheirCutsReadCleanly)
{
    for (const std::string& seed : DizidTest::WireFuzzSeeds())
        for (std::size_t cut = 0; cut <= seed.size(); ++cut)
            Feed(DizidTest::RunWireFuzzInput, seed.substr(0, cut));
}

TEST(WireFuzzReplay, FormerFailuresStayFixed)
{
    ReplayFolder(DizidTest::RunWireFuzzInput, DIZID_FIXTURES "/devwire/fuzz-regressions");
}

TEST(RtspFuzzReplay, SeedsAreAnsweredWhole)
{
    for (const std::string& seed : DizidTest::RtspFuzzSeeds())
    {
        Feed(DizidTest::RunRtspFuzzInput, seed);
        Feed(DizidTest::RunRtspFuzzInput, seed.substr(0, seed.size() / 2));
    }
}

TEST(RtspFuzzReplay, FormerFailuresStayFixed)
{
    ReplayFolder(DizidTest::RunRtspFuzzInput, DIZID_FIXTURES "/devsim/fuzz-regressions");
}
