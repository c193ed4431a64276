// Gives the table views' date cells the program's date and date-and-time edits; the widget kit
// that holds the table views cannot build them itself.  Called once at start.  UI thread.
#pragma once

namespace qDizid
{
void InstallTableDateEditors();
} // namespace qDizid
