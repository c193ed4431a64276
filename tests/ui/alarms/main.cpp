// The alarm list model and the alarm and event panel, on one fresh core.
#include "AlarmCoreFixture.h"
#include "AlarmListTest.h"
#include "AlarmPanelTest.h"

#include <QApplication>
#include <QtTest>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    DizidTest::CAlarmCoreFixture core;
    AlarmListTest list(core);
    AlarmPanelTest panel(core);
    return QTest::qExec(&list, argc, argv) + QTest::qExec(&panel, argc, argv);
}
