#include "ui/BusinessRelated/PlaybackStarters.h"

#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Playback/PlaybackRemote.h"
#include "module/PreviewEx/PreviewStream.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/BusinessRelated/DiskSpace.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/BusinessRelated/UserLogWriters.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"

#include <QObject>

#include <functional>

using Dizid::CHandle;
using Dizid::CStream;
using Dizid::tagPermissionData;

namespace
{

const uint32_t s_nNoRecordingAtTime = 16;

QString CameraName(const CHandle<CStream>& camera)
{
    return qDizid::ConvertToUnicode(camera->GetName().c_str(), false);
}

uint32_t CameraKey(const CHandle<CStream>& camera)
{
    try
    {
        return camera->GetLSH();
    }
    catch (const Dizid::CHandleException&)
    {
        return 0;
    }
}

// An engine call that waits on a device (link, stream header), made on a worker while the busy
// dialog shows, so the window keeps painting.
bool OnWorker(QWidget* parent, const std::function<bool()>& call)
{
    return CBusyCall::Call<bool>(parent, QObject::tr("Please wait..."), call).value_or(false);
}

// The playback's camera when it may be played back by the user; empty otherwise.
CHandle<CStream> PermittedCamera(Dizid::CPlaybackRemote* playback,
                                 tagPermissionData::PermissionTypes permission, QWidget* parent)
{
    if (!playback)
        return CHandle<CStream>();
    CHandle<CStream> camera = playback->GetStream();
    if (camera.Empty() || !g_VerifyPrivilege(permission, camera, parent, qDizid::NoPrivilegeAtRightBottom))
        return CHandle<CStream>();
    return camera;
}

void ShowEngineError(uint64_t code, const QString& text1, const QString& text2, QWidget* parent)
{
    qDizid::NoticeError(static_cast<unsigned int>(code >> 32), static_cast<unsigned int>(code & 0xFFFFFFFFu),
                        text1, text2, parent);
}

void LogSnapshot(const CHandle<CStream>& camera, const Dizid::tagSnapshotFileData& picture)
{
    uint32_t groupLSH = Dizid::INVALID_LSH;
    try
    {
        groupLSH = camera->GetData().GroupLSH;
    }
    catch (const Dizid::CHandleException&)
    {
    }
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
        Dizid::INVALID_LSH, groupLSH, picture.StreamLSH, picture.CreateTime, Dizid::OpLog::PlaybackSnapshot,
        qDizid::ConvertFromUnicodeQString(QObject::tr("Remote Playback Snapshot"), false),
        qDizid::CurrentUserLSH(), true, picture.LSH, false, Dizid::INVALID_LSH);
}

} // namespace

bool g_StartPreviewQuietly(Dizid::CPreviewStream* preview, CHandle<CStream>& camera, void* window,
                           QString& failure)
{
    failure.clear();
    if (!preview || camera.Empty())
        return false;
    preview->SetParem(camera);
    if (preview->StartPreview(window))
    {
        g_WriteUserLog(Dizid::OpLog::StartPreview, camera);
        return true;
    }
    try
    {
        const uint64_t code = preview->GetLastErrorCode();
        failure = CBusinessInterfaceMgr::GetLastErrorInfo(
            static_cast<unsigned int>(code >> 32), static_cast<unsigned int>(code & 0xFFFFFFFFu),
            CameraName(camera), QObject::tr("starts preview failed."));
    }
    catch (const Dizid::CHandleException&)
    {
    }
    return false;
}

bool g_StartPreview(Dizid::CPreviewStream* preview, CHandle<CStream>& camera, void* window, QWidget* parent)
{
    QString failure;
    if (g_StartPreviewQuietly(preview, camera, window, failure))
        return true;
    if (!failure.isEmpty())
        qDizid::NoticeWithEvent(failure, parent);
    return false;
}

bool g_StartRemotePlayback(Dizid::CPlaybackRemote* playback, void* window, long startTime, QWidget* parent)
{
    CHandle<CStream> camera = PermittedCamera(playback, Dizid::Right::RemotePlayback, parent);
    if (camera.Empty())
        return false;
    const unsigned key = CameraKey(camera);
    DIZID_LOG_INF("[qc][g_StartRemotePlayback]Start Remote Playback [In] %d", key);
    if (OnWorker(parent,
                 [playback, window, startTime] { return playback->StartPlayback(window, startTime); }))
    {
        DIZID_LOG_INF("[qc][g_StartRemotePlayback]Start Remote Playback [Out] Success %d", key);
        return true;
    }
    ShowEngineError(playback->GetLastErrorCode(), QString(), QObject::tr("Start remote playback failed!"),
                    parent);
    DIZID_LOG_INF("[qc][g_StartRemotePlayback]Start Remote Playback [Out] Fail %d", key);
    return false;
}

bool g_RemotePlaybackByTime(Dizid::CPlaybackRemote* playback, long time, QWidget* parent)
{
    CHandle<CStream> camera = PermittedCamera(playback, Dizid::Right::RemotePlayback, parent);
    if (camera.Empty())
        return false;
    const unsigned key = CameraKey(camera);
    DIZID_LOG_INF("[qc][g_RemotePlaybackByTime]Remote Playback by time[In] %d", key);
    if (OnWorker(parent, [playback, time] { return playback->SetPlaybackTime(time); }))
    {
        DIZID_LOG_INF("[qc][g_RemotePlaybackByTime]Remote Playback by time[Out] Success %d", key);
        return true;
    }
    const uint64_t code = playback->GetLastErrorCode();
    if ((code & 0xFFFFFFFFu) == s_nNoRecordingAtTime)
        return false;
    ShowEngineError(code, QString(), QObject::tr("Start remote playback failed!"), parent);
    DIZID_LOG_INF("[qc][g_RemotePlaybackByTime]Remote Playback by time[Out] Fail %d", key);
    return false;
}

bool g_StopRemotePlayback(Dizid::CPlaybackRemote* playback)
{
    if (!playback)
        return false;
    playback->StopPlayback();
    return true;
}

bool g_RemotePlayback_Snapshot(Dizid::CPlaybackRemote* playback, QString& filePath, QWidget* parent)
{
    if (!playback)
        return false;
    const int space = CheckSnapshotSpace(QString());
    if (space != qDizid::SpaceEnough)
    {
        qDizid::NoticeWithEvent(Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(space), parent);
        return false;
    }
    CHandle<CStream> camera = PermittedCamera(playback, Dizid::Right::Snapshot, parent);
    if (camera.Empty())
        return false;
    if (playback->Snapshot())
    {
        const Dizid::tagSnapshotFileData picture = playback->GetSnapshotFile();
        LogSnapshot(camera, picture);
        filePath = qDizid::ConvertToUnicode(picture.FilePath, false);
        return true;
    }
    try
    {
        ShowEngineError(playback->GetLastErrorCode(), CameraName(camera), QObject::tr("Snapshot failed."),
                        parent);
    }
    catch (const Dizid::CHandleException&)
    {
    }
    return false;
}

void g_EventInfoException(CHandle<CStream>& camera, UI_Exception_Type kind, QWidget* parent)
{
    try
    {
        if (camera.Empty())
            return;
        QString text;
        if (kind == UI_Exception_Download)
            text = QObject::tr("Exception occurs while camera %1 download, stop download!");
        else if (kind == UI_Exception_Playback)
            text = QObject::tr("Exception occurs while camera %1 playback, stop playback!");
        if (!text.isEmpty())
            qDizid::NoticeWithEvent(text.arg(CameraName(camera)), parent);
    }
    catch (const Dizid::CHandleException&)
    {
    }
}
