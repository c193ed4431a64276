#include "ui/ptz/PTZMgr.h"

#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "ui/ptz/PTZControlWnd.h"

#include <vector>

bool CPTZMgr::AddList(CPTZControlWnd* panel)
{
    if (panel == nullptr)
        return false;
    const Dizid::CHandle<Dizid::CChannel> channel = panel->GetHChannel();
    if (channel.Empty())
        return false;
    m_panels[panel] = channel;
    return true;
}

bool CPTZMgr::RemoveList(CPTZControlWnd* panel)
{
    if (panel == nullptr)
        return false;
    m_panels.erase(panel);
    return true;
}

bool CPTZMgr::ContainWnd(CPTZControlWnd* panel) const
{
    return panel != nullptr && m_panels.count(panel) != 0;
}

void CPTZMgr::UpdateState(CPTZControlWnd* source, CChannelPTZState state, int index)
{
    if (source == nullptr)
        return;
    UpdateChannel(source->GetHChannel(), state, index);
}

void CPTZMgr::UpdateChannel(const Dizid::CHandle<Dizid::CChannel>& channel, CChannelPTZState state, int index)
{
    if (channel.Empty())
        return;
    // A redraw may rebind a panel (a modal refresh runs the event loop): work on a copy.
    std::vector<CPTZControlWnd*> targets;
    for (const auto& [panel, bound] : m_panels)
        if (bound == channel)
            targets.push_back(panel);
    for (CPTZControlWnd* panel : targets)
        if (m_panels.count(panel) != 0)
            panel->UpdateState(state, index);
}
