#include "ui/BusinessRelated/CameraLookups.h"

#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/PreviewEx/PreviewStream.h"
#include "module/PreviewEx/WorkStateMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/widgets/base/Helper.h"

#include <atomic>

using Dizid::CChannel;
using Dizid::CDevice;
using Dizid::CGroup;
using Dizid::CHandle;
using Dizid::CStream;

namespace
{

const int32_t s_nZeroChannelType = 2;

Dizid::CGroupMgr& Groups()
{
    return *Dizid::CSingleton<Dizid::CGroupMgr>::Instance();
}

Dizid::CWorkStateMgr& WorkStates()
{
    return *Dizid::CSingleton<Dizid::CWorkStateMgr>::Instance();
}

QString Text(const std::string& bytes)
{
    return qDizid::ConvertToUnicode(bytes.c_str(), false);
}

// Runs a question on handles that may be emptied meanwhile; the fallback answers for them.
template <typename T, typename F>
T Guarded(T fallback, F question)
{
    try
    {
        return question();
    }
    catch (const Dizid::CHandleException&)
    {
        return fallback;
    }
}

CHandle<CChannel> ChannelOf(const CHandle<CStream>& camera)
{
    return camera.Empty() ? CHandle<CChannel>() : camera->GetChannel();
}

bool ChannelFlag(Dizid::CPreviewStream* preview, std::atomic<bool> CChannel::*flag)
{
    if (!preview)
        return false;
    return Guarded(false,
                   [&]
                   {
                       CHandle<CChannel> channel = ChannelOf(preview->GetStream());
                       return !channel.Empty() && (channel.operator->()->*flag).load();
                   });
}

} // namespace

bool GetDeviceInfoByHStream(int& deviceLSH, int& channelLSH, CHandle<CStream>& camera)
{
    deviceLSH = -1;
    channelLSH = -1;
    return Guarded(false,
                   [&]
                   {
                       CHandle<CChannel> channel = ChannelOf(camera);
                       if (channel.Empty())
                           return false;
                       channelLSH = static_cast<int>(channel->GetLSH());
                       deviceLSH = static_cast<int>(channel->GetHostDeviceData().LSH);
                       return true;
                   });
}

bool GetLSHByStream(int& groupLSH, int& cameraLSH, int& channelLSH, const CHandle<CStream>& camera)
{
    return Guarded(false,
                   [&]
                   {
                       if (camera.Empty())
                           return false;
                       const Dizid::tagStreamData data = camera->GetData();
                       groupLSH = static_cast<int>(data.GroupLSH);
                       cameraLSH = static_cast<int>(data.LSH);
                       CHandle<CChannel> channel = camera->GetChannel();
                       if (channel.Empty())
                           return false;
                       channelLSH = static_cast<int>(channel->GetLSH());
                       return true;
                   });
}

bool GetLSHByStream(int& groupLSH, int& deviceLSH, int cameraLSH)
{
    return Guarded(false,
                   [&]
                   {
                       CHandle<CGroup> group;
                       CHandle<CStream> camera;
                       if (!Groups().FindGroupAndStream(group, camera, static_cast<uint32_t>(cameraLSH)))
                           return false;
                       groupLSH = static_cast<int>(camera->GetData().GroupLSH);
                       CHandle<CChannel> channel = camera->GetChannel();
                       if (channel.Empty())
                           return false;
                       CHandle<CDevice> device =
                           Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->FindDevice(channel);
                       if (device.Empty())
                           return false;
                       deviceLSH = static_cast<int>(device->GetLSH());
                       return true;
                   });
}

QString GetGroupStreamName(const CHandle<CStream>& camera, const QString& separator)
{
    return Guarded(QString(),
                   [&]
                   {
                       if (camera.Empty())
                           return QString();
                       const QString cameraName = Text(camera->GetName());
                       CHandle<CGroup> group = Groups().FindGroup(camera);
                       if (group.Empty())
                           return QString();
                       return Text(group->GetName()) + separator + cameraName;
                   });
}

CHandle<CDevice> GetHDeviceByHStream(CHandle<CStream>& camera)
{
    return Guarded(CHandle<CDevice>(),
                   [&]
                   {
                       CHandle<CChannel> channel = ChannelOf(camera);
                       return channel.Empty()
                                  ? CHandle<CDevice>()
                                  : Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->FindDevice(channel);
                   });
}

CHandle<CChannel> GetHChannelByHStream(CHandle<CStream>& camera)
{
    return Guarded(CHandle<CChannel>(), [&] { return ChannelOf(camera); });
}

CHandle<CGroup> GetHGroupByHStream(CHandle<CStream>& camera)
{
    return Guarded(CHandle<CGroup>(), [&] { return Groups().FindGroup(camera); });
}

bool IsContainChannel(const CHandle<CGroup>& group, const CHandle<CChannel>& channel)
{
    return Guarded(false,
                   [&] {
                       return !group.Empty() && !channel.Empty() &&
                              !group->FindStreamByChannelLSH(channel->GetLSH()).Empty();
                   });
}

bool RenameStreamAfterChannel(const CHandle<CGroup>& group, const CHandle<CChannel>& channel)
{
    return Guarded(false,
                   [&]
                   {
                       if (group.Empty() || channel.Empty())
                           return false;
                       CHandle<CStream> camera = group->FindStreamByChannelLSH(channel->GetLSH());
                       if (camera.Empty())
                           return false;
                       camera->SetName(std::string(channel->GetHostDeviceData().Name) + "_" +
                                       channel->GetName());
                       return true;
                   });
}

bool g_IsGroupCyclePreview(CHandle<CGroup>& group)
{
    return Guarded(
        false,
        [&] { return !group.Empty() && WorkStates().m_previewWorkState.IsGroupCycling(group->GetLSH()); });
}

bool g_IsUsingGroup(CHandle<CGroup>& group)
{
    return Guarded(false,
                   [&] {
                       return !group.Empty() &&
                              (WorkStates().IsGroupWork(group->GetLSH()) || g_IsGroupCyclePreview(group));
                   });
}

bool g_IsUsingStream(CHandle<CStream>& camera)
{
    return Guarded(false,
                   [&]
                   {
                       if (camera.Empty())
                           return false;
                       if (WorkStates().IsStreamWork(camera->GetLSH()))
                           return true;
                       CHandle<CGroup> group = Groups().FindGroup(camera);
                       return g_IsGroupCyclePreview(group);
                   });
}

bool StreamIsZeroChannel(const CHandle<CStream>& camera)
{
    return Guarded(false,
                   [&]
                   {
                       CHandle<CChannel> channel = ChannelOf(camera);
                       return !channel.Empty() && channel->GetChannelType() == s_nZeroChannelType;
                   });
}

bool ZeroIsFullScreen(const CHandle<CStream>& camera)
{
    return Guarded(false,
                   [&]
                   {
                       CHandle<CChannel> channel = ChannelOf(camera);
                       float x = 0;
                       float y = 0;
                       bool state = false;
                       return !channel.Empty() && channel->GetZeroState(x, y, state) && state;
                   });
}

bool ZeroZoom(const CHandle<CStream>& camera, float x, float y, bool state)
{
    return Guarded(false,
                   [&]
                   {
                       CHandle<CChannel> channel = ChannelOf(camera);
                       return !channel.Empty() && channel->SetZeroState(x, y, state);
                   });
}

bool PTZ_IsAutoTurn(Dizid::CPreviewStream* preview)
{
    return ChannelFlag(preview, &CChannel::m_autoTurn);
}

bool PTZ_Is3DPosition(Dizid::CPreviewStream* preview)
{
    return ChannelFlag(preview, &CChannel::m_3DPosition);
}

bool IsShowPlayWndToolsBar()
{
    // The windows' own bars hold play, pause and the speed keys, and beside them the speed shown:
    // without them these live only in the context menu and a fast playback says nothing.
    return true;
}

bool IsBestPictureQuality()
{
    Dizid::tagSystemParamData settings;
    return Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemParam(settings) &&
           settings.PictureQuality == 0;
}

int DisplayScaleSetting()
{
    Dizid::tagSystemParamData settings;
    if (!Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemParam(settings))
        return 0;
    return static_cast<int>(settings.DisplayScale);
}
