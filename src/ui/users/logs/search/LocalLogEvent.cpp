#include "ui/users/logs/search/LocalLogEvent.h"

#include "ui/widgets/views/model/TreeViewItem.h"

LocalLogEvent::LocalLogEvent(const QList<CTreeViewItem*>& items, int current, int total)
    : QEvent(QEvent::Type(s_nType)), m_items(items), m_nCurrent(current), m_nTotal(total)
{
}

LocalLogEvent::~LocalLogEvent()
{
    qDeleteAll(m_items);
}

QList<CTreeViewItem*> LocalLogEvent::TakeKvp()
{
    QList<CTreeViewItem*> items;
    items.swap(m_items);
    return items;
}
