// Writes the encoder form logic's fuzz seed corpus.
#include "EncoderFieldsFuzzInput.h"

#include "support/FuzzSeeds.h"

int main(int argc, char** argv)
{
    return DizidTest::WriteFuzzSeeds(argc, argv, DizidTest::EncoderFieldsFuzzSeeds());
}
