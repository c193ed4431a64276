// The row of one camera group in the group trees.
#pragma once

#include <QStandardItem>

#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/Public/Handle.h"

class CGroupItem : public QStandardItem
{
public:
    explicit CGroupItem(const Dizid::CHandle<Dizid::CGroup>& group);
    ~CGroupItem() override;

    Dizid::CHandle<Dizid::CGroup> GetGroup() const { return m_group; }
    // Rows that stand above the group's camera rows (the e-map tree's map row); camera k of the
    // group is child row k + this count.
    int RowsAboveStreams() const { return m_nRowsAboveStreams; }
    void SetRowsAboveStreams(int count) { m_nRowsAboveStreams = count; }

private:
    const Dizid::CHandle<Dizid::CGroup> m_group;
    int m_nRowsAboveStreams = 0;
};
