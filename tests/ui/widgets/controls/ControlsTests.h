// The test classes of the kit controls, each registered by its own file.
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

using TestFactory = std::function<std::unique_ptr<QObject>()>;

std::vector<TestFactory>& ControlsTests();

// At namespace scope in a test file: DIZID_REGISTER_CONTROLS_TEST(MyTest);
struct CRegisterControlsTest
{
    explicit CRegisterControlsTest(TestFactory factory) { ControlsTests().push_back(std::move(factory)); }
};
#define DIZID_REGISTER_CONTROLS_TEST(Class)                                                                  \
    static const CRegisterControlsTest s_register##Class([] { return std::make_unique<Class>(); })
