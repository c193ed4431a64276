// What the keyboard drives in the live view: moving the window selection and the PTZ of
// the camera in a play window.  The live-view container implements it and hands itself
// to the keyboard service (CSerialKB::SetLiveView).  UI thread only.
#pragma once

class CKeyboardLiveView
{
public:
    enum SelectWindowMoveDirection
    {
        MoveUp = 0,
        MoveDown = 1,
        MoveLeft = 2,
        MoveRight = 3,
    };

    virtual ~CKeyboardLiveView() = default;
    // Selects the neighbour of the window with pool index `index` on its page; the new
    // window's pool index, or -1 when there is none.
    virtual int MoveSelectPlayWndToNext(int index, SelectWindowMoveDirection direction) = 0;
    // Hands a PTZ command to the play window with pool index 0..63 (others do nothing).
    virtual void SetPtzControl(int index, int command, int stop, int speed) = 0;
};
