// Runs the log test classes one after the other in one program (linking is the slow part).
#include <QApplication>
#include <QtTest>

#include "LocalLogPageTest.h"
#include "LogSearchTest.h"

#include "ui/widgets/base/ProgramFont.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    int failures = 0;
    {
        LogSearchTest search;
        failures += QTest::qExec(&search, argc, argv);
    }
    {
        LocalLogPageTest page;
        failures += QTest::qExec(&page, argc, argv);
    }
    return failures;
}
