// Writes the SDK answer decoding's fuzz seed corpus.
#include "AnswerFuzzInput.h"

#include "support/FuzzSeeds.h"

int main(int argc, char** argv)
{
    return DizidTest::WriteFuzzSeeds(argc, argv, DizidTest::AnswerFuzzSeeds());
}
