// One program for the tests of the shared remote-device code: each class runs in turn.
#include <QApplication>
#include <QTest>

#include "RemoteDeviceTests.h"
#include "ui/widgets/base/ProgramFont.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    int failed = 0;
    CRemoteFileSearchTest fileSearch;
    CRemoteUserTest users;
    CRemoteLogSearchTest logSearch;
    for (QObject* test : std::initializer_list<QObject*>{&fileSearch, &users, &logSearch})
        failed += QTest::qExec(test, argc, argv);
    return failed == 0 ? 0 : 1;
}
