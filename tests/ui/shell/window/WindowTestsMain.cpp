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
        CSizeHelpersTest sizes;
        failures += QTest::qExec(&sizes, argc, argv);
        CRegistryTest registry;
        failures += QTest::qExec(&registry, argc, argv);
        CWindowFrameTest frames;
        failures += QTest::qExec(&frames, argc, argv);
        CControlPanelTest panel;
        failures += QTest::qExec(&panel, argc, argv);
        CMainWindowTest mainWindow;
        failures += QTest::qExec(&mainWindow, argc, argv);
    }
    ShellTest::ResetShell();
    return failures == 0 ? 0 : 1;
}
