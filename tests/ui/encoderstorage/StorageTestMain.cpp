// The storage dialog tests run on one QApplication.
#include <QApplication>

#include <gtest/gtest.h>

#include "ui/widgets/base/ProgramFont.h"

int main(int argc, char** argv)
{
    // Test discovery runs the program without the test's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
