// What the title bar and the status area open or ask of subsystems built above or beside them.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace qDizid
{

// The dialogs, pages and services the title bar reaches belong to other subsystems (users and
// options, devices, PTZ tools, playback, the notice service, the database tools).  Each is a
// process-wide function that the program fills in at start-up once that subsystem is linked;
// a menu entry whose function is empty is shown disabled, never as an empty window.
//
// Threads: UI thread only; set before the first title bar is built.
struct CTitleHooks
{
    enum ViewerKind
    {
        SnapshotBrowser,
        FilePlayer,
        LogFileViewer,
    };
    enum TransferKind
    {
        ImportArchive,  // a ".zip" archive of database files
        ImportDatabase, // one database file
        ExportArchive,
    };

    // The log-in dialog: type 1 switch user, 2 lock; its exec() result (1 = done).
    static std::function<int(int loginType, QWidget* parent)> RunLoginDialog;
    // The system options dialog on the given page, run modally.
    static std::function<void(int page, QWidget* parent)> RunSystemOption;
    static std::function<void(QWidget* parent)> RunDeviceSetalarm;
    // The first-use guide; its exec() result (1 = accepted).
    static std::function<int(QWidget* parent)> RunGuide;
    // The voice broadcast window, shown without waiting.
    static std::function<void(QWidget* parent)> ShowBroadcast;
    // A viewer window with parent as its Qt parent; it lives until something deletes it.
    static std::function<QWidget*(ViewerKind kind, QWidget* parent)> CreateViewer;
    // Points the snapshot browser at the snapshot folder.
    static std::function<void(QWidget* browser, const QString& folder)> SetSnapshotFolder;
    // A notice at the bottom right, with an event-list row when addEvent is set (the shell's
    // notice service); while empty, the kit's notice without the event row.
    static std::function<void(const QString& text, QWidget* at, bool addEvent)> ShowNotice;

    // Overrides of the program's own services, for tests; empty means the real one: the page
    // registry (IsPageAvailable, ShowView, MainWindow), the client settings (VersionType), the
    // busy dialog with the database tool threads (RunTransfer), the core (IsTalkOrBroadcastRunning,
    // VerifyPermission, AddOperationLog) and the file dialogs (ChooseFile).
    static std::function<bool(int viewType)> IsPageAvailable;
    static std::function<void(int viewType)> ShowView;
    static std::function<QWidget*()> MainWindow;
    static std::function<int()> VersionType;
    // Runs one import or export; false with message on failure.
    static std::function<bool(TransferKind kind, const QString& path, QString& message)> RunTransfer;
    static std::function<bool()> IsTalkOrBroadcastRunning;
    static std::function<bool(int permission)> VerifyPermission;
    static std::function<bool()> IsSuperUser;
    static std::function<void(int logType, const QString& content)> AddOperationLog;
    static std::function<QString(bool save, QWidget* parent, const QString& title, const QString& filter)>
        ChooseFile;

    // Shows a notice through ShowNotice, or the kit's notice while there is none.
    static void Notice(const QString& text, QWidget* at, bool addEvent);
};

} // namespace qDizid
