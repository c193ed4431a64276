#include "PlayWndGroup.h"

#include "PlayWndGroupMember.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"

CPlayWndGroup::~CPlayWndGroup()
{
    Clear();
    m_values.clear();
    m_cameras.clear();
}

void CPlayWndGroup::Clear()
{
    for (auto it = m_windows.begin(); it != m_windows.end(); ++it)
        it.key()->SetPlayWndGroup(nullptr);
    m_windows.clear();
    m_pFocus = nullptr;
}

void CPlayWndGroup::AddPlay(const std::vector<CPlayWndGroupMember*>& windows)
{
    Clear();
    for (size_t i = 0; i < windows.size(); ++i)
        AddPlay(windows[i], static_cast<int>(i));
}

void CPlayWndGroup::AddPlay(CPlayWndGroupMember* window, int index)
{
    if (!window)
        return;
    m_windows.insert(window, index);
    window->SetPlayWndGroup(this);
    window->SetId(static_cast<unsigned int>(index));
}

int CPlayWndGroup::GetFocusId() const
{
    return m_pFocus ? m_windows.value(m_pFocus, -1) : -1;
}

int CPlayWndGroup::GetId(CPlayWndGroupMember* window) const
{
    return m_windows.value(window, -1);
}

void CPlayWndGroup::NextSelectState(CPlayWndGroupMember* window)
{
    if (!window || window == m_pFocus)
        return;
    if (m_pFocus)
        m_pFocus->SetBorderColor(0);
    window->SetBorderColor(1);
    emit Clicked(GetId(window));
    m_pFocus = window;
}

void CPlayWndGroup::SetAllPerIndex(const std::vector<unsigned int>& values,
                                   const std::vector<Dizid::CHandle<Dizid::CStream>>& cameras)
{
    m_values = values;
    m_cameras = cameras;
}
