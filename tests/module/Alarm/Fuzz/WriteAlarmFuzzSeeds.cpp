// Writes the seed messages as the alarm fuzz target's corpus.
#include "Fuzz/AlarmFuzzInput.h"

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
    int number = 0;
    for (const std::string& seed : AlarmTest::AlarmFuzzSeeds())
    {
        std::ofstream(std::string(argv[1]) + "/seed-" + std::to_string(number++), std::ios::binary) << seed;
    }
    return 0;
}
