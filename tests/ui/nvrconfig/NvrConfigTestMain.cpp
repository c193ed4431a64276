// One program for the NVR configuration dialog's tests: each class runs in turn.
#include <QApplication>
#include <QTest>

#include "NvrConfigTests.h"
#include "module/Public/Singleton.h"
#include "ui/models/ModelManager.h"

#include "ui/widgets/base/ProgramFont.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    int failed = 0;
    CNvrRulesTest rules;
    CNvrDialogTest dialog;
    CNvrUserTest users;
    CNvrLogSearchTest logSearch;
    CNvrChannelAssignTest channelAssign;
    for (QObject* test :
         std::initializer_list<QObject*>{&rules, &dialog, &users, &logSearch, &channelAssign})
        failed += QTest::qExec(test, argc, argv);
    // The channel dialogs reach the model registry; its models go before the managers they
    // observe, as at the application's shut-down.
    Dizid::CSingleton<CModelManager>::Instance()->Clear();
    return failed == 0 ? 0 : 1;
}
