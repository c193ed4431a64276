// The page registry's pages as the log-in dialog sees them when the user changes.
#pragma once

#include "ui/users/UserSwitchPages.h"

class CShellSwitchPages : public CUserSwitchPages
{
public:
    size_t Count() const override;
    bool IsEnableSwitch(size_t page) override;
    bool MaySwitchUser(size_t page) override;
    void StopWorking(size_t page) override;
    void OnUpdateBeforeSwitchUser(size_t page) override;
    void OnUpdate(size_t page) override;
};
