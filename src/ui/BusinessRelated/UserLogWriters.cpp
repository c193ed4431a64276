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
const int s_nPtzCode = 300;
const uint32_t s_nNone = 0xFFFFFFFFu;

void Queue(tagOperationLog::LogTypes code, uint32_t groupLSH, uint32_t cameraLSH, const QString& content)
{
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
        s_nNone, groupLSH, cameraLSH, time(nullptr), code, qDizid::ConvertFromUnicodeQString(content, false),
        qDizid::CurrentUserLSH(), false, s_nNone, false, s_nNone);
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
    return WriteCameraRow(tagOperationLog::LogTypes(s_nPtzCode), camera, content);
}

} // namespace

namespace qDizid
{

QString UserLogContent(tagOperationLog::LogTypes code)
{
    switch (static_cast<int>(code))
    {
    case 200:
        return QObject::tr("Start Preview");
    case 201:
        return QObject::tr("Stop Preview");
    case 204:
        return QObject::tr("Preview Snapshot");
    case 205:
        return QObject::tr("Start Preview Record");
    case 206:
        return QObject::tr("Stop Preview Record");
    case 300:
        return QObject::tr("PTZ Control");
    case 400:
        return QObject::tr("Start Voice Talk");
    case 401:
        return QObject::tr("Stop Voice Talk");
    case 500:
        return QObject::tr("Synchronize Time");
    case 800:
        return QObject::tr("Start Remote Playback");
    case 801:
        return QObject::tr("Stop Remote Playback");
    case 802:
        return QObject::tr("Start Playback");
    case 803:
        return QObject::tr("Stop Playback");
    case 804:
        return QObject::tr("Start Playback Download");
    case 805:
        return QObject::tr("Stop Playback Download");
    case 806:
        return QObject::tr("Playback Snapshot");
    default:
        return QString();
    }
}

QString EmapLogContent(tagOperationLog::LogTypes code)
{
    switch (static_cast<int>(code))
    {
    case 1500:
        return QObject::tr("Add Map");
    case 1501:
        return QObject::tr("Modify Map");
    case 1502:
        return QObject::tr("Remove Map");
    case 1503:
        return QObject::tr("Add hotspot");
    case 1504:
        return QObject::tr("Modify hotspot");
    case 1505:
        return QObject::tr("Remove hotspot");
    case 1506:
        return QObject::tr("Add HotZone");
    case 1507:
        return QObject::tr("Modify HotZone");
    case 1508:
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
        Queue(code, group->GetLSH(), s_nNone, qDizid::EmapLogContent(code));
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
