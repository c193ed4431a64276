// What the live view shows, kept so that the next start can show it again:
// the camera of each started window, the cycling groups with their interval
// and windows, and the page-layout text.  Counts the live view's cameras in
// the work-state registry, and saves to / loads from the restore tables.
//
// The live-view page reads m_lstStreamPreview and m_lstGroupCycling directly
// when it restores its windows at start (under m_mutex when other threads
// may change them).
// Threads: the user interface thread calls everything; m_mutex guards the two
// lists against the registry calls of other threads; the registry is called
// only with m_mutex released.
// Errors: database errors are those of CBaseProcess (a CError when no error
// sink takes them); Save lets nothing out.
#pragma once

#include "module/PreviewEx/WorkState.h"
#include "platform/DOD/DOD.h"

#include <list>
#include <string>
#include <vector>

namespace Dizid
{

class CWorkStateLinks;

class CPreviewWorkState
{
public:
    struct StreamWorkState
    {
        unsigned int StreamLSH;
        int Position; // index of the window on its live-view page
    };

    struct GroupWorkState
    {
        unsigned int GroupLSH;
        // The cycle interval in seconds, then the positions of the windows the group cycles in.
        std::vector<int> Params;
    };

    explicit CPreviewWorkState(CWorkState& registry);
    CPreviewWorkState(const CPreviewWorkState&) = delete;
    CPreviewWorkState& operator=(const CPreviewWorkState&) = delete;

    // Installed at start-up; null: no group holds a camera.
    void SetLinks(const CWorkStateLinks* links) { m_pLinks = links; }

    // Counts the camera for the live view and remembers its window; false
    // when the registry refuses it.
    bool AddStreamPreview(const tagWorkCamera& camera, int position);
    // Forgets the first window of the camera and its count.
    void DelStreamPreview(unsigned int streamLSH);

    // Nothing for an empty list; the registry is not told.
    void AddGroupCycling(unsigned int groupLSH, const std::vector<int>& windows);
    void DelGroupCycling(unsigned int groupLSH);
    bool IsGroupCycling(unsigned int groupLSH) const;
    // One of the cycling groups holds a camera of the device.
    bool IsDeviceWorkingWithGroup(unsigned int deviceLSH) const;

    void SetParam(const std::string& param);

    // Forgets the live view's state in memory, in the registry and in the
    // stream and group tables (the layout row stays).
    void DelPreviewWorkState();
    // Forgets a deleted group: its cycling record and the windows of its
    // cameras (the registry is cleared by the facade).
    void ClearStreamsByGroup(unsigned int groupLSH);

    // Writes the state to the restore tables in one transaction on the shared
    // connection; any error rolls all of it back (the tables keep what they
    // held) and gives false.  Never throws.
    bool Save();
    // Reads the tables into the lists; creates the layout row when missing.
    void LoadFromDB();

    std::list<StreamWorkState> m_lstStreamPreview;
    std::list<GroupWorkState> m_lstGroupCycling;
    std::string m_strParam;
    mutable DOD_Mutex m_mutex;

private:
    bool WriteTables();

    CWorkState& m_registry;
    const CWorkStateLinks* m_pLinks = nullptr;
};

} // namespace Dizid
