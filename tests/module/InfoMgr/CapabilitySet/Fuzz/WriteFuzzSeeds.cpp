// Writes the fixture documents as the fuzz seed corpus: each document once per document class
// (selector byte in front), and once for the reader's inner-markup check.
#include "module/InfoMgr/CapabilitySet/Fixtures/CapabilityFixtures.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    for (const auto& [name, xml] : DizidTest::AllFixtureDocuments())
    {
        for (int selector = 0; selector <= 11; ++selector)
            std::ofstream(folder + "/" + std::to_string(selector) + "-" + name, std::ios::binary)
                << static_cast<char>(selector) << xml;
        std::ofstream(folder + "/check-" + name, std::ios::binary) << static_cast<char>(13) << xml;
    }
    return 0;
}
