#include "module/InfoMgr/CapabilitySet/Fixtures/CapabilityFixtures.h"
#include "module/InfoMgr/CapabilitySet/Fuzz/CapabilityFuzzInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
void RunInput(const std::string& input)
{
    DizidTest::RunCapabilityFuzzInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}
} // namespace

// Every seed document through every parser and through the reader's inner-markup check; the
// sanitizer build turns any fault into a failure.
TEST(CapabilityFuzzReplay, SeedDocumentsParseCleanly)
{
    for (const auto& [name, xml] : DizidTest::AllFixtureDocuments())
    {
        SCOPED_TRACE(name);
        RunInput(std::string(1, static_cast<char>(DizidTest::kFuzzAllDocuments)) + xml);
        RunInput(std::string(1, '\x0d') + xml);
        RunInput(std::string(1, static_cast<char>(DizidTest::kFuzzAllDocuments)) +
                 xml.substr(0, xml.size() / 2));
    }
}

// Nesting far deeper than any document uses does not overflow the stack.
TEST(CapabilityFuzzReplay, DeepNestingParsesCleanly)
{
    std::string nested(1, static_cast<char>(DizidTest::kFuzzAllDocuments));
    for (int i = 0; i < 20000; ++i)
        nested += "<ChannelList><ChannelEntry>";
    RunInput(nested);
}

// Inputs that once broke the parsers, and hostile answers, stay harmless.
TEST(CapabilityFuzzReplay, FormerFailuresStayFixed)
{
    const std::filesystem::path folder = DIZID_FUZZ_REGRESSIONS;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    for (const auto& file : std::filesystem::directory_iterator(folder))
    {
        if (!file.is_regular_file() || file.path().filename() == "README.md")
            continue;
        SCOPED_TRACE(file.path().string());
        std::ifstream stream(file.path(), std::ios::binary);
        RunInput(std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()));
    }
}
