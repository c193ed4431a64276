// One program for the title bar's and the status area's tests (one link instead of two).
#include <QApplication>

#include "ui/widgets/base/ProgramFont.h"

int RunTitleBarTests(int argc, char** argv);
int RunStatusAreaTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    int failed = RunTitleBarTests(argc, argv);
    failed += RunStatusAreaTests(argc, argv);
    return failed;
}
