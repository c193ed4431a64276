// One chunk of search rows on its way from the page's slot to its own event handler.  The
// rows belong to the event until TakeKvp() hands them on: an event dropped undelivered (its
// receiver destroyed) deletes them.
#pragma once

#include <QEvent>
#include <QList>

class CTreeViewItem;

class LocalLogEvent : public QEvent
{
public:
    static constexpr int s_nType = 1000;

    LocalLogEvent(const QList<CTreeViewItem*>& items, int current, int total);
    ~LocalLogEvent() override;
    LocalLogEvent(const LocalLogEvent&) = delete;
    LocalLogEvent& operator=(const LocalLogEvent&) = delete;

    // A copy of the row list; the rows stay the event's.
    QList<CTreeViewItem*> GetKvp() const { return m_items; }
    // The rows, now the caller's.
    QList<CTreeViewItem*> TakeKvp();
    int GetCurrent() const { return m_nCurrent; }
    int GetTotal() const { return m_nTotal; }

private:
    QList<CTreeViewItem*> m_items;
    int m_nCurrent;
    int m_nTotal;
};
