#include "ui/shell/title/WindowTitle.h"

#include "module/Public/Utility.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "ui/shell/title/ConfigTransfer.h"
#include "ui/shell/title/TitleCoreCalls.h"
#include "ui/shell/title/TitleHooks.h"
#include "ui/shell/title/TitleMenuTable.h"
#include "ui_AboutWnd.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

using qDizid::CTitleHooks;
using qDizid::CTitleSizeState;
using qDizid::TitleMenuEffect;

namespace
{
// Sent to the window just before the bar minimises it.
constexpr int kEventMinimising = 1105;
// "Local Parameters Settings": the right behind the system settings, also for the SDK's own log.
constexpr int kPermissionSystemSettings = 401;

// The three viewers, one each for the whole run, shared by all title bars.
QPointer<QWidget> g_snapshotBrowser;
QPointer<QWidget> g_filePlayer;
QPointer<QWidget> g_logFileViewer;
// The device SDK's own log file, switched from the About dialog's logo.
bool g_sdkLogOn = false;

QPushButton* MakeButton(QWidget* parent, const char* name, int width, Qt::FocusPolicy focus)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(width, 20);
    button->setFocusPolicy(focus);
    return button;
}

QIcon MenuIcon(const char* name)
{
    for (const char* folder :
         {":/images/MenuBar/", ":/images/", ":/images/public/", ":/images/ControlPanel/"})
    {
        const QString path = QLatin1String(folder) + QLatin1String(name);
        if (QFileInfo::exists(path))
            return QIcon(path);
    }
    return QIcon();
}

// Shows the viewer of a kind, creating it first when there is none (or it was deleted).
QWidget* OpenViewer(QPointer<QWidget>& viewer, CTitleHooks::ViewerKind kind, QWidget* parent)
{
    if (!viewer && CTitleHooks::CreateViewer)
        viewer = CTitleHooks::CreateViewer(kind, parent);
    if (viewer)
        viewer->show();
    return viewer;
}
} // namespace

CWindowTitle::CWindowTitle(QWidget* window, bool main) : m_pWindow(window), m_bMain(main)
{
    CreateSubWidget();
    UpdateSizeBtn();
}

CWindowTitle::~CWindowTitle() = default;

void CWindowTitle::CreateSubWidget()
{
    setFixedHeight(30);
    setWindowTitle(tr("Dizid"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(38, 1, 4, 1);
    layout->setSpacing(1);
    CreateSizeButtonAction();
    if (m_bMain)
    {
        // Placed into the bar: a menu bar without a parent widget is invisible where the desktop
        // has no global menu bar.
        m_pMenuBar = new QMenuBar(this);
        m_pMenuBar->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        connect(m_pMenuBar, &QMenuBar::triggered, this, &CWindowTitle::SelectMenu);
        InitMenu();
        layout->addWidget(m_pMenuBar);
    }
    layout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QPushButton* lockBtn = MakeButton(this, "m_pLockBtn", 20, Qt::StrongFocus);
    m_pMinimizeBtn = MakeButton(this, "m_pMinimizeBtn", 20, Qt::ClickFocus);
    m_pSizeBtn = MakeButton(this, "m_pSizeBtn", 18, Qt::ClickFocus);
    QPushButton* closeBtn = MakeButton(this, "m_pCloseBtn", 20, Qt::ClickFocus);
    for (QPushButton* button : {lockBtn, m_pMinimizeBtn, m_pSizeBtn, closeBtn})
        layout->addWidget(button);
    if (m_bMain)
        connect(m_pSizeBtn, &QPushButton::clicked, this, &CWindowTitle::ChaneMaxSizeOrRestore);
    else
        CreateSizeMenu();
    connect(closeBtn, &QPushButton::clicked, this, &CWindowTitle::OnCloseWindow);
    connect(m_pMinimizeBtn, &QPushButton::clicked, this, &CWindowTitle::showSmall);
    connect(lockBtn, &QPushButton::clicked, this, &CWindowTitle::OnLockUser);
    lockBtn->setEnabled(static_cast<bool>(CTitleHooks::RunLoginDialog));
}

void CWindowTitle::CreateSizeButtonAction()
{
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    m_p1024Action = new QAction(tr("1024*768"), this);
    m_p1280Action = new QAction(tr("1280*1024"), this);
    m_pFullAction = new QAction(tr("Maximum Screen"), this);
    const int data[] = {CTitleSizeState::Size1024, CTitleSizeState::Size1280, CTitleSizeState::SizeFull};
    int i = 0;
    for (QAction* action : {m_p1024Action, m_p1280Action, m_pFullAction})
    {
        action->setData(data[i++]);
        action->setCheckable(true);
        group->addAction(action);
    }
    connect(m_p1024Action, &QAction::triggered, this, &CWindowTitle::ChangSizeTo1024);
    connect(m_p1280Action, &QAction::triggered, this, &CWindowTitle::ChangSizeTo1280);
    connect(m_pFullAction, &QAction::triggered, this, &CWindowTitle::ChangSizeToFull);
}

void CWindowTitle::InitMenu()
{
    std::vector<QMenu*> menus;
    for (const char* title : qDizid::TitleMenus())
    {
        menus.push_back(m_pMenuBar->addMenu(tr(title)));
        connect(menus.back(), &QMenu::aboutToShow, this, &CWindowTitle::UpdateEntryStates);
    }
    for (const qDizid::TitleMenuEntry& entry : qDizid::TitleMenuEntries())
    {
        QMenu* menu = menus[static_cast<std::size_t>(entry.menu)];
        if (entry.text == nullptr)
            menu->addSeparator();
        else if (QAction* size = SizeAction(entry.data))
            menu->addAction(size);
        else
        {
            QAction* action = menu->addAction(MenuIcon(entry.icon), tr(entry.text));
            action->setData(entry.data);
            if (entry.shortcut)
                action->setShortcut(QKeySequence(QLatin1String(entry.shortcut)));
        }
    }
    UpdateEntryStates();
}

void CWindowTitle::CreateSizeMenu()
{
    m_pSizeMenu = new QMenu(this);
    m_pSizeMenu->addActions({m_p1024Action, m_p1280Action, m_pFullAction});
    m_pSizeBtn->setMenu(m_pSizeMenu);
}

QAction* CWindowTitle::SizeAction(int entry) const
{
    switch (entry)
    {
    case CTitleSizeState::Size1024:
        return m_p1024Action;
    case CTitleSizeState::Size1280:
        return m_p1280Action;
    case CTitleSizeState::SizeFull:
        return m_pFullAction;
    default:
        return nullptr;
    }
}

bool CWindowTitle::IsEntryAvailable(int data) const
{
    const qDizid::TitleMenuEntry* entry = qDizid::FindTitleMenuEntry(data);
    if (entry == nullptr)
        return false;
    switch (entry->effect)
    {
    case TitleMenuEffect::OpenSnapshotFile:
    case TitleMenuEffect::OpenVideoFile:
    case TitleMenuEffect::OpenLogFile:
        return static_cast<bool>(CTitleHooks::CreateViewer);
    case TitleMenuEffect::Lock:
    case TitleMenuEffect::SwitchUser:
        return static_cast<bool>(CTitleHooks::RunLoginDialog);
    case TitleMenuEffect::SystemOption:
        return static_cast<bool>(CTitleHooks::RunSystemOption);
    case TitleMenuEffect::ImportConfig:
    case TitleMenuEffect::ExportConfig:
        return static_cast<bool>(CTitleHooks::RunTransfer);
    case TitleMenuEffect::ShowPage:
        return CTitleHooks::IsPageAvailable && CTitleHooks::IsPageAvailable(entry->viewType);
    case TitleMenuEffect::DeviceSetalarm:
        return static_cast<bool>(CTitleHooks::RunDeviceSetalarm);
    case TitleMenuEffect::OpenGuide:
        return static_cast<bool>(CTitleHooks::RunGuide);
    default:
        return true;
    }
}

// Entries whose dialog or page is not part of the program yet stay disabled.
void CWindowTitle::UpdateEntryStates()
{
    if (m_pMenuBar == nullptr)
        return;
    for (QAction* menuAction : m_pMenuBar->actions())
        if (QMenu* menu = menuAction->menu())
            for (QAction* action : menu->actions())
                if (!action->isSeparator())
                    action->setEnabled(IsEntryAvailable(action->data().toInt()));
}

void CWindowTitle::UpdateSizeBtn()
{
    if (m_pWindow == nullptr)
        return;
    m_pSizeBtn->setObjectName(QStringLiteral("m_pFullSizeBtn"));
    style()->polish(m_pSizeBtn);
    m_pSizeBtn->update();
}

QSize CWindowTitle::ScreenSize() const
{
    const QScreen* screen = m_pWindow ? m_pWindow->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

void CWindowTitle::ApplySizeStep(const CTitleSizeState::Step& step)
{
    if (step.kind == CTitleSizeState::Step::Nothing || m_pWindow == nullptr)
        return;
    switch (step.kind)
    {
    case CTitleSizeState::Step::Normal:
        if (m_pWindow->isMaximized() || m_pWindow->isFullScreen())
            m_pWindow->showNormal();
        m_pWindow->resize(step.size);
        break;
    case CTitleSizeState::Step::Maximise:
        m_pWindow->showMaximized();
        break;
    default:
        m_pWindow->resize(step.size);
        break;
    }
    if (QAction* action = SizeAction(step.check))
        action->setChecked(true);
    UpdateSizeBtn();
}

void CWindowTitle::ChangSizeTo1024()
{
    ApplySizeStep(m_sizeState.Choose1024());
}

void CWindowTitle::ChangSizeTo1280()
{
    ApplySizeStep(m_sizeState.Choose1280());
}

void CWindowTitle::ChangSizeToFull()
{
    const CTitleSizeState::Step step = m_sizeState.ChooseFull(ScreenSize());
    if (step.kind == CTitleSizeState::Step::Nothing)
        m_pFullAction->setChecked(false); // the click checked it; the size did not change
    ApplySizeStep(step);
}

void CWindowTitle::ChaneMaxSizeOrRestore()
{
    ApplySizeStep(m_sizeState.MaximiseOrRestore(ScreenSize(), m_pWindow && m_pWindow->isMaximized()));
}

void CWindowTitle::OnShowSize(int width, int height)
{
    ApplySizeStep(m_sizeState.ShowSize(width, height, ScreenSize()));
}

void CWindowTitle::ShowSizeMenu()
{
    m_pSizeBtn->showMenu();
}

void CWindowTitle::SetSmallBtnVisible(bool visible)
{
    m_pMinimizeBtn->setVisible(visible);
}

void CWindowTitle::OnMenuShowPage(int iPageID)
{
    emit ShowPage(iPageID);
}

void CWindowTitle::SelectMenu(QAction* action)
{
    const qDizid::TitleMenuEntry* entry = qDizid::FindTitleMenuEntry(action->data().toInt());
    if (entry == nullptr || !IsEntryAvailable(entry->data))
        return;
    switch (entry->effect)
    {
    case TitleMenuEffect::OpenSnapshotFile:
        return OnOpenSnapshotFile();
    case TitleMenuEffect::OpenVideoFile:
        return OnOpenVideoFile();
    case TitleMenuEffect::OpenLogFile:
        return OnOpenLogFile();
    case TitleMenuEffect::CloseWindow:
        return OnCloseWindow();
    case TitleMenuEffect::Lock:
        return OnLockUser();
    case TitleMenuEffect::SwitchUser:
        return OnSwitchUser();
    case TitleMenuEffect::SystemOption:
        return OnOpenSystemOption(0);
    case TitleMenuEffect::ImportConfig:
        return OnImportConfigFile();
    case TitleMenuEffect::ExportConfig:
        return OnExportConfigFile();
    case TitleMenuEffect::ShowPage:
        return OnMenuShowPage(entry->viewType);
    case TitleMenuEffect::DeviceSetalarm:
        return OnMenuDeviceSetalarm();
    case TitleMenuEffect::OpenGuide:
        return OnOpenGuide();
    case TitleMenuEffect::About:
        return OnAbout();
    case TitleMenuEffect::UserManual:
        return OnOpenUserManual();
    // The size actions act through their own triggered(); applying them here again would make
    // a maximised window remember the maximised geometry as its normal one.
    default:
        return;
    }
}

void CWindowTitle::OnCloseWindow()
{
    if (m_pWindow)
        m_pWindow->close();
}

void CWindowTitle::OnOpenSystemOption(int iIndex)
{
    if (CTitleHooks::RunSystemOption)
        CTitleHooks::RunSystemOption(iIndex, this);
}

void CWindowTitle::OnBroadCast()
{
    if (CTitleHooks::ShowBroadcast)
        CTitleHooks::ShowBroadcast(this);
}

void CWindowTitle::OnMenuDeviceSetalarm()
{
    if (CTitleHooks::RunDeviceSetalarm)
        CTitleHooks::RunDeviceSetalarm(this);
}

void CWindowTitle::OnOpenGuide()
{
    if (CTitleHooks::RunGuide && CTitleHooks::RunGuide(this) == 1 && CTitleHooks::ShowView)
        CTitleHooks::ShowView(1);
}

void CWindowTitle::OnOpenSnapshotFile()
{
    QWidget* browser = OpenViewer(g_snapshotBrowser, CTitleHooks::SnapshotBrowser, this);
    if (browser && CTitleHooks::SetSnapshotFolder)
        CTitleHooks::SetSnapshotFolder(browser, qDizid::TitleCore::SnapshotFolder());
}

void CWindowTitle::OnOpenVideoFile()
{
    OpenViewer(g_filePlayer, CTitleHooks::FilePlayer, this);
}

void CWindowTitle::OnOpenLogFile()
{
    OpenViewer(g_logFileViewer, CTitleHooks::LogFileViewer, this);
}

void CWindowTitle::CloseViewersOfThisBar()
{
    for (QPointer<QWidget>* viewer : {&g_logFileViewer, &g_filePlayer, &g_snapshotBrowser})
        if (*viewer && (*viewer)->parent() == this)
            (*viewer)->close();
}

void CWindowTitle::OnLockUser()
{
    if (CTitleHooks::RunLoginDialog)
        CTitleHooks::RunLoginDialog(2, this);
}

void CWindowTitle::OnSwitchUser()
{
    if (qDizid::TitleCore::IsTalkOrBroadcastRunning())
    {
        CTitleHooks::Notice(
            QCoreApplication::translate(
                "QObject",
                "Some device is proceeding voice talk broadcast or voice talk, please stop first."),
            this, false);
        return;
    }
    if (CTitleHooks::RunLoginDialog && CTitleHooks::RunLoginDialog(1, this) == 1)
        CloseViewersOfThisBar();
}

void CWindowTitle::OnImportConfigFile()
{
    qDizid::CConfigTransfer(this).Import();
}

void CWindowTitle::OnExportConfigFile()
{
    qDizid::CConfigTransfer(this).Export();
}

void CWindowTitle::OnAbout()
{
    QDialog dialog(this);
    dialog.setWindowTitle(tr("About"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget(&dialog);
    layout->addWidget(content);
    DizidUiForMac::Ui_pAboutWnd form;
    form.setupUi(content);
    const bool edition = CTitleHooks::VersionType && CTitleHooks::VersionType() == 1;
    form.m_pRightsLabel->setVisible(!edition);
    form.label_8->setText(QCoreApplication::applicationVersion().isEmpty()
                              ? QStringLiteral(DIZID_VERSION)
                              : QCoreApplication::applicationVersion());
    connect(form.m_pOkBtn, &QPushButton::clicked, &dialog, &QDialog::accept);
    form.label->installEventFilter(this);
    dialog.resize(520, edition ? 180 : 200);
    dialog.exec();
}

bool CWindowTitle::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && watched->objectName() == QLatin1String("label"))
        OnDoubleClickedAboutLogo();
    return QWidget::eventFilter(watched, event);
}

void CWindowTitle::OnDoubleClickedAboutLogo()
{
    // A hidden switch, but it changes what the device SDK writes to disk: only for a user who may
    // change the system settings.
    if (!qDizid::TitleCore::VerifyPermission(kPermissionSystemSettings))
        return;
    g_sdkLogOn = !g_sdkLogOn;
    const std::string folder = Dizid::GetCurExeDir() + "log/dudizavu/";
    Dizid::MakeFullPathDir(folder.c_str());
    DEZ_SetLogToFile(g_sdkLogOn ? 3 : 0, folder.c_str(), 1);
}

void CWindowTitle::OnOpenUserManual()
{
    const QString path = QCoreApplication::applicationDirPath() + QLatin1String("/Dizid User Manual.pdf");
    if (!QFileInfo::exists(path) || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        CTitleHooks::Notice(QCoreApplication::translate("QObject", "Cannot find the user manual."), this,
                            false);
}

void CWindowTitle::showSmall()
{
    if (m_pWindow == nullptr)
        return;
    QEvent minimising(static_cast<QEvent::Type>(kEventMinimising));
    QCoreApplication::sendEvent(m_pWindow, &minimising);
    m_pWindow->showMinimized();
}

void CWindowTitle::mousePressEvent(QMouseEvent* event)
{
    if (m_pWindow && m_pWindow->isFullScreen())
        return;
    m_bDragging = true;
    const QPoint local = event->position().toPoint();
    m_pressOffset = m_pWindow ? mapTo(m_pWindow, local) : mapToParent(local);
    m_pressGlobal = event->globalPosition().toPoint();
}

void CWindowTitle::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging && m_pWindow)
        m_pWindow->move(event->globalPosition().toPoint() - m_pressOffset);
}

void CWindowTitle::mouseReleaseEvent(QMouseEvent*)
{
    m_bDragging = false;
}

void CWindowTitle::mouseDoubleClickEvent(QMouseEvent*)
{
    showSmall();
}

void CWindowTitle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), QPixmap(QStringLiteral(":/images/title/title_bg.png")));
    const QPixmap eye(QStringLiteral(":/images/title/Dizid-Eye.png"));
    painter.drawPixmap(QRect(6, (height() - 24) / 2, 24, 24), eye);
    if (!m_bMain)
    {
        painter.setPen(Qt::white);
        painter.drawText(rect().adjusted(38, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, windowTitle());
    }
}
