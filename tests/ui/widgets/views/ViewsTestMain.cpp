// One program for the widget tests of the views folder: each class runs in turn.
#include <QApplication>
#include <QTest>

#include "ViewsTests.h"

#include "ui/widgets/base/ProgramFont.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    int failed = 0;
    for (QObject* test : ViewsTests())
    {
        failed += QTest::qExec(test, argc, argv);
        delete test;
    }
    return failed;
}
