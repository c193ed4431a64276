// The base of every page a window shows as a tab.
//
// A page registers itself with the page registry when constructed and leaves it when
// destroyed.  The window frames, the main window and the user switch talk to every
// page through the virtual operations below.  UI thread only.
#pragma once

#include <QFrame>

#include "module/Public/ClientCodes.h"

class CBaseFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CBaseFrame(QWidget* parent);
    ~CBaseFrame() override;

    // A qDizid::struFrameTypeData::FrameType.
    virtual int GetType() = 0;
    // Called just before the page is put into a new tab.
    virtual void ShowInTab() {}
    // False refuses to close the page's tab.
    virtual bool IsClose() { return true; }
    // Asked first at a user switch: a page with unsaved edits asks about them; false (the user
    // keeps them, or their save failed) keeps the current user.
    virtual bool MaySwitchUser() { return true; }
    // False: the page is busy and a user switch must first stop it.
    virtual bool IsEnableSwitch() { return true; }
    virtual void OnUpdateBeforeSwitchUser() {}
    // After a new user has logged in.
    virtual void OnUpdate() {}
    // The main window is closing.
    virtual void OnClose() {}
    // Stops running playback, cycle preview or searches before a user switch.
    virtual void StopWorking() {}

    // True while the page sits in a tab of some window; only window frames set it.
    void SetVisibled(bool visible) { m_bVisible = visible; }
    bool GetVisible() const { return m_bVisible; }

private:
    bool m_bVisible = false;
};
