// The alarm list model, the alarm and event panel and the event search worker, on one fresh core.
#include "AlarmCoreFixture.h"
#include "AlarmListTest.h"
#include "AlarmPanelTest.h"
#include "EventSearchThreadTest.h"
#include "EventWindowTest.h"

#include <QApplication>
#include <QtTest>

#include "ui/widgets/base/ProgramFont.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    DizidTest::CAlarmCoreFixture core;
    AlarmListTest list(core);
    AlarmPanelTest panel(core);
    EventSearchThreadTest worker;
    EventWindowTest window(core);
    return QTest::qExec(&list, argc, argv) + QTest::qExec(&panel, argc, argv) +
           QTest::qExec(&worker, argc, argv) + QTest::qExec(&window, argc, argv);
}
