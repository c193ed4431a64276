// The main window's menus as a table: what each entry shows and what its data number does.
#pragma once

#include <vector>

namespace qDizid
{

// What choosing an entry does.
enum class TitleMenuEffect
{
    None,
    OpenSnapshotFile,
    OpenVideoFile,
    OpenLogFile,
    CloseWindow,
    Lock,
    SwitchUser,
    SystemOption,
    ImportConfig,
    ExportConfig,
    Size1024,
    Size1280,
    SizeFull,
    ShowPage,
    DeviceSetalarm,
    OpenGuide,
    About,
    UserManual,
};

struct TitleMenuEntry
{
    int menu;         // index into TitleMenus()
    const char* text; // translated in the context CWindowTitle; null for a separator
    const char* icon; // icon file name, or null
    int data;         // the action's data number
    TitleMenuEffect effect;
    int viewType; // the page shown by TitleMenuEffect::ShowPage, else 0
    bool checkable;
    const char* shortcut; // or null
};

// "&File", "&System", "&View", "&Tools", "&Help" (translated in the context CWindowTitle).
const std::vector<const char*>& TitleMenus();
// Every entry in menu order, separators included (text null).
const std::vector<TitleMenuEntry>& TitleMenuEntries();
// The entry with that data number, or null (an unknown number does nothing).
const TitleMenuEntry* FindTitleMenuEntry(int data);

} // namespace qDizid
