// The live-view camera tree: the group and camera tree with a "Local Clips" and a "SnapShots" row
// after the cameras of every group.  Shared through the registry as id 2.
//
// Threads: as CGroupModel; SetStreamIcon and GetIndexFromItem are also serialised by a lock of
// their own.
#pragma once

#include "platform/DOD/DOD.h"
#include "ui/models/GroupModel.h"

class CMainviewGroupModel : public CGroupModel
{
    Q_OBJECT
public:
    enum StreamIcon
    {
        StreamIconNormal = 0,
        StreamIconPreviewing = 1,
        StreamIconRecording = 2,
    };

    explicit CMainviewGroupModel(QTreeView* parent = nullptr);
    ~CMainviewGroupModel() override;

    // The base's, then the group's two extra rows.
    bool addGroup(const GroupHandle& group) override;

    // Invalid for a null item.
    QModelIndex GetIndexFromItem(QStandardItem* item);
    // A camera row's icon; a camera whose channel is gone or disabled always shows disabled.
    void SetStreamIcon(const QModelIndex& index, StreamIcon icon);

    // Preview and recording counters of a camera row (roles 148 and 149) and the icon they give.
    void AddPreview(const QModelIndex& index);
    void DelPreview(const QModelIndex& index);
    void AddRecord(const QModelIndex& index);
    void DelRecord(const QModelIndex& index);

private:
    void AppendExtraRows(int groupRow);
    bool IsCamera(const QModelIndex& index) const;
    int Counter(const QModelIndex& index, int role) const;
    void SetCounter(const QModelIndex& index, int role, int value);

    DOD_Mutex m_modelLock;
};
