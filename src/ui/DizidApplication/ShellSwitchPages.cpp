#include "ui/DizidApplication/ShellSwitchPages.h"

#include "module/Public/Singleton.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"

namespace
{
// Null for a page already gone.
CBaseFrame* Page(size_t index)
{
    const auto& views = Dizid::CSingleton<CViewStoregeManager>::Instance()->GetViews();
    return index < static_cast<size_t>(views.size()) ? views[static_cast<int>(index)].data() : nullptr;
}
} // namespace

size_t CShellSwitchPages::Count() const
{
    return static_cast<size_t>(Dizid::CSingleton<CViewStoregeManager>::Instance()->GetViews().size());
}

bool CShellSwitchPages::IsEnableSwitch(size_t page)
{
    CBaseFrame* frame = Page(page);
    return frame == nullptr || frame->IsEnableSwitch();
}

bool CShellSwitchPages::MaySwitchUser(size_t page)
{
    CBaseFrame* frame = Page(page);
    return frame == nullptr || frame->MaySwitchUser();
}

void CShellSwitchPages::StopWorking(size_t page)
{
    if (CBaseFrame* frame = Page(page))
        frame->StopWorking();
}

void CShellSwitchPages::OnUpdateBeforeSwitchUser(size_t page)
{
    if (CBaseFrame* frame = Page(page))
        frame->OnUpdateBeforeSwitchUser();
}

void CShellSwitchPages::OnUpdate(size_t page)
{
    if (CBaseFrame* frame = Page(page))
        frame->OnUpdate();
}
