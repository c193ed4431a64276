// Registration of the dialog kit's test classes, run by one main().
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

using KitTestFactory = std::function<QObject*()>;

inline std::vector<KitTestFactory>& KitTestRegistry()
{
    static std::vector<KitTestFactory> s_registry;
    return s_registry;
}

template <typename T>
struct KitTestRegistration
{
    KitTestRegistration()
    {
        KitTestRegistry().push_back([] { return new T; });
    }
};

#define DIZID_KIT_TEST(Class) static KitTestRegistration<Class> s_register##Class;
