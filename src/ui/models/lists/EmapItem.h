// The map row of the e-map tree: child row 0 of a group that has a map.  It follows the map
// through the map's handle link and hands each notification to its model as a snapshot.
//
// Threads: Update() runs on whatever thread made the map notify and only reads the fields fixed at
// construction; the destructor unregisters first, waiting for an Update() in progress.
#pragma once

#include "module/InfoMgr/EmapMgr/Emap/Emap.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"

#include <QStandardItem>

class EmapModel;

class CEmapItem : public QStandardItem, public Dizid::CObserver
{
public:
    // model: where notifications go (null: nowhere).
    explicit CEmapItem(const Dizid::CHandle<Dizid::CEmap>& map, EmapModel* model = nullptr);
    ~CEmapItem() override;

    void Update() override;

    Dizid::CHandle<Dizid::CEmap> GetEMap() const { return m_map; }

private:
    const Dizid::CHandle<Dizid::CEmap> m_map;
    EmapModel* const m_pModel;
};
