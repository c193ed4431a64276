// The row of one camera in the group trees.  It follows its camera through the camera's handle
// link and hands every notification to its model as a snapshot (CGroupModel::UpdateStream).
//
// Threads: Update() runs on whatever thread made the camera notify; it reads only the fields fixed
// at construction.  The destructor unregisters first, waiting for an Update() in progress, so an
// item is never destroyed under a running notification.
#pragma once

#include <QStandardItem>

#include "module/InfoMgr/EmapMgr/Emap/HotSpot.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"

class CGroupModel;

class CStreamItem : public QStandardItem, public Dizid::CObserver
{
public:
    // model: the model the row is made for (null: the item passes nothing on).
    CStreamItem(const Dizid::CHandle<Dizid::CStream>& stream, CGroupModel* model);
    ~CStreamItem() override;

    void Update() override;

    Dizid::CHandle<Dizid::CStream> GetStream() const { return m_stream; }
    // The camera's hot spot on its group's map; empty when it has none (set by the e-map tree).
    Dizid::CHandle<Dizid::CHotSpot> GetHotSpot() const { return m_hotSpot; }
    void SetHotSpot(const Dizid::CHandle<Dizid::CHotSpot>& hotSpot) { m_hotSpot = hotSpot; }

private:
    const Dizid::CHandle<Dizid::CStream> m_stream;
    CGroupModel* const m_pModel;
    Dizid::CHandle<Dizid::CHotSpot> m_hotSpot;
};
