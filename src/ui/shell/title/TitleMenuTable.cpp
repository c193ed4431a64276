#include "ui/shell/title/TitleMenuTable.h"

#include <QtGlobal>

namespace qDizid
{

namespace
{
using E = TitleMenuEffect;
constexpr int kFile = 0, kSystem = 1, kView = 2, kTools = 3, kHelp = 4;

TitleMenuEntry Separator(int menu)
{
    return TitleMenuEntry{menu, nullptr, nullptr, 0, E::None, 0, false, nullptr};
}

TitleMenuEntry Entry(int menu, const char* text, const char* icon, int data, E effect, int viewType = 0)
{
    return TitleMenuEntry{menu, text, icon, data, effect, viewType, false, nullptr};
}
} // namespace

const std::vector<const char*>& TitleMenus()
{
    static const std::vector<const char*> menus = {
        QT_TRANSLATE_NOOP("CWindowTitle", "&File"), QT_TRANSLATE_NOOP("CWindowTitle", "&System"),
        QT_TRANSLATE_NOOP("CWindowTitle", "&View"), QT_TRANSLATE_NOOP("CWindowTitle", "&Tools"),
        QT_TRANSLATE_NOOP("CWindowTitle", "&Help")};
    return menus;
}

const std::vector<TitleMenuEntry>& TitleMenuEntries()
{
    static const std::vector<TitleMenuEntry> entries = []
    {
        std::vector<TitleMenuEntry> e = {
            Entry(kFile, QT_TRANSLATE_NOOP("CWindowTitle", "Open Snapshot File"), "SnapShot.png", 1,
                  E::OpenSnapshotFile),
            Entry(kFile, QT_TRANSLATE_NOOP("CWindowTitle", "Open Video File"), "Video.png", 2,
                  E::OpenVideoFile),
            Entry(kFile, QT_TRANSLATE_NOOP("CWindowTitle", "Open Log File"), "Log.png", 3, E::OpenLogFile),
            Separator(kFile),
            Entry(kFile, QT_TRANSLATE_NOOP("CWindowTitle", "Exit"), "Exit.png", 4, E::CloseWindow),
            Entry(kSystem, QT_TRANSLATE_NOOP("CWindowTitle", "Lock"), "LockUser.png", 257, E::Lock),
            Entry(kSystem, QT_TRANSLATE_NOOP("CWindowTitle", "Switch User"), "SwitchUser.png", 259,
                  E::SwitchUser),
            Separator(kSystem),
            Entry(kSystem, QT_TRANSLATE_NOOP("CWindowTitle", "System Option"), "ico_System-Option.png", 261,
                  E::SystemOption),
            Separator(kSystem),
            Entry(kSystem, QT_TRANSLATE_NOOP("CWindowTitle", "Import Client Config File"), "ImportSql.png",
                  262, E::ImportConfig),
            Entry(kSystem, QT_TRANSLATE_NOOP("CWindowTitle", "Export Client Config File"), "ExportSql.png",
                  263, E::ExportConfig),
            Entry(kView, QT_TRANSLATE_NOOP("CWindowTitle", "1024*768"), nullptr, 513, E::Size1024),
            Entry(kView, QT_TRANSLATE_NOOP("CWindowTitle", "1280*1024"), nullptr, 514, E::Size1280),
            Entry(kView, QT_TRANSLATE_NOOP("CWindowTitle", "Maximum Screen"), nullptr, 515, E::SizeFull),
            Separator(kView),
            Entry(kView, QT_TRANSLATE_NOOP("CWindowTitle", "Control Panel"), "ico_Control-Panel.png", 516,
                  E::ShowPage, 1),
            Entry(kView, QT_TRANSLATE_NOOP("CWindowTitle", "Main View"), "ico_Main-View.png", 517,
                  E::ShowPage, 2),
            Entry(kView, QT_TRANSLATE_NOOP("CWindowTitle", "Emap View"), "ico_Map-View.png", 520, E::ShowPage,
                  3),
            Entry(kView, QT_TRANSLATE_NOOP("CWindowTitle", "Event Search"), "ico_Event-Search.png", 518,
                  E::ShowPage, 4),
            Entry(kView, QT_TRANSLATE_NOOP("CWindowTitle", "Playback"), "PlayBackTab.png", 519, E::ShowPage,
                  5),
            Entry(kTools, QT_TRANSLATE_NOOP("CWindowTitle", "Camera Import"), "ico_Stream-Import.png", 778,
                  E::ShowPage, 6),
            Entry(kTools, QT_TRANSLATE_NOOP("CWindowTitle", "Camera Config"), "ico_Stream-Config.png", 774,
                  E::ShowPage, 13),
            Separator(kTools),
            Entry(kTools, QT_TRANSLATE_NOOP("CWindowTitle", "User Management"), "ico_User-Management.png",
                  769, E::ShowPage, 8),
            Entry(kTools, QT_TRANSLATE_NOOP("CWindowTitle", "DVR Management"), "ico_DVR-Management.png", 770,
                  E::ShowPage, 9),
            Entry(kTools, QT_TRANSLATE_NOOP("CWindowTitle", "NVR Management"), "ico_NVR-Management.png", 772,
                  E::ShowPage, 10),
            Entry(kTools, QT_TRANSLATE_NOOP("CWindowTitle", "Stream Media Server"),
                  "ico_Stream-media-servers.png", 771, E::ShowPage, 11),
            Separator(kTools),
            Entry(kTools, QT_TRANSLATE_NOOP("CWindowTitle", "Device Setalarm"), "Alarm.png", 779,
                  E::DeviceSetalarm),
            Entry(kHelp, QT_TRANSLATE_NOOP("CWindowTitle", "Open Guide"), "Guide.png", 1025, E::OpenGuide),
            Entry(kHelp, QT_TRANSLATE_NOOP("CWindowTitle", "User Manual"), "Help.png", 1028, E::UserManual),
            Entry(kHelp, QT_TRANSLATE_NOOP("CWindowTitle", "About"), "About.png", 1027, E::About),
        };
        for (TitleMenuEntry& entry : e)
            entry.checkable = entry.data >= 513 && entry.data <= 515;
        for (TitleMenuEntry& entry : e)
            if (entry.data == 1028)
                entry.shortcut = "F1";
        return e;
    }();
    return entries;
}

const TitleMenuEntry* FindTitleMenuEntry(int data)
{
    if (data == 0)
        return nullptr;
    for (const TitleMenuEntry& entry : TitleMenuEntries())
        if (entry.data == data)
            return &entry;
    return nullptr;
}

} // namespace qDizid
