// Writes the import check's fuzz seed corpus.
#include "ImportCheckFuzzInput.h"

#include "support/FuzzSeeds.h"

int main(int argc, char** argv)
{
    return DizidTest::WriteFuzzSeeds(argc, argv, DizidTest::ImportCheckFuzzSeeds());
}
