#include "ui/cameraconfig/CameraEnv.h"
#include "ui/BusinessRelated/Notices.h"

#include "module/InfoMgr/CapabilitySet/CapabilityApp/CapabilityApp.h"
#include "module/InfoMgr/CapabilitySet/Documents/AudioVideoCompressInfo.h"
#include "module/InfoMgr/CapabilitySet/Documents/BasicCapability.h"
#include "module/InfoMgr/CapabilitySet/Documents/JpegCaptureAbility.h"
#include "module/InfoMgr/ConfigService/RemoteConfigMgr.h"
#include "module/InfoMgr/ConfigService/StreamCfgBusiness.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVR.h"
#include "module/InfoMgr/SMSMgr/SMS/SMSMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfg.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/cameraconfig/AdvancedResolutionCfg.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/base/Helper.h"

#include <ctime>

using Dizid::CChannel;
using Dizid::CDevice;
using Dizid::CGroup;
using Dizid::CHandle;
using Dizid::CStream;

namespace qDizid
{
namespace CameraConfig
{

namespace
{

CHandle<CStream> FindCamera(int camera)
{
    CHandle<CGroup> group;
    CHandle<CStream> stream;
    if (camera < 0 ||
        !Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->FindGroupAndStream(group, stream, uint32_t(camera)))
        return {};
    return stream;
}

tagCameraFacts Facts(int camera, bool login)
{
    tagCameraFacts facts;
    try
    {
        CHandle<CStream> stream = FindCamera(camera);
        if (stream.Empty())
            return facts;
        CHandle<CChannel> channel = stream->GetChannel();
        if (channel.Empty())
            return facts;
        CHandle<CDevice> device = Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->FindDevice(channel);
        if (device.Empty())
            return facts;
        facts.name = qDizid::ConvertToUnicode(stream->GetName().c_str(), false);
        facts.channelNo = int(channel->GetChannelNo());
        facts.channelType = channel->GetChannelType();
        facts.channelEnabled = channel->IsEnabled();
        facts.hostDeviceType = channel->GetHostDeviceData().DVRType;
        facts.deviceKey = int(device->GetLSH());
        facts.deviceName = qDizid::ConvertToUnicode(device->GetName().c_str(), false);
        facts.loginUser = qDizid::ConvertToUnicode(device->GetData().UserName, false);
        if (login && device->GetUserID() < 0)
            device->Login();
        facts.userId = device->GetUserID();
        facts.found = true;
    }
    catch (const Dizid::CHandleException&)
    {
        facts = tagCameraFacts();
    }
    return facts;
}

bool Permitted(int right, int camera, QWidget* parent, bool notify)
{
    const CHandle<CStream> stream = FindCamera(camera);
    if (stream.Empty())
        return false;
    const auto code = Dizid::tagPermissionData::PermissionTypes(right);
    if (notify)
        return g_VerifyPrivilege(code, stream, parent, qDizid::NoPrivilegeAtRightBottom);
    CHandle<CStream> quiet = stream;
    return g_VerifyPrivilege_NoInfo(code, quiet);
}

void OperationLog(int camera, int code, const QString& text)
{
    try
    {
        const CHandle<CStream> stream = FindCamera(camera);
        if (stream.Empty())
            return;
        const CHandle<CChannel> channel = stream->GetChannel();
        if (channel.Empty() || !channel->IsEnabled())
            return;
        const Dizid::tagStreamData data = stream->GetData();
        Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
            Dizid::INVALID_LSH, data.GroupLSH, data.LSH, time(nullptr),
            Dizid::tagOperationLog::LogTypes(code), qDizid::ConvertFromUnicodeQString(text, false),
            qDizid::CurrentUserLSH(), false, Dizid::INVALID_LSH, false, Dizid::INVALID_LSH);
    }
    catch (const Dizid::CHandleException&)
    {
    }
}

std::vector<int> GroupCameras(int camera)
{
    std::vector<int> others;
    try
    {
        CHandle<CGroup> group;
        CHandle<CStream> stream;
        if (camera < 0 || !Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->FindGroupAndStream(
                              group, stream, uint32_t(camera)))
            return others;
        for (uint32_t key : group->GetAllStreamLSHs())
        {
            if (int(key) != camera)
                others.push_back(int(key));
        }
    }
    catch (const Dizid::CHandleException&)
    {
        others.clear();
    }
    return others;
}

bool ReadStoredConnection(int camera, tagConnection& connection)
{
    try
    {
        const CHandle<CStream> stream = FindCamera(camera);
        if (stream.Empty())
            return false;
        const Dizid::tagStreamData data = stream->GetData();
        connection = ReadConnection(int(data.Protocol), int(data.StreamType),
                                    data.SMSLSH == Dizid::INVALID_LSH ? -1 : int(data.SMSLSH));
        return true;
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

bool WriteStoredConnection(int camera, const tagConnection& connection)
{
    try
    {
        CHandle<CStream> stream = FindCamera(camera);
        if (stream.Empty())
            return false;
        stream->SetProtocolType(Dizid::tagStreamData::ProtocolType(connection.protocol));
        stream->SetStreamType(Dizid::tagStreamData::StreamTypes(connection.streamType));
        CHandle<Dizid::CSMS> server;
        if (connection.useServer != 0 && connection.serverId >= 0)
            server = Dizid::CSingleton<Dizid::CSMSMgr>::Instance()->FindSMS(uint32_t(connection.serverId));
        stream->SetSMS(server);
        return true;
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

bool ReadPtzProtocols(int userId, int channel, bool perChannel, DEZ_PTZCFG& list)
{
    const Dizid::CStreamCfgBusiness service;
    const int result =
        perChannel ? service.GetPTZProtocolEx(userId, channel, &list) : service.GetPTZProtocol(userId, &list);
    return result == 0;
}

QString NvrName(int camera)
{
    try
    {
        const CHandle<CStream> stream = FindCamera(camera);
        const CHandle<CChannel> channel = stream.Empty() ? CHandle<CChannel>() : stream->GetChannel();
        if (channel.Empty())
            return QString();
        const CHandle<Dizid::CNVR> nvr = channel->GetNVR();
        return nvr.Empty() ? QString() : qDizid::ConvertToUnicode(nvr->GetData().Name, false);
    }
    catch (const Dizid::CHandleException&)
    {
        return QString();
    }
}

bool ReadCompressionAbility(int userId, int channel, tagDEZ_COMPRESSIONCFG_ABILITY& ability)
{
    return Dizid::CStreamCfgBusiness().GetCompressionAbility(userId, channel, &ability) == 0;
}

// The audio channel and the video channel are the camera's; talk is asked of channel 1.
bool ReadCompressCapability(int userId, int channel, Dizid::AudioVideoCompressInfo& capability)
{
    unsigned int error = 0;
    capability = Dizid::AudioVideoCompressInfo();
    return Dizid::CCapabilityApp::GetAudioVideoCompressInfo(capability, {channel}, {1}, {channel}, error,
                                                            userId);
}

bool RemotePanel(int userId, int deviceKey, QWidget* parent)
{
    try
    {
        const CHandle<CDevice> device =
            Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->FindDevice(uint32_t(deviceKey));
        if (device.Empty())
            return false;
        CRemoteConfigMgr& panel = *Dizid::CSingleton<CRemoteConfigMgr>::Instance();
        if (const auto* settings = Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg())
            panel.SetDefaultPath(settings->GetData().DeviceConfigFile);
        return panel.ShowEncodeDeviceRemoteConfig(userId, device->GetData().UserName, parent);
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

void DeviceLog(int deviceKey, int code, const QString& text)
{
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
        uint32_t(deviceKey), Dizid::INVALID_LSH, Dizid::INVALID_LSH, time(nullptr),
        Dizid::tagOperationLog::LogTypes(code), qDizid::ConvertFromUnicodeQString(text, false),
        qDizid::CurrentUserLSH(), false, Dizid::INVALID_LSH, false, Dizid::INVALID_LSH);
}

void Notice(const QString& text, QWidget* parent, bool withEvent)
{
    qDizid::NoticeConfigResult(text, withEvent, parent);
}

} // namespace

tagCameraEnv tagCameraEnv::InfoModel()
{
    tagCameraEnv env;
    env.facts = Facts;
    env.login = [](int camera)
    {
        const tagCameraFacts facts = Facts(camera, false);
        return facts.found ? CDeviceLogin::OfEncoderKey(uint32_t(facts.deviceKey)) : CDeviceLogin::Fixed(-1);
    };
    env.permitted = Permitted;
    env.refusalNotice = [](int right, int camera)
    {
        try
        {
            return qDizid::NoPrivilegeNotice(Dizid::tagPermissionData::PermissionTypes(right),
                                             FindCamera(camera));
        }
        catch (const Dizid::CHandleException&)
        {
            return QString();
        }
    };
    env.permittedOnDevice = [](int right, int deviceKey) {
        return Dizid::CSingleton<Dizid::CUserMgr>::Instance()->VerifyCurUserPermis(right,
                                                                                   uint32_t(deviceKey));
    };
    env.groupCameras = GroupCameras;
    env.operationLog = OperationLog;
    env.readConnection = ReadStoredConnection;
    env.writeConnection = WriteStoredConnection;
    env.ptzProtocols = ReadPtzProtocols;
    env.remotePanel = RemotePanel;
    env.compressionAbility = ReadCompressionAbility;
    env.compressCapability = ReadCompressCapability;
    env.streamAbility = AdvancedResolutionCfg::DeviceAbilityQuery();
    env.clientRight = [](int right) {
        return Dizid::CSingleton<Dizid::CUserMgr>::Instance()->VerifyCurUserPermis(right, Dizid::INVALID_LSH);
    };
    env.holidaysEnabled = [](int userId)
    { return Dizid::CStreamCfgBusiness().ParaseAllHolidayEnable(userId); };
    env.nvrName = NvrName;
    env.snapshotCapability = [](int userId, int channel, Dizid::JpegCaptureAbility& capability)
    {
        unsigned int error = 0;
        return Dizid::CCapabilityApp::GetJpegCaptureAbility(capability, error, userId, channel,
                                                            std::string());
    };
    env.redundantRecord = [](int userId)
    {
        Dizid::BasicCapability basic;
        unsigned int error = 0;
        if (!Dizid::CCapabilityApp::GetBasicCapability(basic, error, userId) ||
            !basic.SoftwareCapability.supported)
            return true;
        return basic.SoftwareCapability.RedundancyRecord;
    };
    env.uploadFtp = [](int userId) -> std::optional<bool>
    {
        Dizid::BasicCapability basic;
        unsigned int error = 0;
        if (!Dizid::CCapabilityApp::GetBasicCapability(basic, error, userId) ||
            !basic.SoftwareCapability.supported)
            return std::nullopt;
        return basic.SoftwareCapability.UploadFTP;
    };
    env.deviceLog = DeviceLog;
    env.notice = Notice;
    env.withdraw = [](const QString& text)
    {
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
            notices->WithdrawInformation(text);
    };
    return env;
}

} // namespace CameraConfig
} // namespace qDizid
