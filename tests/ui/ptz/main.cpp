// One sample site for every PTZ and device-tool test (the simulator starts once).
#include "DeviceToolsTest.h"
#include "PtzPanelTest.h"
#include "PtzSite.h"

#include <QApplication>
#include <QtTest>

#include "ui/widgets/base/ProgramFont.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    return DizidTest::CPtzSite::Run(
        [&](DizidTest::CPtzSite& site)
        {
            PtzPanelTest panel(site);
            DeviceToolsTest tools(site);
            return QTest::qExec(&panel, argc, argv) + QTest::qExec(&tools, argc, argv);
        });
}
