// Hooks the user management page and the system options dialog into the shell: the page
// registry makes the page for its type, and the title bar opens the options through its hook.
// UI thread; call once at start-up, before the first title bar is built.
#pragma once

namespace qDizid
{
void RegisterUserManagePages();
} // namespace qDizid
