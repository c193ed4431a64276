// The process-wide registry of what is in use: which cameras each module
// shows (so which groups and devices are busy) and which groups a module uses
// as a whole.  The user interface asks it (through CWorkStateMgr) before it
// deletes or changes a device, group or camera; the live view counts its
// cameras through CPreviewWorkState, the playback windows through
// COtherWorkState.  Reached with CSingleton<CWorkState>::Instance().
//
// Use counting: every AddStreamWorkState is matched by one DelStreamWorkState
// of the same module; a camera works while any module holds a count.
// Threads: any thread; one mutex guards everything and no other lock is taken
// while it is held.
#pragma once

#include "platform/DOD/DOD.h"

#include <list>
#include <map>
#include <string>

namespace Dizid
{

// What the registry needs of a camera: its key, the key of its group and the
// key of its channel's device.  The caller reads them from the camera's handle
// (an empty handle is not registered).
struct tagWorkCamera
{
    unsigned int StreamLSH = 0;
    unsigned int GroupLSH = 0;
    unsigned int DeviceLSH = 0;
};

class CWorkState
{
public:
    enum Module
    {
        Preview = 0,
        EventSearch = 1, // no module registers under it
        Other = 2,
    };

    struct StreamWorkState
    {
        unsigned int StreamLSH;
        Module module;
        int UseCount;
    };

    struct GroupWorkState
    {
        unsigned int GroupLSH;
        Module module;
        int UseCount;
    };

    CWorkState();
    ~CWorkState();
    CWorkState(const CWorkState&) = delete;
    CWorkState& operator=(const CWorkState&) = delete;

    // Counts the camera once more for the module; a first count makes its
    // record and files it under its group and device.  Always true.
    bool AddStreamWorkState(const tagWorkCamera& camera, Module module);
    // Counts it once less; at 0 its record goes.  A pair never added: nothing.
    void DelStreamWorkState(unsigned int streamLSH, Module module);

    void AddGroupWorkState(unsigned int groupLSH, Module module);
    void DelGroupWorkState(unsigned int groupLSH, Module module);

    // Forgets a deleted group: its group records and the records of its
    // cameras, whatever their modules and counts.
    void ClearStreamGroupByGroup(unsigned int groupLSH);

    bool IsStreamWork(unsigned int streamLSH) const;
    bool IsGroupWork(unsigned int groupLSH) const;
    bool IsDeviceWork(unsigned int deviceLSH) const;

    std::string ModuleToString(Module module) const;
    // One line per camera record; written when the program ends after an
    // error, so it does not wait long for a lock another thread may hold.
    std::string Log() const;

private:
    using RecordList = std::list<StreamWorkState*>;
    using RecordMap = std::map<unsigned int, RecordList>;

    // Called with m_mutex held.
    void DelStreamFromGroup(StreamWorkState* const& record);
    void DelStreamFromDevice(StreamWorkState* const& record);
    static void RemoveFromMap(RecordMap& map, StreamWorkState* record);

    std::list<StreamWorkState> m_lstStreamWork;
    RecordMap m_mapGroupStream;
    RecordMap m_mapDeviceStream;
    std::list<GroupWorkState> m_lstGroupWork;
    mutable DOD_Mutex m_mutex;
};

} // namespace Dizid
