// A live view of the test's own for the keyboard processor: it records what the keyboard
// asked for, and may pass PTZ commands on to a real PTZ engine.
#pragma once

#include "ui/shell/startup/KeyboardLiveView.h"

#include <functional>
#include <vector>

namespace KeyboardTest
{
struct tagPtzCall
{
    int index;
    int command;
    int stop;
    int speed;
    bool operator==(const tagPtzCall& other) const
    {
        return index == other.index && command == other.command && stop == other.stop && speed == other.speed;
    }
};

struct tagMoveCall
{
    int index;
    int direction;
    bool operator==(const tagMoveCall& other) const
    {
        return index == other.index && direction == other.direction;
    }
};

class CRecordingLiveView : public CKeyboardLiveView
{
public:
    int MoveSelectPlayWndToNext(int index, SelectWindowMoveDirection direction) override
    {
        moves.push_back({index, direction});
        return -1;
    }
    void SetPtzControl(int index, int command, int stop, int speed) override
    {
        ptz.push_back({index, command, stop, speed});
        if (onPtz)
            onPtz(command, stop, speed);
    }

    std::vector<tagMoveCall> moves;
    std::vector<tagPtzCall> ptz;
    std::function<void(int command, int stop, int speed)> onPtz;
};
} // namespace KeyboardTest
