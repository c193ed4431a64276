// Writes the NVR pages' fuzz seed corpus.
#include "NvrPagesFuzzInput.h"

#include "support/FuzzSeeds.h"

int main(int argc, char** argv)
{
    return DizidTest::WriteFuzzSeeds(argc, argv, DizidTest::NvrPagesFuzzSeeds());
}
