// Writes the NVR form logic's fuzz seed corpus.
#include "NvrFieldsFuzzInput.h"

#include "support/FuzzSeeds.h"

int main(int argc, char** argv)
{
    return DizidTest::WriteFuzzSeeds(argc, argv, DizidTest::NvrFieldsFuzzSeeds());
}
