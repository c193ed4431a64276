// One program for the catalogue's and the notice service's tests (one link instead of two).
#include <QApplication>

#include "ui/widgets/base/ProgramFont.h"

int RunErrorCatalogueTests(int argc, char** argv);
int RunNoticeServiceTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    int failed = RunErrorCatalogueTests(argc, argv);
    failed += RunNoticeServiceTests(argc, argv);
    return failed;
}
