// Writes the camera pages' fuzz seed corpus.
#include "CameraPagesFuzzInput.h"

#include "support/FuzzSeeds.h"

int main(int argc, char** argv)
{
    return DizidTest::WriteFuzzSeeds(argc, argv, DizidTest::CameraPagesFuzzSeeds());
}
