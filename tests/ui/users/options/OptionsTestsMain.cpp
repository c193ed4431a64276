#include <QApplication>
#include <QTest>

#include "OptionsTests.h"

#include "ui/widgets/base/ProgramFont.h"

int main(int argc, char** argv)
{
    // Test discovery runs the program without the test's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    int failures = 0;
    CSystemOptionValuesTest values;
    CSystemOptionWidgetTest dialog;
    for (QObject* test : std::initializer_list<QObject*>{&values, &dialog})
        failures += QTest::qExec(test, argc, argv);
    return failures == 0 ? 0 : 1;
}
