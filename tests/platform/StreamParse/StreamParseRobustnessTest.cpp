#include "Fuzz/StreamParseFuzzInput.h"

#include "support/GeneratedStream.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

// Damaged stream data (bytes changed, cut, garbage put in, in every chunk
// size) never break the packet sequence and never read outside the input
// (the sanitizer build checks the reads).
TEST(StreamParseRobustness, DamagedDataKeepThePacketSequence)
{
    const auto source = DizidTest::MakeGeneratedStream(5, 15, 1700000000000000LL);
    std::mt19937 random(7);
    for (int trial = 0; trial < 300; ++trial)
    {
        std::vector<std::uint8_t> input(source.stream);
        const std::size_t changes = random() % 40;
        for (std::size_t i = 0; i < changes; ++i)
            input[random() % input.size()] = static_cast<std::uint8_t>(random());
        if (trial % 3 == 0)
            input.resize(random() % input.size());
        if (trial % 5 == 0)
        {
            std::vector<std::uint8_t> garbage(random() % 700, 0x47);
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(random() % (input.size() + 1)),
                         garbage.begin(), garbage.end());
        }
        input.insert(input.begin(), static_cast<std::uint8_t>(trial));
        EXPECT_EQ(DizidTest::RunStreamParseFuzzInput(input.data(), input.size()), "") << "trial " << trial;
    }
}
