// The "Local Clips" row under every group of the live-view tree.
#pragma once

#include <QStandardItem>

class ClipsItem : public QStandardItem
{
public:
    explicit ClipsItem(const QString& text);
    ~ClipsItem() override;
};
