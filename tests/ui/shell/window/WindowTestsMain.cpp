#include <QApplication>
#include <QTest>

#include "WindowTests.h"

#include "ui/widgets/base/ProgramFont.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    int failures = 0;
    {
        CTabSceneTest tabs;
        CSizeHelpersTest sizes;
        CRegistryTest registry;
        CWindowFrameTest frames;
        CControlPanelTest panel;
        CMainWindowTest mainWindow;
        CAlarmDockTest alarmDock;
        for (QObject* test : std::initializer_list<QObject*>{&tabs, &sizes, &registry, &frames, &panel,
                                                             &mainWindow, &alarmDock})
            failures += QTest::qExec(test, argc, argv);
    }
    ShellTest::ResetShell();
    return failures == 0 ? 0 : 1;
}
