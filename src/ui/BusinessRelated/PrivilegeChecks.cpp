#include "ui/BusinessRelated/PrivilegeChecks.h"

#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/widgets/base/Helper.h"

#include <QObject>

#include <vector>

using Dizid::CHandle;
using Dizid::CStream;
using Dizid::tagPermissionData;

namespace
{

bool Verify(int code, uint32_t target)
{
    return Dizid::CSingleton<Dizid::CUserMgr>::Instance()->VerifyCurUserPermis(code, target);
}

} // namespace

namespace qDizid
{

QString NoPrivilegeText(tagPermissionData::PermissionTypes code)
{
    switch (code)
    {
    case Dizid::Right::Preview:
        return QObject::tr("No preview privilege.");
    case Dizid::Right::PtzControl:
        return QObject::tr("No PTZ control privilege.");
    case Dizid::Right::Snapshot:
        return QObject::tr("No snapshot privilege.");
    case Dizid::Right::Record:
        return QObject::tr("No record privilege.");
    case Dizid::Right::CameraConfig:
        return QObject::tr("No camera configure privilege.");
    case Dizid::Right::RemotePlayback:
        return QObject::tr("No remote playback privilege.");
    case Dizid::Right::DownloadRemoteFile:
        return QObject::tr("No remote download privilege.");
    case Dizid::Right::RemoteRecord:
        return QObject::tr("No playback video file privilege.");
    case Dizid::Right::VoiceTalk:
        return QObject::tr("No voice talk privilege.");
    case Dizid::Right::TimeSync:
        return QObject::tr("No synchronize time privilege.");
    case Dizid::Right::BackupLocalSnapshot:
        return QObject::tr("No local snapshot file backup privilege.");
    case Dizid::Right::BackupLocalRecord:
        return QObject::tr("No local record file backup privilege.");
    case Dizid::Right::VoiceBroadcast:
        return QObject::tr("No audio broadcast privilege.");
    default:
        return QString();
    }
}

} // namespace qDizid

QString qDizid::NoPrivilegeNotice(tagPermissionData::PermissionTypes code, const CHandle<CStream>& camera)
{
    const QString text = NoPrivilegeText(code);
    return camera.Empty() ? text : ConvertToUnicode(camera->GetName().c_str(), false) + ' ' + text;
}

bool g_VerifyPrivilege(tagPermissionData::PermissionTypes code, const CHandle<CStream>& camera,
                       QWidget* parent, qDizid::ShowNoPrivilegeWay way)
{
    try
    {
        if (camera.Empty())
            return false;
        if (Verify(code, camera->GetLSH()))
            return true;
        if (way == qDizid::NoPrivilegeAtRightBottom)
            qDizid::NoticeWithEvent(qDizid::NoPrivilegeNotice(code, camera), parent);
    }
    catch (const Dizid::CHandleException&)
    {
    }
    return false;
}

bool g_VerifyPrivilege_NoInfo(tagPermissionData::PermissionTypes code, CHandle<CStream>& camera)
{
    try
    {
        return !camera.Empty() && Verify(code, camera->GetLSH());
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

bool g_VerifyPrivilege(tagPermissionData::PermissionTypes code, QWidget* parent)
{
    if (Verify(code, Dizid::CUser::s_uNoneParam))
        return true;
    if (code == Dizid::Right::EmapConfiguration)
        qDizid::NoticeWithEvent(QObject::tr("No Emap config privilege."), parent);
    return false;
}

bool g_VerifyPrivilege_NoInfo(tagPermissionData::PermissionTypes code)
{
    return Verify(code, Dizid::CUser::s_uNoneParam);
}

bool g_VerifyPrivilege_GroupPreview(CHandle<Dizid::CGroup>& group, QWidget* parent)
{
    try
    {
        if (group.Empty())
            return false;
        std::vector<CHandle<CStream>> cameras;
        group->GetAllStreams(cameras);
        for (const CHandle<CStream>& camera : cameras)
        {
            if (!Verify(Dizid::Right::Preview, camera->GetLSH()))
            {
                qDizid::NoticeWithEvent(QObject::tr("Some cameras have no preview privilege."), parent);
                return false;
            }
        }
        return true;
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

bool g_VerifyPrivilege_StreamPreview(CHandle<CStream>& camera, QWidget* parent)
{
    try
    {
        if (camera.Empty())
            return false;
        if (Verify(Dizid::Right::Preview, camera->GetLSH()))
            return true;
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
    qDizid::NoticeWithEvent(QObject::tr("The camera has no preview privilege."), parent);
    return false;
}
