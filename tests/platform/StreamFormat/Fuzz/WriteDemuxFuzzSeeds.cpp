// Writes the stream input's fuzz seed corpus.
#include "DemuxFuzzInput.h"

#include "support/FuzzSeeds.h"

int main(int argc, char** argv)
{
    return DizidTest::WriteFuzzSeeds(argc, argv, DizidTest::DemuxFuzzSeeds());
}
