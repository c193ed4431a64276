// One sample site for every PTZ and device-tool test (the simulator starts once).
#include "DeviceToolsTest.h"
#include "PtzPanelTest.h"
#include "PtzSite.h"

#include <QApplication>
#include <QtTest>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    DizidTest::CPtzSite site;
    std::string error;
    if (!site.Start(error))
    {
        std::fprintf(stderr, "the sample site did not start: %s\n", error.c_str());
        return 1;
    }
    PtzPanelTest panel(site);
    DeviceToolsTest tools(site);
    int failed = QTest::qExec(&panel, argc, argv);
    failed += QTest::qExec(&tools, argc, argv);
    return failed;
}
