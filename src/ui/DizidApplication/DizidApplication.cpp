#include "ui/DizidApplication/DizidApplication.h"

#include <QFile>
#include <QFont>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <ctime>

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/Alarm/Core/Center/AlarmAppLog.h"
#include "module/Alarm/Core/Neighbours/LocalLogAlarmSink.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/InitModule/InitModule.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Public/Error.h"
#include "module/Public/ErrorImplMgr.h"
#include "module/Public/Singleton.h"
#include "module/Public/StringResource.h"
#include "ui/DizidApplication/FatalErrorReport.h"
#include "ui/DizidApplication/PageHooks.h"
#include "ui/DizidApplication/ShellSwitchPages.h"
#include "ui/DizidApplication/SingleInstanceGuard.h"
#include "ui/DizidApplication/StartupRules.h"
#include "ui/DizidApplication/TestAgent.h"
#include "ui/ElectronicMap/EmapPageSetup.h"
#include "ui/Public/DBImportThread/BaseProcessThread.h"
#include "ui/Public/DBProcess/DBStartup.h"
#include "ui/alarms/AlarmPages.h"
#include "ui/cameraconfig/CameraConfigPages.h"
#include "ui/devices/DeviceHooks.h"
#include "ui/devices/DevicePages.h"
#include "ui/devicetools/DeviceBroadCastModel.h"
#include "ui/devicetools/DeviceToolHooks.h"
#include "ui/import/ImportPages.h"
#include "ui/models/ModelManager.h"
#include "ui/nvrconfig/NvrConfigSetup.h"
#include "ui/playback/page/PlaybackPages.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/services/NoticeHook.h"
#include "ui/shell/startup/KBCmdReceverMgr.h"
#include "ui/shell/title/TitleHooks.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/timewidgets/TableDateEditors.h"
#include "ui/users/AutoLoginStore.h"
#include "ui/users/UserLoginDialog.h"
#include "ui/users/UserLoginLogic.h"
#include "ui/users/logs/LogPages.h"
#include "ui/users/manage/UserPagesSetup.h"
#include "ui/video/RendererChoice.h"
#include "ui/widgets/base/ClientConfig.h"
#include "ui/widgets/base/ClientConfigMgr.h"
#include "ui/widgets/base/ClientLanguageProperty.h"
#include "ui/widgets/base/ClientPropertyMgr.h"
#include "ui/widgets/base/ClientRestoreMgr.h"
#include "ui/widgets/base/CoreTexts.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/base/PlainToolTips.h"
#include "ui/widgets/base/ProgramFont.h"
#include "ui/widgets/base/SplashScreen.h"
#include "ui/widgets/base/UiSingleton.h"
#include "ui/widgets/dialogs/busy/ChaseDialog.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

using Dizid::CSingleton;

namespace
{
const char* const s_szTitle = "Dizid";
CShellSwitchPages s_switchPages;

void WriteSystemLog(Dizid::tagSystemLog::LogTypes type, uint32_t userLSH)
{
    CSingleton<Dizid::CLocalLogMgr>::Instance()->AddSystemLog(
        time(nullptr), type, CUserLoginLogic::LogText(type).toUtf8().toStdString(), userLSH);
}
} // namespace

CDizidApplication::CDizidApplication(const QString& id, int& argc, char** argv)
    : QApplication(argc, argv),
      m_alarmAppLog(std::make_unique<Dizid::CAlarmAppLog>(Dizid::LocalLogAlarmSink()))
{
    m_pGuard = new CSingleInstanceGuard(id, applicationDirPath(), this);
    m_pTestAgent = CTestAgent::StartFromEnvironment(this);
    setEffectEnabled(Qt::UI_AnimateMenu, false);
    setQuitOnLastWindowClosed(false);
    CPlainToolTips::Install();
    LoadFont();
    SetStyle();
    InitGuiModel();
    connect(this, &CDizidApplication::SignalExitMessage, this, &CDizidApplication::OnExitMessage);
}

CDizidApplication::~CDizidApplication()
{
    Dizid::tagUserData user;
    if (CSingleton<Dizid::CUserMgr>::Instance()->GetCurrentUserData(user))
    {
        WriteSystemLog(Dizid::tagSystemLog::UserLogout, user.LSH);
    }
    CSingleton<Dizid::CAlarmMgr>::Instance()->UnregisterListener(m_alarmAppLog.get());
    // The sink must not outlive this object: a late core error would reach a dead one.
    CSingleton<Dizid::CErrorImplMgr>::Instance()->DelErrorImpl(this);
    UnInitGuiModel();
    ShowCloseSplash();
}

bool CDizidApplication::isRunning() const
{
    return m_pGuard->isRunning();
}

bool CDizidApplication::notify(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::ApplicationFontChange)
    {
        return true;
    }
    try
    {
        return QApplication::notify(receiver, event);
    }
    catch (...)
    {
        return false;
    }
}

bool CDizidApplication::Receive(const Dizid::CError* error)
{
    emit SignalExitMessage(FatalErrorText(error->GetErrorLevel1(), error->GetErrorLevel2()));
    return true;
}

void CDizidApplication::OnExitMessage(QString qstrErrMessage)
{
    static bool s_bShown = false;
    if (s_bShown)
    {
        return;
    }
    s_bShown = true;
    ShowMessage(qstrErrMessage);
    emit SignalCloseWindow();
}

void CDizidApplication::ShowMessage(const QString& text)
{
    CWarningDlg::ShowMessageInfo(tr(s_szTitle), text, nullptr);
}

bool CDizidApplication::AskQuestion(const QString& text)
{
    return CWarningDlg::CheckMessageInfo(tr(s_szTitle), text, nullptr) == 1;
}

void CDizidApplication::LoadFont()
{
    qDizid::SetProgramFont();
}

void CDizidApplication::SetStyle()
{
    QApplication::setStyle(new CDizidStyle);
    QFile sheet(QStringLiteral(":/qss/Dizid.qss"));
    QString text;
    if (sheet.open(QIODevice::ReadOnly))
    {
        text = QString::fromLatin1(sheet.readAll());
    }
    qApp->setStyleSheet(text + QStringLiteral("CPushButton \n{ \noutline:none;\n}"));
}

void CDizidApplication::InitGuiModel()
{
    // The notice service first: every later step may report through it; deleted with this object.
    new CBusinessInterfaceMgr(this);
    qDizid::InstallNoticeHook();
    ClientConfigMgr& settings = *CSingleton<ClientConfigMgr>::Instance();
    settings.LoadConfigXml(qDizid::GetTargetPathFile(QStringLiteral("Setup.xml")));
    CUiSingleton<ClientRestoreMgr>::Instance()->LoadXml(
        qDizid::GetTargetPathFile(QStringLiteral("ClientRestore.xml")));
    qDizid::InitGuiTextCodec(settings.GetLocaleCodec());
    LoadTranslator();
    QFont tipFont = CToolTip::font();
    tipFont.setPointSize(13);
    CToolTip::setFont(tipFont);
    CUserSwitchPages::Install(&s_switchPages);
    qDizid::RegisterLogPages();
    qDizid::InstallDeviceToolHooks();
    qDizid::RegisterImportPage();
    qDizid::RegisterAlarmPages();
    qDizid::RegisterPlaybackPage();
    qDizid::RegisterCameraConfigPage();
    qDizid::CTitleHooks::RunLoginDialog = [](int type, QWidget* parent)
    {
        CUserLoginDialog dialog(static_cast<CUserLoginDialog::LoginType>(type), parent);
        // The control keyboard does nothing while the lock screen waits for an unlock.
        CKBCmdReceverMgr& keyboard = *CSingleton<CKBCmdReceverMgr>::Instance();
        const bool locking = type == CUserLoginDialog::LockClient;
        keyboard.m_bLocked = keyboard.m_bLocked || locking;
        const int result = dialog.exec();
        if (locking && result == QDialog::Accepted)
            keyboard.m_bLocked = false;
        return result;
    };
    // User management page and system options dialog.
    qDizid::RegisterUserManagePages();
    qDizid::RegisterDevicePages();
    qDizid::RegisterNVRConfig();
    InstallPageHooks();
    qDizid::InstallTableDateEditors();
    qDizid::CDeviceHooks::IsDeviceBroadcast = [](uint32_t device)
    { return DeviceBroadCastModel::Shared()->IsDeviceBroadcast(device); };
    // The e-map page.
    qDizid::RegisterEmapPage();
}

void CDizidApplication::LoadTranslator()
{
    const ClientLanguageProperty* language =
        CSingleton<ClientPropertyMgr>::Instance()->GetClientCurLanguageProperty();
    if (language == nullptr)
    {
        return;
    }
    for (QTranslator* translator : {language->m_pTranslator.data(), language->m_pQtTranslator.data()})
    {
        if (translator != nullptr)
        {
            QCoreApplication::installTranslator(translator);
        }
    }
    QString family;
    int pointSize = 12;
    if (ClientPropertyMgr::GetLanguageFont(language->m_nKey, family, pointSize))
    {
        // A language may draw in a family of its own, at the program's size.
        QFont font = qDizid::ProgramFont();
        font.setFamily(family);
        QApplication::setFont(font);
    }
}

bool CDizidApplication::IsAvailableDesktop()
{
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
    {
        screens << screen->geometry();
    }
    return ::IsAvailableDesktop(screens);
}

bool CDizidApplication::LoadDataBase()
{
    qDizid::LoadCoreTexts(Dizid::g_struStrResource);
    const ClientConfig* level =
        CSingleton<ClientConfigMgr>::Instance()->GetClientConfig(ClientConfigMgr::LogLevel);
    const int logLevel = CDBStartup::ParseLogLevel(level != nullptr ? level->m_strValue : QString());
    CDBStartup startup;
    const ClientLanguageProperty* language =
        CSingleton<ClientPropertyMgr>::Instance()->GetClientCurLanguageProperty();
    const int languageNumber = language != nullptr && language->m_nKey >= 0 ? language->m_nKey : 0;
    startup.SetCoreInit([languageNumber](int sdkLogLevel)
                        { Dizid::InitModule(sdkLogLevel, languageNumber); });
    startup.SetBusyRunner(
        [](CBaseProcessThread& thread)
        {
            ChaseDialog busy(nullptr, QStringLiteral(":/images/Loading.gif"),
                             tr("Database is being upgraded."), false);
            busy.setWindowFlags((busy.windowFlags() & ~Qt::WindowType_Mask) | Qt::SplashScreen);
            connect(&thread, &CBaseProcessThread::SignalStopThread, &busy,
                    &ChaseDialog::OnImmediatelyStopChase);
            thread.start(QThread::InheritPriority);
            busy.exec();
        });
    QString message;
    const bool loaded = startup.LoadDataBase(logLevel, message);
    if (!message.isEmpty())
    {
        ShowMessage(message);
    }
    if (!loaded)
    {
        return false;
    }
    m_bCoreStarted = true;
    CSingleton<Dizid::CAlarmMgr>::Instance()->RegisterListener(m_alarmAppLog.get());
    CSingleton<Dizid::CErrorImplMgr>::Instance()->AddErrorImpl(this);
    return true;
}

bool CDizidApplication::ShowLogin()
{
    Dizid::CUserMgr& users = *CSingleton<Dizid::CUserMgr>::Instance();
    Dizid::tagSystemParamData settings;
    const Dizid::CUser* last = users.FindLastLogin();
    uint32_t remembered = 0;
    if (CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemParam(settings) && settings.IsAutoLogin &&
        last != nullptr && CAutoLoginStore().Recall(users, remembered) && remembered == last->GetLSH() &&
        users.LoginRemembered(remembered))
    {
        WriteSystemLog(Dizid::tagSystemLog::UserLogin, remembered);
        return true;
    }
    CUserLoginDialog dialog(CUserLoginDialog::LoginAtStart);
    // Probing the graphics driver takes a good part of the live view's making; done while the
    // dialog waits for the user, the first windows after the log-in come sooner.
    QTimer::singleShot(0, &dialog, [] { qDizid::OpenGLWidgetsAvailable(); });
    return dialog.exec() == QDialog::Accepted;
}

CSplashScreen* CDizidApplication::ShowSplash()
{
    const ClientLanguageProperty* language =
        CSingleton<ClientPropertyMgr>::Instance()->GetClientCurLanguageProperty();
    m_pSplashScreen = new CSplashScreen(language != nullptr ? language->m_splashPixmap : QPixmap());
    m_pSplashScreen->show();
    m_pSplashScreen->SetMessageInfo(tr("Initializing parameters,Please wait..."), Qt::AlignCenter, Qt::white);
    LoadAllFrame();
    m_pSplashScreen->hide();
    return m_pSplashScreen;
}

void CDizidApplication::LoadAllFrame()
{
    CViewStoregeManager& registry = *CSingleton<CViewStoregeManager>::Instance();
    const int count = registry.GetInitViewNum();
    for (int index = 0; index < count; ++index)
    {
        if (m_pSplashScreen != nullptr)
        {
            m_pSplashScreen->SetMessageInfo(InitProgressText(index, count), Qt::AlignCenter, Qt::white);
        }
        registry.InitAView(index);
    }
}

void CDizidApplication::ShowCloseSplash()
{
    if (m_pSplashScreen != nullptr)
    {
        m_pSplashScreen->show();
        m_pSplashScreen->SetMessageInfo(tr("Restore State..."), Qt::AlignCenter, Qt::white);
        delete m_pSplashScreen;
        m_pSplashScreen = nullptr;
    }
    UnLoadDataBase();
}

void CDizidApplication::UnInitGuiModel()
{
    CUiSingleton<ClientRestoreMgr>::Instance()->Clear();
    CSingleton<ClientConfigMgr>::Instance()->Clear();
    // The pages use the shared models; the models observe the core and go before it shuts down.
    CSingleton<CViewStoregeManager>::Instance()->Clear();
    DeviceBroadCastModel::ReleaseShared();
    if (m_bCoreStarted)
        CSingleton<CModelManager>::Instance()->Clear();
    CUserSwitchPages::Install(nullptr);
}

void CDizidApplication::UnLoadDataBase()
{
    if (m_bCoreStarted)
    {
        Dizid::UninitModule();
        m_bCoreStarted = false;
    }
}
