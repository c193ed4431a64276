#include "ui/users/UserSwitchPages.h"

namespace
{
CUserSwitchPages* s_pInstalled = nullptr;
}

CUserSwitchPages* CUserSwitchPages::Installed()
{
    return s_pInstalled;
}

void CUserSwitchPages::Install(CUserSwitchPages* pages)
{
    s_pInstalled = pages;
}
