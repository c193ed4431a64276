// One row of a CTreeViewModel: per column an open list of (role, value) pairs, and the
// children below it.  Detached items are plain objects: a worker may build and fill them
// and hand the list to the UI thread, which inserts them into a model that then owns them.
#pragma once

#include <QList>
#include <QMetaType>
#include <QVariant>
#include <QVector>

struct CTreeViewItemData
{
    int role = 0;
    QVariant value;
};

class CTreeViewItem
{
public:
    explicit CTreeViewItem(CTreeViewItem* parent = nullptr);
    virtual ~CTreeViewItem();
    CTreeViewItem(const CTreeViewItem&) = delete;
    CTreeViewItem& operator=(const CTreeViewItem&) = delete;

    CTreeViewItem* Child(int row) const;
    int ChildCount() const { return m_children.size(); }
    // 0 without a parent, -1 when the parent does not list this item.
    int ChildNumber() const;
    int ColumnCount() const { return m_headerTexts.size(); }
    CTreeViewItem* parent() const { return m_pParent; }
    void SetParent(CTreeViewItem* parent) { m_pParent = parent; }

    // Role 2 (edit) is stored and read as role 0 (display).
    QVariant data(int column, int role) const;
    bool SetData(int column, int role, const QVariant& value);
    QVariant HeaderData(int column, int role) const;
    bool SetHeaderData(int column, int role, const QVariant& value);

    bool InsertColumns(int position, int count);
    bool RemoveColumns(int position, int count);
    bool InsertChildren(int position, int count, int columns);
    bool InsertChild(int position, CTreeViewItem* item);
    bool InsertChilds(int position, const QList<CTreeViewItem*>& items);
    bool RemoveChildren(int position, int count);
    // Every child, handed over to the caller (who deletes them); none is left.
    QList<CTreeViewItem*> TakeChildren();

    // Role 31 of the column; 57 (selectable, drop enabled, user checkable, enabled) when never set.
    Qt::ItemFlags GetFlags(int column) const;
    void SetFlags(int column, Qt::ItemFlags flags);
    void ChangeFlags(int column, bool on, Qt::ItemFlags flags);
    void SetEnabled(int column, bool on);

private:
    QList<CTreeViewItem*> m_children;
    QVector<QVariant> m_headerTexts;
    QVector<QVariant> m_headerChecks;
    CTreeViewItem* m_pParent = nullptr;
    QVector<QVector<CTreeViewItemData>> m_cellData;
};

Q_DECLARE_METATYPE(CTreeViewItem*)
