// A Qt Test program's main that draws in the program's own font, so that screenshots and the
// cut-text check measure texts as the program shows them on every machine.  A device call on the
// UI thread after the last test function fails the run (UiThreadWatch.h).
#pragma once

#include <QApplication>
#include <QTest>

#include "support/UiThreadWatch.h"
#include "ui/widgets/base/ProgramFont.h"

#define DIZID_QTEST_MAIN(TestObject)                                                                         \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        QApplication app(argc, argv);                                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        qDizid::SetProgramFont();                                                                            \
        TestObject test;                                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        const int failed = QTest::qExec(&test, argc, argv);                                                  \
        return DizidTest::NoUiThreadCallsLeft() ? failed : 1;                                                \
    }
