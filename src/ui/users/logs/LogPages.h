// Puts the local log pages into the program: the search page as view type LocalLogSearch of the page
// registry, and the log file viewer behind the title bar's "Open Log File".  Call once at
// start-up, on the UI thread, before the pages are created.
#pragma once

namespace qDizid
{
void RegisterLogPages();
} // namespace qDizid
