// Writes the device-file readers' fuzz seed corpus.
#include "DeviceFileFuzzInput.h"

#include "support/FuzzSeeds.h"

int main(int argc, char** argv)
{
    return DizidTest::WriteFuzzSeeds(argc, argv, DizidTest::DeviceFileFuzzSeeds());
}
