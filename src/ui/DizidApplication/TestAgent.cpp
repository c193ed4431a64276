#include "ui/DizidApplication/TestAgent.h"

#include "module/Public/Singleton.h"
#include "ui/shell/startup/KBCmdReceverMgr.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

#include "ui/video/VideoSurface.h"
#include "ui/widgets/base/CutTexts.h"
#include "ui/widgets/views/combo/PathComboBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The GL driver a video page loaded is unloaded when the display closes at exit; its globals'
// memory would then look leaked to the leak checker of a test run, which could not even name
// the module.  Marked never to unload, every library loaded so far stays until the end.
void KeepLoadedLibraries()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) -> int
        {
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0')
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

QString OneLine(QString text)
{
    return text.replace('\n', ' ').replace('\r', ' ');
}

QString Describe(const QWidget* widget)
{
    return QString::fromLatin1(widget->metaObject()->className()) + '|' + widget->objectName() + '|' +
           OneLine(widget->windowTitle());
}

// A field whose text is a secret (a password): the agent never reads it out.
bool IsSecretField(const QWidget* widget)
{
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    return edit != nullptr && (edit->echoMode() != QLineEdit::Normal || edit->inherits("CPasswordLineEdit"));
}

QString TextOf(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText();
    if (auto* bar = qobject_cast<QMenuBar*>(widget))
    {
        QStringList titles;
        for (const QAction* action : bar->actions())
            titles << action->text();
        return titles.join(',');
    }
    return widget->windowTitle();
}

// A text as a person reads it where it is shown in the given format: markup that would be
// interpreted counts as its document's text; control characters are written as \xNN so that
// a test sees them.
QString AsRead(const QString& text, Qt::TextFormat format)
{
    QString read = text;
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text)))
    {
        QTextDocument document;
        document.setHtml(text);
        read = document.toPlainText();
    }
    QString visible;
    for (const QChar character : read)
    {
        if (character.unicode() < 0x20 || character.unicode() == 0x7F)
            visible += QStringLiteral("\\x%1").arg(uint(character.unicode()), 2, 16, QLatin1Char('0'));
        else
            visible += character;
    }
    return visible;
}

// The first cell of the item view (any column, any depth) whose display text contains text.
QModelIndex FindItem(const QAbstractItemView* view, const QString& text)
{
    const QAbstractItemModel* model = view->model();
    for (int column = 0; model != nullptr && column < model->columnCount(); ++column)
    {
        const QModelIndexList found = model->match(model->index(0, column), Qt::DisplayRole, text, 1,
                                                   Qt::MatchContains | Qt::MatchRecursive);
        if (!found.isEmpty())
            return found.first();
    }
    return QModelIndex();
}

bool SetText(QWidget* widget, const QString& text)
{
    QLineEdit* edit = qobject_cast<QLineEdit*>(widget);
    auto* combo = qobject_cast<QComboBox*>(widget);
    if (combo != nullptr && !combo->isEditable())
    {
        // A list without an edit line: the entry of that text is chosen, as from its pop-up.
        const int index = combo->findText(text);
        if (index < 0)
            return false;
        combo->setCurrentIndex(index);
        return true;
    }
    if (combo != nullptr)
        edit = combo->lineEdit();
    if (edit == nullptr)
        return false;
    edit->setFocus();
    edit->clear();
    edit->insert(text); // as typed: validators and textEdited run
    return true;
}

// The widget itself when it is an item view, a combo box's list (made on asking: a box built
// after its window was styled has none yet), else the first item view inside it (a page or
// frame that holds its list).
QAbstractItemView* ViewOf(QWidget* widget)
{
    if (auto* view = qobject_cast<QAbstractItemView*>(widget))
        return view;
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->view();
    return widget->findChild<QAbstractItemView*>();
}

// "<row>" or "<row>.<child row>": a top-level row or a row under it.
QModelIndex RowIndex(const QAbstractItemModel& model, const QString& row, int column)
{
    const QModelIndex top = model.index(row.section('.', 0, 0).toInt(), row.contains('.') ? 0 : column);
    if (!row.contains('.'))
        return top;
    return model.index(row.section('.', 1, 1).toInt(), column, top);
}

// A widget answers to its object name and its class name; a video surface, which has neither of
// its own, to "CVideoSurface".
bool IsNamed(const QWidget& widget, const QString& name)
{
    if (widget.objectName() == name || QLatin1String(widget.metaObject()->className()) == name)
        return true;
    return name == QLatin1String("CVideoSurface") && dynamic_cast<const qDizid::CVideoSurface*>(&widget);
}

// A widget inside "outer" by a path of object or class names, each inside the one before.
QWidget* FindChildWidget(QWidget& outer, const QString& path, bool visibleOnly)
{
    QWidget* current = &outer;
    for (const QString& name : path.split('/'))
    {
        QWidget* next = nullptr;
        for (QWidget* widget : current->findChildren<QWidget*>())
        {
            if (IsNamed(*widget, name) && (!visibleOnly || widget->isVisibleTo(&outer)))
            {
                next = widget;
                break;
            }
        }
        if (next == nullptr)
            return nullptr;
        current = next;
    }
    return current;
}

// How many video surfaces inside the widget have drawn a picture.
int SurfacesWithPictures(const QWidget* widget)
{
    int painting = 0;
    for (const QWidget* child : widget->findChildren<QWidget*>())
    {
        const auto* surface = dynamic_cast<const qDizid::CVideoSurface*>(child);
        if (surface != nullptr && surface->isVisible() && surface->PaintedPictures() > 0)
            ++painting;
    }
    return painting;
}
} // namespace

CTestAgent* CTestAgent::StartFromEnvironment(QObject* parent)
{
    const QString path = qEnvironmentVariable("DIZID_TEST_AGENT");
    if (path.isEmpty())
    {
        return nullptr;
    }
    auto* agent = new CTestAgent(parent);
    if (!agent->Listen(path))
    {
        delete agent;
        return nullptr;
    }
    return agent;
}

CTestAgent::CTestAgent(QObject* parent) : QObject(parent) {}

bool CTestAgent::Listen(const QString& path)
{
    // A bare name would be put in the system's temporary folder by the server, not where the
    // caller looked.
    if (!QDir::isAbsolutePath(path))
    {
        qWarning("test agent: %s is not an absolute path, not listening", qPrintable(path));
        return false;
    }
    // Never removes what is at the path: only a socket it made itself goes (when the agent
    // ends), so the variable cannot be used to delete a file.  A path taken refuses the agent.
    const QByteArray named = QFile::encodeName(path);
    struct stat taken;
    if (::lstat(named.constData(), &taken) == 0)
    {
        qWarning("test agent: %s is taken, not listening", qPrintable(path));
        return false;
    }
    // The server renames its socket into place, which would replace a file put at the path
    // meanwhile: it makes it in a private folder of our own, beside the path (so on the same
    // file system), and a hard link, which never replaces anything, shows it at the path.
    QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath() + "/.dizid-agent-XXXXXX");
    if (::mkdtemp(folder.data()) == nullptr)
    {
        qWarning("test agent: no private folder beside %s, not listening", qPrintable(path));
        return false;
    }
    m_strFolder = QFile::decodeName(folder);
    const QString socket = m_strFolder + "/socket";
    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    struct stat made;
    if (!m_pServer->listen(socket) || ::lstat(QFile::encodeName(socket).constData(), &made) != 0)
    {
        qWarning("test agent: cannot listen at %s: %s", qPrintable(path),
                 qPrintable(m_pServer->errorString()));
        return false;
    }
    if (::link(QFile::encodeName(socket).constData(), named.constData()) != 0)
    {
        qWarning("test agent: %s is taken, not listening", qPrintable(path));
        return false;
    }
    m_strLink = path;
    m_socketDevice = made.st_dev;
    m_socketInode = made.st_ino;
    connect(m_pServer, &QLocalServer::newConnection, this, &CTestAgent::OnNewConnection);
    // Whichever way the program ends (the agent's quit or the user's), the libraries stay loaded
    // for the leak checker; the display closes after the main loop.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [] { KeepLoadedLibraries(); });
    return true;
}

CTestAgent::~CTestAgent()
{
    if (m_pServer != nullptr)
        m_pServer->close(); // removes the socket in the private folder
    // The link goes only while it is still our socket's.
    struct stat linked;
    const QByteArray link = QFile::encodeName(m_strLink);
    if (!m_strLink.isEmpty() && ::lstat(link.constData(), &linked) == 0 && linked.st_dev == m_socketDevice &&
        linked.st_ino == m_socketInode)
        ::unlink(link.constData());
    if (!m_strFolder.isEmpty())
        ::rmdir(QFile::encodeName(m_strFolder).constData());
}

void CTestAgent::OnNewConnection()
{
    while (QLocalSocket* socket = m_pServer->nextPendingConnection())
    {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this,
                [this, socket]
                {
                    while (socket->canReadLine())
                    {
                        const QString reply = Execute(QString::fromUtf8(socket->readLine()).trimmed());
                        socket->write(OneLine(reply).toUtf8() + '\n');
                        socket->flush();
                    }
                });
    }
}

QWidget* CTestAgent::FindWidget(const QString& path, bool visibleOnly)
{
    // "<window>/<object>/<child>...": each further name is looked up inside the one before it
    // (a page that repeats a child name, such as the title bars of a picture group).
    if (path.count('/') > 1)
    {
        QWidget* outer = FindWidget(path.section('/', 0, 1), visibleOnly);
        const QString inner = path.section('/', 2);
        return outer == nullptr ? nullptr : FindChildWidget(*outer, inner, visibleOnly);
    }
    // "<window>/<object>" looks only inside windows of that class or object name.
    const QString scope = path.contains('/') ? path.section('/', 0, 0) : QString();
    const QString name = path.section('/', -1);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
    {
        const bool inScope = scope.isEmpty() || window->objectName() == scope ||
                             QLatin1String(window->metaObject()->className()) == scope;
        if (!window->isVisible() || !inScope)
            continue;
        if (window->objectName() == name || QLatin1String(window->metaObject()->className()) == name)
            return window;
        const QList<QWidget*> children = window->findChildren<QWidget*>();
        for (QWidget* widget : children)
        {
            if (IsNamed(*widget, name) && (!visibleOnly || widget->isVisibleTo(window)))
                return widget;
        }
    }
    return nullptr;
}

void CTestAgent::Quit()
{
    // Windows may already show while start-up still processes events outside the main loop
    // (the splash waits for the main window); an exit there would be lost, so wait for the loop.
    if (QThread::currentThread()->loopLevel() > 0)
    {
        KeepLoadedLibraries();
        QCoreApplication::exit(0);
        return;
    }
    QTimer::singleShot(10, this, &CTestAgent::Quit);
}

QString CTestAgent::Trigger(const QString& path)
{
    const QString windowName = path.section('/', 0, 0);
    const QString text = path.section('/', 1);
    QWidget* window = FindWidget(windowName);
    if (window == nullptr)
        return "error no visible " + windowName;
    // An open context menu is chosen from as a click does: it closes, then its entry runs while the
    // code that opened it still waits in the menu.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QList<QAction*> actions = window->findChildren<QAction*>();
    if (menu != nullptr)
        actions = menu->actions() + actions;
    for (QAction* action : actions)
    {
        if (action->isEnabled() && QString(action->text()).remove('&') == text)
        {
            const bool fromMenu = menu != nullptr && menu->actions().contains(action);
            QMetaObject::invokeMethod(
                action,
                [action, fromMenu, menu = QPointer<QMenu>(menu)]
                {
                    if (fromMenu && menu)
                        menu->hide();
                    action->trigger();
                },
                Qt::QueuedConnection);
            return "ok";
        }
    }
    return "error no enabled action " + text;
}

QString CTestAgent::Press(const QString& windowName, const QString& caption)
{
    QWidget* window = FindWidget(windowName);
    if (window == nullptr)
        return "error no visible " + windowName;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    {
        // As a person finds it: shown, enabled and read without its shortcut marker.
        // An icon key without a caption is found by its tip, as a person finds it by hovering.
        const QString read = button->text().isEmpty() ? button->toolTip() : button->text();
        if (button->isVisibleTo(window) && button->isEnabled() && QString(read).remove('&') == caption)
        {
            QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
            return "ok";
        }
    }
    return "error no enabled button " + caption;
}

QString CTestAgent::Hold(QWidget* widget, int milliseconds)
{
    if (milliseconds <= 0)
        return "error bad time";
    // Mouse events, not a click: keys that act while held watch the press and the release.
    const QPointF centre = QRectF(widget->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QTimer::singleShot(milliseconds, widget,
                       [widget, centre]
                       {
                           QMouseEvent release(QEvent::MouseButtonRelease, centre,
                                               widget->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                                               Qt::NoModifier);
                           QApplication::sendEvent(widget, &release);
                       });
    return "ok";
}

QString CTestAgent::Pointer(QWidget* widget, const QStringList& points)
{
    const QString how = points.size() == 3 ? points.last() : QString();
    bool ok = points.size() == 2 || points.size() == 4 || how == "double" || how == "menu";
    QList<QPointF> path;
    for (int i = 0; ok && i + 1 < points.size(); i += 2)
    {
        bool okX = false;
        bool okY = false;
        path << QPointF(points[i].toInt(&okX), points[i + 1].toInt(&okY));
        ok = okX && okY;
    }
    if (!ok)
        return "error bad points";
    // A pointer over a scrolled view lands on its viewport, where the view takes its mouse events.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        widget = area->viewport();
    // Queued, as a click is: what the gesture opens (a menu, a modal dialog) runs a loop of its own,
    // and this answers first.
    QMetaObject::invokeMethod(
        widget,
        [target = QPointer<QWidget>(widget), path, how]
        {
            if (target)
                SendPointer(target, path, how);
        },
        Qt::QueuedConnection);
    return "ok";
}

void CTestAgent::SendPointer(QWidget* widget, const QList<QPointF>& path, const QString& how)
{
    if (how == "menu")
    {
        // The context menu's request, as a right click makes it.
        const QPoint at = path.first().toPoint();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
        return;
    }
    // A click, or a drag when a second point is given: press, moves, release in widget coordinates.
    QPointer<QWidget> target(widget);
    auto send = [&target](QEvent::Type type, const QPointF& at, Qt::MouseButtons held)
    {
        if (!target)
            return;
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    send(QEvent::MouseButtonPress, path.first(), Qt::LeftButton);
    const int steps = path.size() > 1 ? 8 : 0;
    for (int i = 1; i <= steps; ++i)
        send(QEvent::MouseMove, path.first() + (path.last() - path.first()) * i / steps, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, path.last(), Qt::NoButton);
    if (how == "double")
    {
        send(QEvent::MouseButtonDblClick, path.last(), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, path.last(), Qt::NoButton);
    }
}

QString CTestAgent::Tick(QAbstractItemView* view, const QString& itemText)
{
    const QModelIndex item = FindItem(view, itemText);
    if (!item.isValid())
        return "error no item " + itemText;
    // A box is drawn wherever the cell holds a check state (some views take its clicks themselves).
    if (!item.data(Qt::CheckStateRole).isValid() || !(item.flags() & Qt::ItemIsEnabled))
        return "error no check box at " + itemText;
    // What a click on the box does: the other state, set through the model as the delegate sets it.
    const bool ticked = item.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    view->scrollTo(item);
    view->model()->setData(item, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    return QString("ok %1").arg(ticked ? 0 : 1);
}

QString CTestAgent::ShowTip(QWidget* widget, const QString& itemText)
{
    QWidget* target = widget;
    QPoint pos = widget->rect().center();
    if (!itemText.isEmpty())
    {
        auto* view = qobject_cast<QAbstractItemView*>(widget);
        const QModelIndex item = view != nullptr ? FindItem(view, itemText) : QModelIndex();
        if (!item.isValid())
            return "error no item " + itemText;
        view->scrollTo(item);
        target = view->viewport();
        pos = view->visualRect(item).center();
    }
    QToolTip::hideText();
    // Sent like the hover's event, so the application's filters see it as they would.
    QHelpEvent help(QEvent::ToolTip, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &help);
    if (!QToolTip::isVisible())
        return "error no tool tip";
    const QString tip = AsRead(QToolTip::text(), Qt::AutoText);
    QToolTip::hideText();
    return "ok " + tip;
}

QString CTestAgent::Choose(QWidget* widget, const QString& itemText, bool activate)
{
    auto* view = qobject_cast<QAbstractItemView*>(widget);
    if (view == nullptr)
        return "error not an item view";
    const QModelIndex item = FindItem(view, itemText);
    if (!item.isValid())
        return "error no item " + itemText;
    view->setCurrentIndex(item);
    if (activate)
    {
        QMetaObject::invokeMethod(
            view, [view, item = QPersistentModelIndex(item)] { emit view->doubleClicked(item); },
            Qt::QueuedConnection);
    }
    return "ok";
}

QStringList CTestAgent::ShownWindows()
{
    // From the platform's short list of windows: the widget list runs through every widget of the
    // program, and a test polling for a window would slow the very start it times.
    QStringList shown;
    for (QWindow* platformWindow : QGuiApplication::topLevelWindows())
    {
        if (!platformWindow->isVisible())
            continue;
        QWidget* window = QWidget::find(platformWindow->winId());
        if (window != nullptr && window->isVisible())
            shown << Describe(window);
    }
    return shown;
}

QString CTestAgent::Execute(const QString& line)
{
    const QString command = line.section(' ', 0, 0);
    const QString name = line.section(' ', 1, 1);
    const QString rest = line.section(' ', 2);
    if (command == "windows")
    {
        return "ok " + ShownWindows().join(" ; ");
    }
    if (command == "quit")
    {
        Quit();
        return "ok";
    }
    if (command == "trigger")
    {
        return Trigger(line.section(' ', 1));
    }
    if (command == "press")
    {
        return Press(name, rest);
    }
    if (command == "selected")
    {
        return QString("ok %1").arg(Dizid::CSingleton<CKBCmdReceverMgr>::Instance()->GetCurPreviewWndIndex());
    }
    if (command == "exists")
    {
        QWidget* widget = FindWidget(name, false);
        return widget == nullptr ? "error no " + name
                                 : QString("ok visible=%1").arg(widget->isVisible() ? 1 : 0);
    }
    QWidget* widget = FindWidget(name);
    if (widget == nullptr)
    {
        return "error no visible " + name;
    }
    if (command == "text")
    {
        if (IsSecretField(widget))
            return "error secret field " + name;
        return "ok " + TextOf(widget);
    }
    if (command == "checked")
    {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        return button != nullptr ? QString("ok %1").arg(button->isChecked() ? 1 : 0)
                                 : "error not a button " + name;
    }
    if (command == "set")
    {
        return SetText(widget, rest) ? "ok" : "error not editable " + name;
    }
    if (command == "choosefile")
    {
        // The file dialog itself is the platform's: its answer is handed over as it would be.
        auto* list = qobject_cast<QComboBox*>(widget);
        if (list == nullptr || rest.isEmpty())
            return "error not a path list " + name;
        list->clear();
        list->addItem(rest);
        // A path list shows its whole path as tip, as after its own dialog.
        if (qobject_cast<CPathComboBox*>(list) != nullptr)
            list->setToolTip(rest);
        return "ok";
    }
    if (command == "click")
    {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (button == nullptr)
            return "error not a button " + name;
        QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
        return "ok";
    }
    if (command == "hover")
    {
        // What the pointer coming over the widget's centre tells it (bars that show on hover).
        const QPointF centre = QRectF(widget->rect()).center();
        QEnterEvent enter(centre, widget->mapTo(widget->window(), centre), widget->mapToGlobal(centre));
        QApplication::sendEvent(widget, &enter);
        return "ok";
    }
    if (command == "pointer")
    {
        return Pointer(widget, rest.split(' ', Qt::SkipEmptyParts));
    }
    if (command == "hold")
    {
        return Hold(widget, rest.toInt());
    }
    if (command == "shown")
    {
        auto* label = qobject_cast<QLabel*>(widget);
        return label != nullptr ? "ok " + AsRead(label->text(), label->textFormat())
                                : "error not a label " + name;
    }
    if (command == "tip")
    {
        return ShowTip(widget, rest);
    }
    if (command == "choose" || command == "activate")
    {
        return Choose(widget, rest, command == "activate");
    }
    if (command == "resize")
    {
        // "resize <window> <width> <height>": the window at another size, laid out at once.
        const int width = rest.section(' ', 0, 0).toInt();
        const int height = rest.section(' ', 1, 1).toInt();
        if (width <= 0 || height <= 0)
            return "error bad size " + rest;
        QWidget* window = widget->window();
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window->resize(width, height);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return QString("ok %1 %2").arg(window->width()).arg(window->height());
    }
    if (command == "grab")
    {
        return widget->grab().save(rest, "PNG") ? "ok " + rest : "error cannot save " + rest;
    }
    if (command == "framed")
    {
        return QString("ok %1").arg(widget->isWindow() && widget->inherits("CBaseDialog") ? 1 : 0);
    }
    if (command == "pictures")
    {
        return QString("ok %1").arg(SurfacesWithPictures(widget));
    }
    if (command == "cuts")
    {
        const QStringList cuts = qDizid::CutTexts(widget);
        return cuts.isEmpty() ? QString("ok") : "cut " + cuts.join(" ; ");
    }
    QAbstractItemView* view = ViewOf(widget);
    if (view == nullptr || view->model() == nullptr)
    {
        return "error no item view in " + name;
    }
    if (command == "rows")
    {
        const QModelIndex parent = rest.isEmpty() ? QModelIndex() : RowIndex(*view->model(), rest, 0);
        return QString("ok %1").arg(view->model()->rowCount(parent));
    }
    if (command == "cell")
    {
        const QModelIndex index =
            RowIndex(*view->model(), rest.section(' ', 0, 0), rest.section(' ', 1, 1).toInt());
        return index.isValid() ? "ok " + index.data().toString() : "error no cell " + rest;
    }
    if (command == "clickitem")
    {
        // The first row whose text contains the given one (item texts may break lines), clicked
        // as the pointer would.
        const QModelIndexList found =
            view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, rest, 1, Qt::MatchContains);
        if (found.isEmpty())
            return "error no item " + rest;
        const QModelIndex index = found.first();
        view->setCurrentIndex(index);
        QMetaObject::invokeMethod(
            view, [view, index] { emit view->clicked(index); }, Qt::QueuedConnection);
        return "ok";
    }
    if (command == "selectall")
    {
        // As Ctrl+A: every row the view lets be chosen.
        view->selectAll();
        return QString("ok %1").arg(
            view->selectionModel() != nullptr ? view->selectionModel()->selectedRows().size() : 0);
    }
    if (command == "tick")
    {
        return Tick(view, rest);
    }
    if (command == "doubleclick")
    {
        const QModelIndex index = RowIndex(*view->model(), rest, 0);
        if (!index.isValid())
            return "error no row " + rest;
        view->setCurrentIndex(index);
        QMetaObject::invokeMethod(
            view, [view, index] { emit view->doubleClicked(index); }, Qt::QueuedConnection);
        return "ok";
    }
    return "error unknown command " + command;
}
