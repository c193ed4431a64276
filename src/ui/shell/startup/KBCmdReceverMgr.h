// Where and whether a control-keyboard command acts: the play window the live view
// selected last (the keyboard's target) and the lock raised while the client is locked.
// UI thread only.
#pragma once

class CKBCmdReceverMgr
{
public:
    // A different window becomes the target; the same one changes nothing.
    void SetCurPreviewWndIndex(int index);
    // The pool index of the target, -1 before the first selection.
    int GetCurPreviewWndIndex() const;

    // True while the log-in dialog waits to unlock the client: keyboard commands are ignored.
    bool m_bLocked = false;

private:
    int m_iSelectState = -1;
    int m_iCurPreviewWndIndex = -1;
};
