// A line-command driver of the running program for whole-program tests and the
// headless run (a test interface, no part of the product): started only when DIZID_TEST_AGENT
// names a free absolute socket path, it listens there and answers each command line with one line
// ("ok ..." or "error ...").  It never removes or replaces what is at the path: a path taken (or
// one that is not absolute) leaves it off; its socket is made in a private folder (0700) beside
// the path and linked there, and only that socket, its link and the folder go when it ends.
// Commands (objects are found by object or class name among the visible top-level windows, a
// video surface as "CVideoSurface"; "<window>/<object>" limits the search to windows of that
// class or object name):
//   windows                 visible top-level windows "<class>|<object>|<title>" joined by " ; "
//   exists <object>         "ok visible=0|1" also for a hidden widget of a shown window
//   text <object>           the text of a label, button, line edit, combo box or menu bar; a
//                           password field answers "error secret field ..." (never its text)
//   checked <object>        "ok 1" or "ok 0" for a check box or other button
//   set <object> <text>     types into a line edit or editable combo box
//   choosefile <object> <path> gives a path list the path as its file dialog would hand it back
//   click <object>          clicks a button
//   hold <object> <ms>      presses the mouse on the widget's centre and lets go after <ms>
//   press <window> <caption> clicks the shown, enabled button of that caption (without '&'); a
//                           button without a caption by its tool tip
//   hover <object>          tells the widget the pointer came over its centre
//   pointer <object> <x> <y> [<x2> <y2>] presses the left mouse key at the point of the widget and lets
//                           go there, or drags to the second point and lets go there;
//                           "pointer <object> <x> <y> double" double-clicks there, "... menu" asks
//                           for the context menu there
//   trigger <window>/<text> triggers the enabled action (menu entry) of that text; an entry of the
//                           open context menu closes it first, as a click does
//   resize <object> <w> <h> resizes the object's window (no size limit; "ok <w> <h>" as it took it)
//   grab <object> <file>    saves a PNG of the widget (a window's class name also works)
//   pictures <object>       "ok N": how many shown video surfaces inside it have drawn a picture
//   rows <view> [<row>]     "ok N": the rows of an item view's model (the object or the first
//                           item view inside it), at the top or under a top-level row
//   cell <view> <row> <col> the display text of a cell; a row is "<row>" or "<row>.<child row>"
//   doubleclick <view> <row> makes the row current and double-clicks it (the view's signal)
//   cuts <object>           "ok" when every shown text under it fits, else "cut <what> ; ..."
//   framed <object>         "ok 1" when the object is a window in the dialog frame, else "ok 0"
//   shown <object>          a label's text as a person reads it (markup the label interprets is
//                           read as its document's text); control characters as \xNN
//   tip <object> [<item>]   shows the tool tip over the widget, or over the first item view cell whose
//                           text contains <item>, as a hovering mouse would; "ok <tip as read>" as shown
//                           reads
//   selectall <view>        selects every row as Ctrl+A does; "ok N" with the rows selected
//   tick <view> <item>      clicks the check box of the first cell whose text contains <item>;
//                           "ok 1" when it is now ticked, "ok 0" when not
//   choose <view> <item>    makes the first item view cell whose text contains <item> the current one
//   activate <view> <item>  chooses it and double-clicks it
//   selected                the live view's selected play window (its pool index, -1 for none)
//   quit                    ends the main event loop (once it runs)
// UI thread; everything runs from the event loop, so modal dialogs can be driven.
#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <sys/types.h>

class QLocalServer;
class QAbstractItemView;
class QWidget;

class CTestAgent : public QObject
{
    Q_OBJECT
public:
    // Null when the variable is not set or the socket cannot be made.
    static CTestAgent* StartFromEnvironment(QObject* parent);
    ~CTestAgent() override;

    QString Execute(const QString& line);

private:
    explicit CTestAgent(QObject* parent);
    bool Listen(const QString& path);
    void OnNewConnection();
    // "class|object|..." of each shown window.
    static QStringList ShownWindows();
    static QWidget* FindWidget(const QString& path, bool visibleOnly = true);
    static QString Trigger(const QString& path);
    static QString Press(const QString& windowName, const QString& caption);
    static QString Hold(QWidget* widget, int milliseconds);
    static QString Pointer(QWidget* widget, const QStringList& points);
    static void SendPointer(QWidget* widget, const QList<QPointF>& path, const QString& how);
    static QString Tick(QAbstractItemView* view, const QString& itemText);
    static QString ShowTip(QWidget* widget, const QString& itemText);
    static QString Choose(QWidget* widget, const QString& itemText, bool activate);
    void Quit();

    QLocalServer* m_pServer = nullptr;
    QString m_strFolder; // the private folder of the socket
    QString m_strLink;   // the path the socket is linked at
    dev_t m_socketDevice = 0;
    ino_t m_socketInode = 0;
};
