// One program for the NVR configuration dialog's tests: each class runs in turn.
#include <QApplication>
#include <QTest>

#include "NvrConfigTests.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    CNvrRulesTest rules;
    CNvrDialogTest dialog;
    CNvrFileSearchTest fileSearch;
    CNvrUserTest users;
    CNvrLogSearchTest logSearch;
    for (QObject* test : std::initializer_list<QObject*>{&rules, &dialog, &fileSearch, &users, &logSearch})
        failed += QTest::qExec(test, argc, argv);
    return failed == 0 ? 0 : 1;
}
