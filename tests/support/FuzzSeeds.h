// The seed writers of the fuzz targets: each seed input into a file of its own in
// the corpus folder named on the command line; and the replay of kept inputs.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace DizidTest
{
inline int WriteFuzzSeeds(int argc, char** argv, const std::vector<std::string>& seeds)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    for (std::size_t i = 0; i < seeds.size(); ++i)
    {
        std::ofstream out(std::string(argv[1]) + "/seed-" + std::to_string(i), std::ios::binary);
        out.write(seeds[i].data(), static_cast<std::streamsize>(seeds[i].size()));
        if (!out)
            return 1;
    }
    return 0;
}

// The inputs kept in a fuzz-regressions folder (README.md left out), with their names.
inline std::vector<std::pair<std::string, std::string>> ReadFuzzRegressions(const std::string& folder)
{
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const auto& file : std::filesystem::directory_iterator(folder))
    {
        if (!file.is_regular_file() || file.path().filename() == "README.md")
            continue;
        std::ifstream stream(file.path(), std::ios::binary);
        inputs.emplace_back(
            file.path().filename().string(),
            std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()));
    }
    return inputs;
}
} // namespace DizidTest
