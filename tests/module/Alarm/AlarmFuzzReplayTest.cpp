// The fuzz seeds through the intake and dispatch; the sanitizer build turns any fault
// into a failure, and the runner aborts on a record naming a channel the device lacks.
#include "Fuzz/AlarmFuzzInput.h"

#include <gtest/gtest.h>

TEST(AlarmFuzzReplay, SeedMessagesGoThroughCleanly)
{
    const std::vector<std::string> seeds = AlarmTest::AlarmFuzzSeeds();
    ASSERT_GT(seeds.size(), 40u);
    for (const std::string& seed : seeds)
    {
        for (uint8_t channels : {0, 1, 64, 200})
        {
            std::string input = seed;
            input[3] = static_cast<char>(channels);
            AlarmTest::RunAlarmFuzzInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
            input[1] = 1; // the rest of the input as the length
            input.resize(input.size() - 1);
            AlarmTest::RunAlarmFuzzInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        }
    }
}
