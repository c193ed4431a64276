// What the shell asks of the live-view container that owns the four live-view pages
// (view types MainView to MainView4).  The live view implements it and hands it to the page registry;
// until then the shell shows no live-view page.  UI thread only.
#pragma once

#include <QDate>

class CBaseFrame;

class CMainViewAccess
{
public:
    virtual ~CMainViewAccess() = default;

    // True when that main view is open already; false with cycling set when a cycle
    // preview runs in any main view; true otherwise.  False for other types.
    virtual bool CanOpenMainView(int type, bool& cycling) = 0;
    virtual void CloseMainView(int type) = 0;
    virtual CBaseFrame* GetMainView(int type) = 0;
    virtual CBaseFrame* OpenMainView(int type) = 0;
    virtual void RestoreState() = 0;
    virtual void SaveState() = 0;
    virtual void SetCurrentDate(QDate date) = 0;
    // Stops every preview for lack of memory, keeping what ran for RestartMemStoppedPreviews.
    virtual void SetMemNotEnoughStopPlay() = 0;
    // Starts again what the last SetMemNotEnoughStopPlay stopped (once).
    virtual void RestartMemStoppedPreviews() = 0;
    virtual void StopAllCycle() = 0;
};
