// Owner of every e-map, at most one per camera group.
#pragma once

#include "module/InfoMgr/EmapMgr/Emap/Emap.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"
#include "module/Public/RelinkableHandle.h"

#include <shared_mutex>
#include <string>
#include <vector>

namespace Dizid
{

// Reached through CSingleton<CEmapMgr>::Instance().  The core initialisation loads it right after
// the groups and shuts it down right before them.  Follows the groups: a deleted group's map
// leaves memory (its row went with the group's), with no notification of the manager.
//
// Threads: any thread.  m_lock guards the list; maps are unlinked and destroyed, and the manager
// registers with group links, with it released, so a group notification in progress (which calls
// Update()) never waits for it.
// Errors: failures show as empty handles.  Maps whose group is gone, and second maps of a group,
// are skipped at load with a log line.  Table-layer exceptions pass through.
class CEmapMgr : public CObserver
{
public:
    CEmapMgr() = default;
    // Drops the maps (rows stay); safe in any exit order of the singletons.
    ~CEmapMgr() override;
    CEmapMgr(const CEmapMgr&) = delete;
    CEmapMgr& operator=(const CEmapMgr&) = delete;

    void InitEmapMgr();
    // Destroys every map; rows stay.
    void UninitEmapMgr();
    void ClearWithoutDB();

    // The group's map, created (named after the group, view 0, 0, scale 1.0) when it has none;
    // empty for an empty group handle or a failed insert.
    CHandle<CEmap> CreateEmap(const CHandle<CGroup>& group, const std::string& mapFilePath);
    CHandle<CEmap> FindEmap(const CHandle<CGroup>& group) const;
    CHandle<CEmap> FindEmap(unsigned int emapLSH) const;
    void GetAllEmaps(std::vector<CHandle<CEmap>>& emaps) const;
    // Deletes the map and its row (the database takes its markers' rows with it).
    void Delete(const CHandle<CEmap>& emap);
    void DeleteAll();

    // Hears the groups of its maps.
    void Update() override;

private:
    using EmapHandle = CRelinkableHandle<CEmap>;

    std::size_t FindByGroup(const CHandle<CGroup>& group) const;
    static void Destroy(EmapHandle& handle);

    std::vector<EmapHandle> m_emaps;
    mutable std::shared_mutex m_lock;
};

} // namespace Dizid
