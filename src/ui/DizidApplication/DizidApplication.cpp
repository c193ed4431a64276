#include "ui/DizidApplication/DizidApplication.h"

#include <QFile>
#include <QFont>
#include <QScreen>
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
#include "ui/DizidApplication/FatalErrorReport.h"
#include "ui/DizidApplication/ShellSwitchPages.h"
#include "ui/DizidApplication/SingleInstanceGuard.h"
#include "ui/DizidApplication/StartupRules.h"
#include "ui/DizidApplication/TestAgent.h"
#include "ui/Public/DBProcess/DBStartup.h"
#include "ui/shell/title/TitleHooks.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/users/AutoLoginStore.h"
#include "ui/users/UserLoginDialog.h"
#include "ui/users/UserLoginLogic.h"
#include "ui/widgets/base/ClientConfig.h"
#include "ui/widgets/base/ClientConfigMgr.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"

using Dizid::CSingleton;

namespace
{
const char* const s_szTitle = "Dizid";
CShellSwitchPages s_switchPages;

QFont ApplicationFont(const QString& family)
{
    QFont font(family, 12);
    font.setStyleHint(QFont::Helvetica, QFont::PreferAntialias);
    return font;
}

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
    QApplication::setFont(ApplicationFont(QStringLiteral("Arial")));
}

void CDizidApplication::SetStyle() {}

void CDizidApplication::InitGuiModel()
{
    LoadTranslator();
}

void CDizidApplication::LoadTranslator() {}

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
    const ClientConfig* level =
        CSingleton<ClientConfigMgr>::Instance()->GetClientConfig(ClientConfigMgr::LogLevel);
    const int logLevel = CDBStartup::ParseLogLevel(level != nullptr ? level->m_strValue : QString());
    CDBStartup startup;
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
    return dialog.exec() == QDialog::Accepted;
}

CSplashScreen* CDizidApplication::ShowSplash()
{
    LoadAllFrame();
    return m_pSplashScreen;
}

void CDizidApplication::LoadAllFrame() {}

void CDizidApplication::ShowCloseSplash()
{
    UnLoadDataBase();
}

void CDizidApplication::UnInitGuiModel() {}

void CDizidApplication::UnLoadDataBase()
{
    if (m_bCoreStarted)
    {
        Dizid::UninitModule();
        m_bCoreStarted = false;
    }
}
