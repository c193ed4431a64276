// Writes the sealed frame reader's fuzz seed corpus.
#include "SealFuzzInput.h"

#include "support/FuzzSeeds.h"

int main(int argc, char** argv)
{
    return DizidTest::WriteFuzzSeeds(argc, argv, DizidTest::SealFuzzSeeds());
}
