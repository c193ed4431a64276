// The chart engine and timeline tests: several Qt Test classes in one program (linking is slow).
#include <QApplication>

#include "ui/widgets/base/ProgramFont.h"

int RunChartEngineTest(int argc, char** argv);
int RunTimeSliderTest(int argc, char** argv);
int RunMultiTimeSliderTest(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    int failures = 0;
    failures += RunChartEngineTest(argc, argv);
    failures += RunTimeSliderTest(argc, argv);
    failures += RunMultiTimeSliderTest(argc, argv);
    return failures;
}
