// The widget test classes of the views folder, each made by its own source file.
#pragma once

#include <QList>
#include <QObject>

QObject* MakeTableViewTest();
QObject* MakeTreeViewTest();
QObject* MakeComboBoxTest();
QObject* MakeLineEditTest();
QObject* MakeSearchTest();

inline QList<QObject*> ViewsTests()
{
    return {MakeTableViewTest(), MakeTreeViewTest(), MakeComboBoxTest(), MakeLineEditTest(),
            MakeSearchTest()};
}
