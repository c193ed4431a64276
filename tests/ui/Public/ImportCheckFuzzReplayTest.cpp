// The import check's fuzz seeds go through the check again; the runner aborts on a broken
// invariant and the sanitizer build turns any memory fault into a failure.
#include "Fuzz/ImportCheckFuzzInput.h"

#include <gtest/gtest.h>

TEST(ImportCheckFuzzReplay, SeedsAndTheirCutsRunCleanly)
{
    for (const std::string& seed : DizidTest::ImportCheckFuzzSeeds())
    {
        for (std::size_t cut : {seed.size(), seed.size() / 2})
            DizidTest::RunImportCheckFuzzInput(reinterpret_cast<const std::uint8_t*>(seed.data()), cut);
    }
}
