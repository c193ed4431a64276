// GoogleTest entry that runs the tests under a window manager: openbox is started on the
// virtual X server the test runs in, and the tests begin once it has taken the screen.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

#include "ui/widgets/base/ProgramFont.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    ::testing::InitGoogleTest(&argc, argv);

    QTemporaryDir folder;
    const QString ready = QDir(folder.path()).filePath("ready");
    QProcess manager;
    // openbox runs the start-up command once it manages the screen.
    manager.start("openbox", {"--sm-disable", "--startup", "touch " + ready});
    if (!manager.waitForStarted(10000) || !QTest::qWaitFor([&] { return QFile::exists(ready); }, 20000))
    {
        std::fprintf(stderr, "openbox did not start on the test's display\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    manager.terminate();
    manager.waitForFinished(5000);
    return result;
}
