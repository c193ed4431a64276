// What a playback window of a window group (the event search page's four) offers the group: the
// back-link to the group, its index and its selection border.  The event search page's playback
// window implements it.
#pragma once

class CPlayWndGroup;

class CPlayWndGroupMember
{
public:
    virtual ~CPlayWndGroupMember() = default;

    // Null when the window leaves the group.
    virtual void SetPlayWndGroup(CPlayWndGroup* group) = 0;
    // Stores the index and shows it in the window's caption.
    virtual void SetId(unsigned int index) = 0;
    // 1 selected, 0 not.
    virtual void SetBorderColor(int color) = 0;
};
