// What the log-in dialog asks of the main window's pages when the current user
// changes.  The shell installs its page registry here at start-up (the users
// library sits below the shell and cannot reach the pages itself).  UI thread only.
#pragma once

#include <cstddef>

class CUserSwitchPages
{
public:
    virtual ~CUserSwitchPages() = default;

    // Pages in registry order.
    virtual size_t Count() const = 0;
    virtual bool IsEnableSwitch(size_t page) = 0;
    // Asked first at a user switch: a page with unsaved edits asks the user about them (save,
    // discard, keep); false keeps the current user.
    virtual bool MaySwitchUser(size_t /*page*/) { return true; }
    virtual void StopWorking(size_t page) = 0;
    virtual void OnUpdateBeforeSwitchUser(size_t page) = 0;
    virtual void OnUpdate(size_t page) = 0;

    // The process-wide pages; null until the shell installs them (then no page is told).
    static CUserSwitchPages* Installed();
    // Not owned; null removes.
    static void Install(CUserSwitchPages* pages);
};
