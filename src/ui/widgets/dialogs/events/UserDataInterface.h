// An argument bag: values under integer keys, at most one entry per key, in the order the keys
// were first set.  A value type (the list is implicitly shared); no locking.
#pragma once

#include <QList>
#include <QPair>
#include <QVariant>

class CUserDataInterface
{
public:
    // Replaces the key's entry (a value of the same type that compares equal changes nothing) or
    // appends one; an invalid value removes the key's entry instead.
    void SetData(const QVariant& value, int key);
    // A copy of the key's value, or an invalid QVariant.
    QVariant GetData(int key) const;
    int Count() const { return int(m_entries.size()); }

private:
    QList<QPair<int, QVariant>> m_entries;
};
