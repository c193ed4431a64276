// One program for the configuration kit's tests: each class runs in turn.
#include <QApplication>
#include <QTest>

#include <memory>

#include "ConfigKitTests.h"

#include "ui/widgets/base/ProgramFont.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    int failed = 0;
    CRecordCopyTest records;
    CFieldTableTest fields;
    CPageHostTest pages;
    CCallRunnerTest runner;
    CStateStoreTest store;
    CDeviceTextTest texts;
    CKitRowsTest rows;
    CDeviceLoginTest logins;
    CPageLookTest look;
    for (QObject* test : std::initializer_list<QObject*>{&records, &fields, &pages, &runner, &store, &texts,
                                                         &rows, &logins, &look})
        failed += QTest::qExec(test, argc, argv);
    return failed == 0 ? 0 : 1;
}
