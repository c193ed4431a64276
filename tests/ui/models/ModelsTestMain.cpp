// Runs the test classes of the group models, the registry, the combo-box lists and the trees in
// one program (offscreen).
#include <QApplication>
#include <QtTest>

#include <memory>

#include "ModelsTest.h"

#include "ui/widgets/base/ProgramFont.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    int failed = 0;
    for (auto* make :
         {&ModelsTest::NewGroupModelTest, &ModelsTest::NewListModelsTest, &ModelsTest::NewTreeViewsTest})
    {
        std::unique_ptr<QObject> test(make());
        failed += QTest::qExec(test.get(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
