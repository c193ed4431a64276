// Writes the RTSP fuzz seed corpus.
#include "RtspFuzzInput.h"

#include "support/FuzzSeeds.h"

int main(int argc, char** argv)
{
    return DizidTest::WriteFuzzSeeds(argc, argv, DizidTest::RtspFuzzSeeds());
}
