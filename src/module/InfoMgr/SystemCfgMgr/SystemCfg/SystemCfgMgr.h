// Creates the settings objects at start and releases them at shut-down.
//
// Reached through CSingleton<CSystemCfgMgr>::Instance().  The core initialisation
// calls InitSystemMgr() before the users are loaded and UninitSystemMgr() at
// shut-down.
//
// Threads: GetSystemParam() and GetEmail() may be called from any thread at any
// time: they return a consistent copy, or false outside Init/Uninit.  The object
// pointers of GetSystemCfg() and GetEmailCfg() are for the UI thread (the options
// page) and stay valid until UninitSystemMgr().
// Errors: InitSystemMgr() throws CError(4) when the database holds neither the
// user's nor the factory settings row; the table layer's errors pass through.
#pragma once

#include <memory>
#include <mutex>

#include "module/InfoMgr/SystemCfgMgr/SystemCfg/EmailCfg.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfg.h"

namespace Dizid
{

class CSystemCfgMgr
{
public:
    CSystemCfgMgr();
    ~CSystemCfgMgr();
    CSystemCfgMgr(const CSystemCfgMgr&) = delete;
    CSystemCfgMgr& operator=(const CSystemCfgMgr&) = delete;

    // Reads the user's settings row (else the factory row) and the e-mail row.  Any
    // settings already held are released first (saving their pending changes).
    void InitSystemMgr();
    // Saves pending changes and releases both objects (settings first).
    void UninitSystemMgr();

    // Null before InitSystemMgr() and after UninitSystemMgr().
    CSystemCfg* GetSystemCfg() const;
    CEmailCfg* GetEmailCfg() const;

    // Copies for readers on any thread; false (out untouched) when not initialised.
    bool GetSystemParam(tagSystemParamData& out) const;
    bool GetEmail(tagEmailData& out) const;

private:
    mutable std::mutex m_mutex;
    std::unique_ptr<CSystemCfg> m_pSystemCfg;
    std::unique_ptr<CEmailCfg> m_pEmailCfg;
};

} // namespace Dizid
