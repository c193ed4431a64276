// Writes the archive reader's fuzz seed corpus: archives of one file, of a folder, and hostile
// ones (a climbing name, a link).
#include "ArchiveMaker.h"

#include "support/FuzzSeeds.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

int main(int argc, char** argv)
{
    char pattern[] = "/tmp/dizid-archive-seeds-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (made == nullptr)
        return 1;
    const std::string folder = made;
    const std::vector<std::vector<DizidTest::tagArchiveEntry>> archives = {
        {{"ZozAzo.db", "SQLite format 3"}},
        {{"maintain/", ""}, {"maintain/ZozAzo.db", std::string(300, 'x')}},
        {{"../escape.db", "x"}},
        {{"link.db", "/etc/passwd", true}},
    };
    std::vector<std::string> seeds;
    for (std::size_t i = 0; i < archives.size(); ++i)
    {
        const std::string path = folder + "/seed" + std::to_string(i) + ".zip";
        if (!DizidTest::MakeArchive(path, archives[i]))
            return 1;
        std::ifstream in(path, std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove_all(folder);
    return DizidTest::WriteFuzzSeeds(argc, argv, seeds);
}
