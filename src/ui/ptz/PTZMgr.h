// The registry of bound PTZ panels: several panels may steer the same channel (the live view's,
// the camera configuration page's, e-map dialogs'); a change of the channel's PTZ state made on
// one is handed to every panel bound to that channel, which redraws from the channel.
//
// Threads: UI thread only (the singleton's creation lock aside).  A panel leaves the registry
// before it is destroyed, so the registry never holds a destroyed panel.
#pragma once

#include "module/Public/Handle.h"
#include "module/Public/Singleton.h"

#include <QObject>

#include <map>

class CPTZControlWnd;

namespace Dizid
{
class CChannel;
}

// What changed on a channel; the index is -1 except for a preset name (the preset's number).
enum CChannelPTZState
{
    PTZState3DPosition = 0,
    PTZStateAutoTurn = 1,
    PTZStateNone = 2, // no sender; panels ignore it
    PTZStateLight = 3,
    PTZStateWiper = 4,
    PTZStatePresetName = 5,
};

class CPTZMgr : public QObject, public Dizid::CSingleton<CPTZMgr>
{
    Q_OBJECT
public:
    // Enters the panel with its current channel; false for null or a panel without channel.
    bool AddList(CPTZControlWnd* panel);
    // False for null.
    bool RemoveList(CPTZControlWnd* panel);
    bool ContainWnd(CPTZControlWnd* panel) const;
    // Every registered panel of the source's current channel redraws the state, in the map's
    // order; an unbound source reaches nobody.
    void UpdateState(CPTZControlWnd* source, CChannelPTZState state, int index);
    // The same for a channel named directly (an answer arriving after the source was rebound).
    void UpdateChannel(const Dizid::CHandle<Dizid::CChannel>& channel, CChannelPTZState state, int index);

private:
    std::map<CPTZControlWnd*, Dizid::CHandle<Dizid::CChannel>> m_panels;
};
