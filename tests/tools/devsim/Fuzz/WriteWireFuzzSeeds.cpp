// Writes the wire protocol's fuzz seed corpus.
#include "WireFuzzInput.h"

#include "support/FuzzSeeds.h"

int main(int argc, char** argv)
{
    return DizidTest::WriteFuzzSeeds(argc, argv, DizidTest::WireFuzzSeeds());
}
