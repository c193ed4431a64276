// Writes the log viewer reader's fuzz seed corpus.
#include "LogFileFuzzInput.h"

#include "support/FuzzSeeds.h"

int main(int argc, char** argv)
{
    return DizidTest::WriteFuzzSeeds(argc, argv, DizidTest::LogFileFuzzSeeds());
}
