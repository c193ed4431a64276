// Runs every test class of the dialog kit in one program (linking is the slow part).
// A first argument naming a class runs only that class; the other arguments go to Qt Test.
#include "KitTests.h"

#include <QApplication>
#include <QTest>

#include "ui/widgets/base/ProgramFont.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    QByteArray only;
    if (argc > 1 && argv[1][0] != '-')
    {
        only = argv[1];
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    int failed = 0;
    for (const auto& make : KitTestRegistry())
    {
        std::unique_ptr<QObject> test(make());
        if (only.isEmpty() || only == test->metaObject()->className())
            failed += QTest::qExec(test.get(), argc, argv);
    }
    return failed;
}
