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

const int s_nPreviewCode = 1;
const int s_nEmapConfigCode = 402;

bool Verify(int code, uint32_t target)
{
    return Dizid::CSingleton<Dizid::CUserMgr>::Instance()->VerifyCurUserPermis(code, target);
}

} // namespace

namespace qDizid
{

QString NoPrivilegeText(tagPermissionData::PermissionTypes code)
{
    switch (static_cast<int>(code))
    {
    case 1:
        return QObject::tr("No preview privilege.");
    case 2:
        return QObject::tr("No PTZ control privilege.");
    case 3:
        return QObject::tr("No snapshot privilege.");
    case 4:
        return QObject::tr("No record privilege.");
    case 5:
        return QObject::tr("No camera configure privilege.");
    case 7:
        return QObject::tr("No remote playback privilege.");
    case 8:
        return QObject::tr("No remote download privilege.");
    case 9:
        return QObject::tr("No playback video file privilege.");
    case 10:
        return QObject::tr("No voice talk privilege.");
    case 12:
        return QObject::tr("No synchronize time privilege.");
    case 13:
        return QObject::tr("No local snapshot file backup privilege.");
    case 14:
        return QObject::tr("No local record file backup privilege.");
    case 101:
        return QObject::tr("No audio broadcast privilege.");
    default:
        return QString();
    }
}

} // namespace qDizid

bool g_VerifyPrivilege(tagPermissionData::PermissionTypes code, const CHandle<CStream>& camera,
                       QWidget* parent, qDizid::ShowNoPrivilegeWay way)
{
    try
    {
        if (camera.Empty())
            return false;
        if (Verify(code, camera->GetLSH()))
            return true;
        QString message = qDizid::NoPrivilegeText(code);
        if (!camera.Empty())
            message = qDizid::ConvertToUnicode(camera->GetName().c_str(), false) + ' ' + message;
        if (way == qDizid::NoPrivilegeAtRightBottom)
            qDizid::NoticeWithEvent(message, parent);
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
    if (code == s_nEmapConfigCode)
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
            if (!Verify(s_nPreviewCode, camera->GetLSH()))
            {
                qDizid::NoticeWithEvent(QObject::tr("Some camera don't have preview privilege."), parent);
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
        if (Verify(s_nPreviewCode, camera->GetLSH()))
            return true;
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
    qDizid::NoticeWithEvent(QObject::tr("Camera don't have preview privilege."), parent);
    return false;
}
