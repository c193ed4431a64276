// A table cell holding an IPv4 address that sorts by its numeric parts (10.0.0.9 before 10.0.0.10).
#pragma once

#include <QStandardItem>

class CIpStandardItem : public QStandardItem
{
public:
    explicit CIpStandardItem(const QString& text) : QStandardItem(text) {}
    bool operator<(const QStandardItem& other) const override;
    // "%03d%03d%03d%03d" of the first four dotted parts, each read as C atoi does.
    static QString SortKey(const QString& text);
};
