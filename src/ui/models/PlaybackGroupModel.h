// The playback page's camera tree (model 11 of the registry): the group model with a tick on every
// camera row, at most 16 ticked and never a zero-channel camera.  Ticks live only here.
//
// Threads: UI thread (core notifications arrive through the group model).
#pragma once

#include "ui/models/GroupModel.h"

class CPlaybackGroupModel : public CGroupModel
{
    Q_OBJECT
public:
    static constexpr int kMaxTicked = 16;

    explicit CPlaybackGroupModel(QTreeView* view = nullptr);

    QStandardItem* InsertStreamItem(const StreamHandle& stream, int row, const QModelIndex& group) override;

public slots:
    // Takes back the tick at index when it is the 17th or on a zero-channel camera.
    void OnCheckBoxChanged(const QModelIndex& index);

private:
    static void MarkCameraItem(QStandardItem* item);
};
