// Runs every test class of the kit controls in one program (one link step).
#include "ControlsTests.h"

#include <QApplication>
#include <QtTest>

#include "ui/widgets/base/ProgramFont.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    int failures = 0;
    for (const auto& makeTest : ControlsTests())
    {
        std::unique_ptr<QObject> test = makeTest();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
