// The encoder pages' fuzz seeds go through the dialog again: records of those bytes, every page
// the device offers shown; the sanitizer build turns any memory fault into a failure.
#include "Fuzz/EncoderPagesFuzzInput.h"

#include <gtest/gtest.h>

TEST(EncoderPagesFuzzReplay, SeedsAndTheirCutsRunCleanly)
{
    int opened = 0;
    for (const std::string& seed : DizidTest::EncoderPagesFuzzSeeds())
    {
        for (std::size_t cut : {seed.size(), seed.size() / 2})
            opened += DizidTest::RunEncoderPagesFuzzInput(reinterpret_cast<const std::uint8_t*>(seed.data()),
                                                          cut) > 1;
    }
    // Seeds that name a known device type open the dialog and reach pages past Status.
    EXPECT_GT(opened, 0);
}
