// One window-layout template: a grid of cells, each window (by its index on the page) placed on a
// rectangle of cells, and the stretch factor of every row and column.  Plain values, UI thread.
#pragma once

#include <QString>
#include <QVector>

// One cell rectangle of a template.  An empty name is a window; "QSpacerItem" an empty spacer
// cell; any other name is treated as a window too.
struct ElementItem
{
    QString name;
    int id = 0;
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
};

class ElementConfig
{
public:
    QString Name;
    int Type = -1; // the number of grid rows in every shipped template; kept, not used
    QString rowstretch;
    QString columnstretch;

    void AddElementItem(const ElementItem& item) { m_items.append(item); }
    // Null for an index below 0 or at or past the end.
    const ElementItem* GetElementItem(int index) const;
    int Size() const { return static_cast<int>(m_items.size()); }
    // An index out of range does nothing.
    void RemoveElementItem(int index);
    const QVector<ElementItem>& GetElementItems() const { return m_items; }
    void Clear() { m_items.clear(); }

private:
    QVector<ElementItem> m_items;
};
