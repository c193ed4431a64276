// The fuzz seeds and every input kept from a fuzz run go through the wire reader, the RTSP
// request reading and the device-file readers again; the runners abort on a broken invariant and the
// sanitizer build turns any memory fault into a failure.
#include "Fuzz/DeviceFileFuzzInput.h"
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

// The play-session seed gets as far as a fuzz run must reach: SETUP, PLAY and TEARDOWN
// accepted for the simulated recorder.
TEST(RtspFuzzReplay, PlaySessionSeedReachesPlay)
{
    const std::string seed = DizidTest::RtspFuzzSeeds().at(2);
    ASSERT_EQ(seed.rfind("SETUP ", 0), 0u);
    const std::string answers =
        DizidTest::ServeRtspInput(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size());
    std::vector<std::string> statuses;
    for (std::size_t at = answers.find("RTSP/1.0 "); at != std::string::npos;
         at = answers.find("RTSP/1.0 ", at + 1))
        statuses.push_back(answers.substr(at + 9, 3));
    EXPECT_EQ(statuses, (std::vector<std::string>{"200", "200", "200"})) << answers.substr(0, 400);
    EXPECT_NE(answers.find("RTP-Info: "), std::string::npos);
}

TEST(RtspFuzzReplay, FormerFailuresStayFixed)
{
    ReplayFolder(DizidTest::RunRtspFuzzInput, DIZID_FIXTURES "/devsim/fuzz-regressions");
}

// Every seed, cut anywhere or with any one byte changed, is read as the file it is or refused.
TEST(DeviceFileFuzzReplay, SeedsCutOrChangedReadCleanly)
{
    for (const std::string& seed : DizidTest::DeviceFileFuzzSeeds())
    {
        for (std::size_t at = 0; at <= seed.size(); ++at)
        {
            Feed(DizidTest::RunDeviceFileFuzzInput, seed.substr(0, at));
            if (at == 0 || at == seed.size())
                continue;
            std::string changed = seed;
            changed[at] = static_cast<char>(changed[at] ^ 0x5a);
            Feed(DizidTest::RunDeviceFileFuzzInput, changed);
        }
    }
}
