#include "ui/shell/title/WindowTitle.h"

#include "module/Public/ClientCodes.h"
#include "module/Public/Utility.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "ui/shell/title/ConfigTransfer.h"
#include "ui/shell/title/TitleCoreCalls.h"
#include "ui/shell/title/TitleHooks.h"
#include "ui/shell/title/TitleMenuTable.h"
#include "ui/widgets/base/ClientConfigMgr.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/dialogs/events/CustomEvent.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"
#include "ui/widgets/dialogs/tooltip/IconSet.h"
#include "ui_AboutWnd.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QUrl>

using qDizid::CTitleHooks;
using qDizid::CTitleSizeState;
using qDizid::TitleMenuEffect;

namespace
{
// Sent to the window just before the bar minimises it.
constexpr int kEventMinimising = 1105;
// "Local Parameters Settings": the right behind the system settings, also for the SDK's own log.

// The three viewers, one each for the whole run, shared by all title bars.
QPointer<QWidget> g_snapshotBrowser;
QPointer<QWidget> g_filePlayer;
QPointer<QWidget> g_logFileViewer;
// The device SDK's own log file, switched from the About dialog's logo.
bool g_sdkLogOn = false;

CPushButton* MakeButton(QWidget* parent, const char* name, int width, Qt::FocusPolicy focus)
{
    auto* button = new CPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(width, 20);
    button->setFocusPolicy(focus);
    return button;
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

CWindowTitle::CWindowTitle(QWidget* window, bool main)
    : CTitleWidget(nullptr), m_pWindow(window), m_bMain(main)
{
    CreateSubWidget();
    UpdateSizeBtn();
}

CWindowTitle::~CWindowTitle() = default;

void CWindowTitle::CreateSubWidget()
{
    setFixedHeight(30);
    SetBackgroundPixmap(QPixmap(QStringLiteral(":/images/title/title_bg.png")));
    SetTitle(tr("Dizid"));
    SetTitlePixmap(QPixmap(QStringLiteral(":/images/title/Dizid-Eye.png")));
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
    CPushButton* lockBtn = MakeButton(this, "m_pLockBtn", 20, Qt::StrongFocus);
    m_pMinimizeBtn = MakeButton(this, "m_pMinimizeBtn", 20, Qt::ClickFocus);
    m_pSizeBtn = MakeButton(this, "m_pSizeBtn", 18, Qt::ClickFocus);
    CPushButton* closeBtn = MakeButton(this, "m_pCloseBtn", 20, Qt::ClickFocus);
    for (CPushButton* button : {lockBtn, m_pMinimizeBtn, m_pSizeBtn, closeBtn})
        layout->addWidget(button);
    if (m_bMain)
        connect(m_pSizeBtn, &CPushButton::clicked, this, &CWindowTitle::ChaneMaxSizeOrRestore);
    else
        CreateSizeMenu();
    connect(closeBtn, &CPushButton::clicked, this, &CWindowTitle::OnCloseWindow);
    connect(m_pMinimizeBtn, &CPushButton::clicked, this, &CWindowTitle::showSmall);
    connect(lockBtn, &CPushButton::clicked, this, &CWindowTitle::OnLockUser);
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
            QAction* action = menu->addAction(
                entry.icon ? qDizid::CreateIconSet(QLatin1String(entry.icon)) : QIcon(), tr(entry.text));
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
    case TitleMenuEffect::ShowPage:
        return qDizid::TitleCore::IsPageAvailable(entry->viewType);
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
        m_sizeFactory.ShowNormal(m_pWindow);
        m_pWindow->resize(step.size);
        break;
    case CTitleSizeState::Step::Maximise:
        m_sizeFactory.ShowMaximized(m_pWindow);
        break;
    default:
        m_pWindow->resize(step.size);
        break;
    }
    m_eCheckedSize = step.check;
    RestoreSizeCheck();
    UpdateSizeBtn();
}

void CWindowTitle::RestoreSizeCheck()
{
    for (QAction* action : {m_p1024Action, m_p1280Action, m_pFullAction})
        action->setChecked(action->data().toInt() == m_eCheckedSize);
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
        RestoreSizeCheck(); // the click checked "Maximum Screen"; the size did not change
    ApplySizeStep(step);
}

void CWindowTitle::ChaneMaxSizeOrRestore()
{
    ApplySizeStep(
        m_sizeState.MaximiseOrRestore(ScreenSize(), m_pWindow && m_sizeFactory.IsMaximized(m_pWindow)));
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
    if (CTitleHooks::RunGuide && CTitleHooks::RunGuide(this) == 1)
        qDizid::TitleCore::ShowView(qDizid::struFrameTypeData::ControlPanel);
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
    CBaseDialog dialog(this, false, true, true, false, true);
    dialog.SetTitle(tr("About"));
    dialog.SetShowCloseBtn(true);
    int height = 200;
    if (QWidget* content = dialog.GetSetUpUiWidget())
    {
        DizidUiForMac::Ui_pAboutWnd form;
        form.setupUi(content);
        if (qDizid::TitleCore::VersionType() == 1)
        {
            form.m_pRightsLabel->hide();
            height = 180;
        }
        form.label_8->setText(QCoreApplication::applicationVersion().isEmpty()
                                  ? QStringLiteral(DIZID_VERSION)
                                  : QCoreApplication::applicationVersion());
        connect(form.m_pOkBtn, &CPushButton::clicked, &dialog, &QDialog::accept);
        form.label->installEventFilter(this);
    }
    dialog.resize(520, height);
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
    if (!qDizid::TitleCore::VerifyPermission(Dizid::Right::LocalParameters))
        return;
    g_sdkLogOn = !g_sdkLogOn;
    const std::string folder = Dizid::GetCurExeDir() + "log/dudizavu/";
    Dizid::MakeFullPathDir(folder.c_str());
    DEZ_SetLogToFile(g_sdkLogOn ? 3 : 0, folder.c_str(), 1);
}

void CWindowTitle::OnOpenUserManual()
{
    const QString path = qDizid::GetTargetPathFile(QStringLiteral("Dizid User Manual.pdf"));
    if (!QFileInfo::exists(path) || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        CTitleHooks::Notice(QCoreApplication::translate("QObject", "Cannot find the user manual."), this,
                            false);
}

void CWindowTitle::showSmall()
{
    if (m_pWindow == nullptr)
        return;
    qDizid::CCustomEvent minimising(kEventMinimising);
    QCoreApplication::sendEvent(m_pWindow, &minimising);
    m_pWindow->showMinimized();
}

void CWindowTitle::mousePressEvent(QMouseEvent* event)
{
    if (m_pWindow && m_sizeFactory.IsFullScreen(m_pWindow))
        return;
    m_bDragging = true;
    const QPoint local = event->position().toPoint();
    m_pressOffset = m_pWindow ? mapTo(m_pWindow, local) : mapToParent(local);
    m_pressGlobal = event->globalPosition().toPoint();
}

void CWindowTitle::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging && m_pWindow)
        m_pWindow->move(qDizid::GetAvailablePoint(event->globalPosition().toPoint()) - m_pressOffset);
}

void CWindowTitle::mouseReleaseEvent(QMouseEvent*)
{
    m_bDragging = false;
}

void CWindowTitle::mouseDoubleClickEvent(QMouseEvent*)
{
    showSmall();
}
