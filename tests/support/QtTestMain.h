// A Qt Test program's main that draws in the program's own font, so that screenshots and the
// cut-text check measure texts as the program shows them on every machine.
#pragma once

#include <QApplication>
#include <QTest>

#include "ui/widgets/base/ProgramFont.h"

#define DIZID_QTEST_MAIN(TestObject)                                                                         \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        QApplication app(argc, argv);                                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        qDizid::SetProgramFont();                                                                            \
        TestObject test;                                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
