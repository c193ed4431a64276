// Writes the camera form logic's fuzz seed corpus.
#include "CameraFieldsFuzzInput.h"

#include "support/FuzzSeeds.h"

int main(int argc, char** argv)
{
    return DizidTest::WriteFuzzSeeds(argc, argv, DizidTest::CameraFieldsFuzzSeeds());
}
