// The registry of every video window's button bar: showing one bar hides every other visible
// one, so at most one bar shows across the application.  One instance, s_instance, lives from
// before main to exit.  UI thread only; not locked.
#pragma once

#include <QVector>

class QWidget;

class CPlayToolBarMgr
{
public:
    static CPlayToolBarMgr s_instance;

    void AddPlayToolBar(QWidget* bar);
    void RemovePlayToolBar(QWidget* bar);
    // Makes bar visible when it is hidden and hides every other visible bar.
    void ShowToolBar(QWidget* bar);

private:
    QVector<QWidget*> m_bars;
};
