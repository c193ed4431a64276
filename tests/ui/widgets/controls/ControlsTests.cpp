#include "ControlsTests.h"

std::vector<TestFactory>& ControlsTests()
{
    static std::vector<TestFactory> tests;
    return tests;
}
