// The "SnapShots" row under every group of the live-view tree.
#pragma once

#include <QStandardItem>

class SnapShotsItem : public QStandardItem
{
public:
    explicit SnapShotsItem(const QString& text);
    ~SnapShotsItem() override;
};
