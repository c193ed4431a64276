// Writes the encoder pages' fuzz seed corpus.
#include "EncoderPagesFuzzInput.h"

#include "support/FuzzSeeds.h"

int main(int argc, char** argv)
{
    return DizidTest::WriteFuzzSeeds(argc, argv, DizidTest::EncoderPagesFuzzSeeds());
}
