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
    // Whether the page of a view type exists; the page registry's ShowView.
    static std::function<bool(int viewType)> IsPageAvailable;
    static std::function<void(int viewType)> ShowView;
    // A notice at the bottom right, with an event-list row when addEvent is set.
    static std::function<void(const QString& text, QWidget* at, bool addEvent)> ShowNotice;
    // The main window (the place of notices about missing permissions).
    static std::function<QWidget*()> MainWindow;
    // Runs one import or export behind the busy dialog; false with message on failure.
    static std::function<bool(TransferKind kind, const QString& path, QString& message)> RunTransfer;
    // Whether a two-way talk or a voice broadcast runs.
    static std::function<bool()> IsTalkOrBroadcastRunning;
    // "VersionType" of the client settings (1 hides the About dialog's rights line).
    static std::function<int()> VersionType;
    // The translated name of a user level (0 super user, 1 administrator, 2 operator).
    static std::function<QString(int level)> UserLevelText;
    // Overrides of core services, for tests; empty means the core's own (current user's
    // permission check, operation log, file dialogs).
    static std::function<bool(int permission)> VerifyPermission;
    static std::function<void(int logType, const QString& content)> AddOperationLog;
    static std::function<QString(bool save, QWidget* parent, const QString& title, const QString& filter)>
        ChooseFile;

    // Shows a notice through ShowNotice, or writes it to the client log while there is none.
    static void Notice(const QString& text, QWidget* at, bool addEvent);
};

} // namespace qDizid
