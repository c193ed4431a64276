// The work-state facade: owns the live view's work state and answers whether a
// camera, device, group or stream media server is in use.  Reached with
// CSingleton<CWorkStateMgr>::Instance(); the core initialisation calls
// InitWorkStateMgr (loads the restore tables) and the shut-down
// UninitWorkStateMgr (saves them).
//
// Threads: the user interface thread; the registry and the links guard
// themselves.
#pragma once

#include "module/PreviewEx/PreviewWorkState.h"
#include "module/PreviewEx/WorkState.h"

#include <string>

namespace Dizid
{

class CWorkStateLinks;

class CWorkStateMgr
{
public:
    // On the process-wide registry.
    CWorkStateMgr();
    explicit CWorkStateMgr(CWorkState& registry);
    CWorkStateMgr(const CWorkStateMgr&) = delete;
    CWorkStateMgr& operator=(const CWorkStateMgr&) = delete;

    // The group manager and the live connections, installed at start-up (null:
    // none); the object must outlive its use here.
    void SetLinks(const CWorkStateLinks* links);

    bool IsStreamWork(unsigned int streamLSH) const;
    // Shows a camera of the device, or cycles a group that holds one.
    bool IsDeviceWork(unsigned int deviceLSH) const;
    bool IsGroupWork(unsigned int groupLSH) const;
    // False for the key of no server (all bits set) without asking further.
    bool IsSMSWork(unsigned int smsLSH) const;

    // Forgets a deleted group in the live view's state and in the registry.
    void ClearSpecifiedGroup(unsigned int groupLSH);

    void InitWorkStateMgr();
    void UninitWorkStateMgr();

    // The cycling groups and the registry's records, for the exception log.
    std::string Log() const;

    CPreviewWorkState m_previewWorkState;

private:
    CWorkState& m_registry;
    const CWorkStateLinks* m_pLinks = nullptr;
};

} // namespace Dizid
