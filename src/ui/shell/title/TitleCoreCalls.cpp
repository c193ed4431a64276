#include "ui/shell/title/TitleCoreCalls.h"

#include "module/Audio/Intercom/BroadcastCtrl.h"
#include "module/Audio/Intercom/StreamVoiceIntercom.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "ui/shell/title/TitleHooks.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/widgets/base/ClientConfigMgr.h"
#include "ui/widgets/base/Helper.h"

#include <ctime>

namespace qDizid
{
namespace TitleCore
{

bool VerifyPermission(int permission)
{
    if (CTitleHooks::VerifyPermission)
        return CTitleHooks::VerifyPermission(permission);
    return Dizid::CSingleton<Dizid::CUserMgr>::Instance()->VerifyCurUserPermis(permission,
                                                                               Dizid::CUser::s_uNoneParam);
}

bool IsSuperUser()
{
    if (CTitleHooks::IsSuperUser)
        return CTitleHooks::IsSuperUser();
    Dizid::tagUserData user;
    return Dizid::CSingleton<Dizid::CUserMgr>::Instance()->GetCurrentUserData(user) &&
           user.Type == Dizid::tagUserData::SuperUser;
}

void AddOperationLog(int logType, const QString& content)
{
    if (CTitleHooks::AddOperationLog)
        return CTitleHooks::AddOperationLog(logType, content);
    Dizid::tagUserData user;
    const uint32_t userLsh = Dizid::CSingleton<Dizid::CUserMgr>::Instance()->GetCurrentUserData(user)
                                 ? user.LSH
                                 : Dizid::INVALID_LSH;
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
        Dizid::INVALID_LSH, Dizid::INVALID_LSH, Dizid::INVALID_LSH, std::time(nullptr),
        Dizid::tagOperationLog::LogTypes(logType), qDizid::ConvertFromUnicodeQString(content, false), userLsh,
        false, Dizid::INVALID_LSH, false, Dizid::INVALID_LSH);
}

QString SnapshotFolder()
{
    Dizid::tagSystemParamData param;
    if (!Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemParam(param))
        return QString();
    return qDizid::ConvertToUnicode(param.CaptureFile, true);
}

bool IsPageAvailable(int viewType)
{
    if (CTitleHooks::IsPageAvailable)
        return CTitleHooks::IsPageAvailable(viewType);
    return Dizid::CSingleton<CViewStoregeManager>::Instance()->IsViewAvailable(viewType);
}

void ShowView(int viewType)
{
    if (CTitleHooks::ShowView)
        return CTitleHooks::ShowView(viewType);
    Dizid::CSingleton<CViewStoregeManager>::Instance()->ShowView(viewType);
}

QWidget* MainWindow()
{
    if (CTitleHooks::MainWindow)
        return CTitleHooks::MainWindow();
    return Dizid::CSingleton<CViewStoregeManager>::Instance()->GetMainWindow();
}

int VersionType()
{
    if (CTitleHooks::VersionType)
        return CTitleHooks::VersionType();
    return Dizid::CSingleton<ClientConfigMgr>::Instance()->GetIntValue(ClientConfigMgr::VersionType);
}

bool IsTalkOrBroadcastRunning()
{
    if (CTitleHooks::IsTalkOrBroadcastRunning)
        return CTitleHooks::IsTalkOrBroadcastRunning();
    auto* intercom = Dizid::CSingleton<Dizid::CStreamVoiceIntercom>::Instance();
    return intercom->IsVoice(intercom->GetStream()) ||
           Dizid::CSingleton<Dizid::CBroadcastCtrl>::Instance()->IsStarted();
}

} // namespace TitleCore
} // namespace qDizid
