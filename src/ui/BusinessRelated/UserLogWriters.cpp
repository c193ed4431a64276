#include "ui/BusinessRelated/UserLogWriters.h"

#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/widgets/base/Helper.h"

#include <QObject>

#include <ctime>

using Dizid::CHandle;
using Dizid::CStream;
using Dizid::tagOperationLog;

namespace
{

const unsigned int s_nAutoTurnCommand = 29;

void Queue(tagOperationLog::LogTypes code, uint32_t groupLSH, uint32_t cameraLSH, const QString& content)
{
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
        Dizid::INVALID_LSH, groupLSH, cameraLSH, time(nullptr), code,
        qDizid::ConvertFromUnicodeQString(content, false), qDizid::CurrentUserLSH(), false,
        Dizid::INVALID_LSH, false, Dizid::INVALID_LSH);
}

bool WriteCameraRow(tagOperationLog::LogTypes code, const CHandle<CStream>& camera, const QString& content)
{
    if (camera.Empty())
        return false;
    try
    {
        const Dizid::tagStreamData data = camera->GetData();
        Queue(code, data.GroupLSH, data.LSH, content);
    }
    catch (const Dizid::CHandleException&)
    {
    }
    return true;
}

bool WritePtzRow(const CHandle<CStream>& camera, const QString& content)
{
    return WriteCameraRow(Dizid::OpLog::PtzControl, camera, content);
}

} // namespace

namespace qDizid
{

QString UserLogContent(tagOperationLog::LogTypes code)
{
    switch (code)
    {
    case Dizid::OpLog::StartPreview:
        return QObject::tr("Start Preview");
    case Dizid::OpLog::StopPreview:
        return QObject::tr("Stop Preview");
    case Dizid::OpLog::PreviewSnapshot:
        return QObject::tr("Preview Snapshot");
    case Dizid::OpLog::StartPreviewRecord:
        return QObject::tr("Start Preview Record");
    case Dizid::OpLog::StopPreviewRecord:
        return QObject::tr("Stop Preview Record");
    case Dizid::OpLog::PtzControl:
        return QObject::tr("PTZ Control");
    case Dizid::OpLog::StartVoiceTalk:
        return QObject::tr("Start Voice Talk");
    case Dizid::OpLog::StopVoiceTalk:
        return QObject::tr("Stop Voice Talk");
    case Dizid::OpLog::SynchronizeTime:
        return QObject::tr("Synchronize Time");
    case Dizid::OpLog::StartRemotePlayback:
        return QObject::tr("Start Remote Playback");
    case Dizid::OpLog::StopRemotePlayback:
        return QObject::tr("Stop Remote Playback");
    case Dizid::OpLog::StartPlaybackRecord:
        return QObject::tr("Start Playback");
    case Dizid::OpLog::StopPlaybackRecord:
        return QObject::tr("Stop Playback");
    case Dizid::OpLog::StartPlaybackDownload:
        return QObject::tr("Start Playback Download");
    case Dizid::OpLog::StopPlaybackDownload:
        return QObject::tr("Stop Playback Download");
    case Dizid::OpLog::PlaybackSnapshot:
        return QObject::tr("Playback Snapshot");
    default:
        return QString();
    }
}

QString EmapLogContent(tagOperationLog::LogTypes code)
{
    switch (code)
    {
    case Dizid::OpLog::AddMap:
        return QObject::tr("Add Map");
    case Dizid::OpLog::ModifyMap:
        return QObject::tr("Modify Map");
    case Dizid::OpLog::RemoveMap:
        return QObject::tr("Remove Map");
    case Dizid::OpLog::AddHotspot:
        return QObject::tr("Add hotspot");
    case Dizid::OpLog::ModifyHotspot:
        return QObject::tr("Modify hotspot");
    case Dizid::OpLog::RemoveHotspot:
        return QObject::tr("Remove hotspot");
    case Dizid::OpLog::AddHotZone:
        return QObject::tr("Add HotZone");
    case Dizid::OpLog::ModifyHotZone:
        return QObject::tr("Modify HotZone");
    case Dizid::OpLog::RemoveHotZone:
        return QObject::tr("Remove HotZone");
    default:
        return QString();
    }
}

} // namespace qDizid

bool g_WriteUserLog(tagOperationLog::LogTypes code, CHandle<CStream>& camera)
{
    return WriteCameraRow(code, camera, qDizid::UserLogContent(code));
}

bool g_WriteUserLog_Emap(tagOperationLog::LogTypes code, CHandle<Dizid::CGroup>& group)
{
    if (group.Empty())
        return false;
    try
    {
        Queue(code, group->GetLSH(), Dizid::INVALID_LSH, qDizid::EmapLogContent(code));
    }
    catch (const Dizid::CHandleException&)
    {
    }
    return true;
}

bool g_WriteUserLog_Emap(tagOperationLog::LogTypes code, CHandle<CStream>& camera)
{
    return WriteCameraRow(code, camera, qDizid::EmapLogContent(code));
}

bool g_WriteUserLog_PTZControl(const CHandle<CStream>& camera, unsigned int command, bool start)
{
    QString content;
    if (command == s_nAutoTurnCommand)
        content = start ? QObject::tr("Start auto turn") : QObject::tr("Stop auto turn");
    else if (start)
        content = QObject::tr("PTZ Control");
    if (content.isEmpty())
        return false;
    return WritePtzRow(camera, content);
}

bool g_WriteUserLog_PTZPreset(const CHandle<CStream>& camera, unsigned int)
{
    return WritePtzRow(camera, QObject::tr("PTZ Preset Operation"));
}

bool g_WriteUserLog_PTZTrack(const CHandle<CStream>& camera, unsigned int)
{
    return WritePtzRow(camera, QObject::tr("PTZ Track Operation"));
}

bool g_WriteUserLog_PTZCruise(const CHandle<CStream>& camera, unsigned int)
{
    return WritePtzRow(camera, QObject::tr("PTZ Cruise Operation"));
}
