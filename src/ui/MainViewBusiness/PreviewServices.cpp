#include "PreviewServices.h"

#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVR.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Playback/PlaybackLocal.h"
#include "module/PreviewEx/PreviewStream.h"
#include "module/Public/ClientCodes.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/BusinessRelated/DiskSpace.h"
#include "ui/BusinessRelated/PlaybackStarters.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/base/RegularFile.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <ctime>

using Dizid::CChannel;
using Dizid::CDevice;
using Dizid::CHandle;
using Dizid::CStream;

namespace
{
QString Text(const char* source)
{
    return QCoreApplication::translate("PreviewServices", source);
}

QString NameOf(const std::string& name)
{
    return qDizid::ConvertToUnicode(name.c_str(), false);
}

// A device request on a worker while the busy box shows; the UI thread keeps painting.
bool DeviceCall(QWidget* parent, const std::function<bool()>& call)
{
    return CBusyCall::Call<bool>(parent, Text("Please wait..."), call).value_or(false);
}

CHandle<CDevice> DeviceOf(const CHandle<CStream>& camera)
{
    if (camera.Empty())
        return {};
    const CHandle<CChannel> channel = camera->GetChannel();
    if (channel.Empty())
        return {};
    return Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->FindDevice(channel);
}

QString LoginFailureText(const CHandle<CDevice>& device)
{
    const uint64_t code = device->GetLastErrorCode();
    return CBusinessInterfaceMgr::GetLastErrorInfo(static_cast<unsigned int>(code >> 32),
                                                   static_cast<unsigned int>(code & 0xFFFFFFFFu),
                                                   NameOf(device->GetName()), Text("login failed."));
}

// Logged in: an older log-in failure of the device is old news.
void WithdrawLoginFailure(const CHandle<CDevice>& device)
{
    if (auto* notices = CBusinessInterfaceMgr::Instance())
        notices->WithdrawLoginFailure(device->GetLSH());
}

// Logs the device in on a worker when it is not logged in; true when it is at the end.
bool EnsureLoggedIn(const CHandle<CDevice>& device, QWidget* parent)
{
    CHandle<CDevice> worker = device;
    if (!device->IsOnline() && !DeviceCall(parent, [worker]() mutable { return worker->Login(); }))
        return false;
    WithdrawLoginFailure(device);
    return true;
}

void ReportDevice(const CHandle<CDevice>& device, const char* message, QWidget* parent)
{
    CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo(device, NameOf(device->GetName()), Text(message),
                                                         parent);
}

void QueueLog(uint32_t device, uint32_t group, uint32_t camera, time_t time,
              Dizid::tagOperationLog::LogTypes type, const QString& text, bool isSnapshot, uint32_t snapshot)
{
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
        device, group, camera, time, type, qDizid::ConvertFromUnicodeQString(text, false),
        qDizid::CurrentUserLSH(), isSnapshot, snapshot, false, Dizid::INVALID_LSH);
}
} // namespace

bool Mainview_LoginDevice(CHandle<CStream> camera, QWidget* parent)
{
    try
    {
        const CHandle<CDevice> device = DeviceOf(camera);
        if (device.Empty())
            return false;
        if (EnsureLoggedIn(device, parent))
            return true;
        CBusinessInterfaceMgr::Instance()->ShowLoginFailure(device->GetLSH(), LoginFailureText(device),
                                                            parent);
        return false;
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

bool Mainview_StartPreview(Dizid::CPreviewStream* preview, CHandle<CStream>& camera, void* window,
                           QWidget* parent)
{
    CHandle<CStream> shown = camera;
    return DeviceCall(parent, [preview, shown, window, parent]() mutable
                      { return g_StartPreview(preview, shown, window, parent); });
}

bool Mainview_StartPreviewHere(Dizid::CPreviewStream* preview, CHandle<CStream> camera, void* window,
                               QString& failure)
{
    failure.clear();
    try
    {
        const CHandle<CDevice> device = DeviceOf(camera);
        if (device.Empty())
            return false;
        CHandle<CDevice> loggingIn = device;
        if (!device->IsOnline() && !loggingIn->Login())
        {
            failure = LoginFailureText(device);
            return false;
        }
        WithdrawLoginFailure(device);
        return g_StartPreviewQuietly(preview, camera, window, failure);
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

bool g_LoginNVR(CHandle<CStream> camera)
{
    try
    {
        if (camera.Empty() || camera->GetChannel().Empty())
            return false;
        CHandle<Dizid::CNVR> nvr = camera->GetChannel()->GetNVR();
        if (nvr.Empty())
            return false;
        if (nvr->GetUserID() < 0)
            DeviceCall(nullptr, [nvr]() mutable { return nvr->Login(); });
        return nvr->GetUserID() >= 0;
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

bool MainView_Snapshot(Dizid::CPreviewStream* preview, QString& path, QWidget* parent)
{
    if (!parent || !preview)
        return false;
    try
    {
        const CHandle<CStream> camera = preview->GetStream();
        if (camera.Empty() || Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->FindGroup(camera).Empty())
            return false;
        if (!g_VerifyPrivilege(Dizid::Right::Snapshot, camera, parent, qDizid::NoPrivilegeAtRightBottom))
            return false;
        const int space = CheckSnapshotSpace(QString());
        if (space != qDizid::SpaceEnough)
        {
            CBusinessInterfaceMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(
                Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(space), parent);
            return false;
        }
        // A camera that gives its own picture is asked for it: a wait on the device, off the UI thread.
        if (!DeviceCall(parent, [preview] { return preview->Snapshot(); }))
        {
            CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance();
            if (preview->m_strRefusedSnapshot.empty())
            {
                notices->ShowLastErrorInfo(preview, NameOf(camera->GetName()), Text("Snapshot failed."),
                                           parent);
                return false;
            }
            // Something other than a regular file stood at the picture's name: said as such, as
            // the other writers of the user's files say it, not as a number.
            notices->ShowInfoAtRightBottomANDAddEvent(
                NameOf(camera->GetName()) + QLatin1Char(' ') + Text("Snapshot failed.") + QLatin1Char(' ') +
                    qDizid::NotRegularFileRefusal(NameOf(preview->m_strRefusedSnapshot)),
                parent);
            return false;
        }
        const Dizid::tagSnapshotFileData row = preview->m_lastSnapshot;
        path = qDizid::ConvertToUnicode(row.FilePath, false);
        int group = -1, stream = -1, channel = -1;
        GetLSHByStream(group, stream, channel, camera);
        QueueLog(Dizid::INVALID_LSH, static_cast<uint32_t>(group), row.StreamLSH, row.CreateTime,
                 Dizid::OpLog::PreviewSnapshot, Text("Preview Snapshot"), true, row.LSH);
        return true;
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

bool CheckDeviceTime(CHandle<CStream>& camera, QWidget* parent)
{
    try
    {
        if (camera.Empty())
            return false;
        if (!g_VerifyPrivilege(Dizid::Right::TimeSync, camera, parent, qDizid::NoPrivilegeAtRightBottom))
            return false;
        const CHandle<CDevice> device = DeviceOf(camera);
        if (device.Empty())
            return false;
        CHandle<CDevice> worker = device;
        const bool set =
            DeviceCall(parent, [worker]() mutable { return worker->Login() && worker->CheckTime(); });
        if (!set)
        {
            ReportDevice(device, "Synchronize time failed.", parent);
            return false;
        }
        QueueLog(device->GetLSH(), Dizid::INVALID_LSH, Dizid::INVALID_LSH, std::time(nullptr),
                 Dizid::OpLog::SynchronizeTime, Text("Synchronize Time"), false, Dizid::INVALID_LSH);
        return true;
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

bool MainView_RecordEnd_Snapshot(const std::string& recordPath, const std::string& picturePath)
{
    Dizid::CPlaybackLocal player;
    player.StartPlay(recordPath, nullptr);
    const bool taken = player.Snapshot(picturePath);
    player.StopPlay();
    if (!taken)
        DIZID_LOG_ERR("[qa][CPlayStream::StopClips]Snapshot of the recording's end failed: %s",
                      picturePath.c_str());
    return taken;
}

bool NetSDKdateToQDatetime(const DEZ_TIME* time, QDateTime* out)
{
    *out = QDateTime(
        QDate(static_cast<int>(time->year), static_cast<int>(time->month), static_cast<int>(time->day)),
        QTime(static_cast<int>(time->hour), static_cast<int>(time->minute), static_cast<int>(time->second),
              0));
    return true;
}
