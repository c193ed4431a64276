// GoogleTest entry with an application object: the helpers need screens, pixmaps and
// the application folder.  The offscreen platform gets two screens side by side: the
// left one 1920 x 1080 (primary), the right one 1280 x 1600.
#include <QApplication>

#include <gtest/gtest.h>

#include "ui/widgets/base/ProgramFont.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + DIZID_TEST_SCREENS);
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
