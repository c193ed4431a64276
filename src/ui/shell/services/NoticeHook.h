// Routes the title bar's notice hook (CTitleHooks::ShowNotice) through the notice service.
// UI thread; call once the service exists.  While no service exists (before it was made or after
// it was deleted) the hook falls back to the kit's toast without an event-list row.
#pragma once

namespace qDizid
{
void InstallNoticeHook();
} // namespace qDizid
