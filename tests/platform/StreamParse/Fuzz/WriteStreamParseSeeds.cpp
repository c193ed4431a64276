// Writes generated streams (data after the header, a chunk selector byte in
// front) as the fuzz seed corpus.
#include "support/GeneratedStream.h"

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
    const auto made = DizidTest::MakeGeneratedStream(3, 6, 1700000000000000LL);
    for (char selector = 0; selector < 7; ++selector)
    {
        std::ofstream out(std::string(argv[1]) + "/stream-" + std::to_string(selector), std::ios::binary);
        out << selector;
        out.write(reinterpret_cast<const char*>(made.stream.data()),
                  static_cast<std::streamsize>(made.stream.size()));
    }
    return 0;
}
