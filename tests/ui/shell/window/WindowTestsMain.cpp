#include <QApplication>
#include <QTest>

#include "WindowTests.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failures = 0;
    {
        CTabSceneTest tabs;
        failures += QTest::qExec(&tabs, argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
