// The encoder pages' fuzz seeds go through the dialog again: records of those bytes, every page
// the device offers shown; the sanitizer build turns any memory fault into a failure.
#include "Fuzz/EncoderFieldsFuzzInput.h"
#include "Fuzz/EncoderPagesFuzzInput.h"
#include "support/FuzzSeeds.h"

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

// The form logic's fuzz seeds: each typed value refused at its field or read back as shown, and
// the records stored untouched as read.
TEST(EncoderPagesFuzzReplay, FieldsFuzzSeedsKeepTheFormRules)
{
    for (const std::string& seed : DizidTest::EncoderFieldsFuzzSeeds())
        EXPECT_EQ(DizidTest::RunEncoderFieldsFuzzInput(reinterpret_cast<const std::uint8_t*>(seed.data()),
                                                       seed.size()),
                  "");
    DizidTest::DropEncoderFieldsFuzz();
}

// Inputs on which the form-logic fuzz target once failed keep the same rules.
TEST(EncoderPagesFuzzReplay, FormerFieldsFailuresStayFixed)
{
    const auto inputs = DizidTest::ReadFuzzRegressions(DIZID_FIXTURES "/encoderconfig/fuzz-regressions");
    ASSERT_FALSE(inputs.empty());
    for (const auto& [name, input] : inputs)
        EXPECT_EQ(DizidTest::RunEncoderFieldsFuzzInput(reinterpret_cast<const std::uint8_t*>(input.data()),
                                                       input.size()),
                  "")
            << name;
    DizidTest::DropEncoderFieldsFuzz();
}
