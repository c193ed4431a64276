// Deletes rows a model has let go of a slice per turn of the event loop: a table of ten
// thousand rows cleared for a new search would otherwise hold the window for its whole
// deletion at once.
//
// Thread contract: UI thread only.  Rows handed over are no longer in any model; what is left
// when the application object goes is deleted then.
#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

class CTreeViewItem;

class CTreeItemDisposer : public QObject
{
public:
    // Takes rows over; without an application object they are deleted at once.
    static void DeleteSoon(QList<CTreeViewItem*> rows);
    // Rows waiting for deletion (for tests).
    static int Waiting();

    static constexpr int kRowsPerTurn = 500;

    ~CTreeItemDisposer() override;

private:
    explicit CTreeItemDisposer(QObject* parent);
    static CTreeItemDisposer* Instance();
    void DeleteSlice();

    QList<CTreeViewItem*> m_rows;
    QTimer m_timer;
};
