// What hangs around a camera handle: its channel, device and group and their keys, a display
// name of group and camera, whether it or its group is in use or cycling, zero-channel and PTZ
// flags, and three settings shortcuts.  A handle emptied while it is used gives the answer for an
// empty handle.  UI thread.
#pragma once

#include "module/Public/Handle.h"

#include <QString>

namespace Dizid
{
class CChannel;
class CDevice;
class CGroup;
class CPreviewStream;
class CStream;
} // namespace Dizid

// Both -1, then the channel's and its device's keys; false without camera or channel.
bool GetDeviceInfoByHStream(int& deviceLSH, int& channelLSH, Dizid::CHandle<Dizid::CStream>& camera);
// The camera's group and own keys, then its channel's; false without camera (nothing set) or
// without channel (the first two set).
bool GetLSHByStream(int& groupLSH, int& cameraLSH, int& channelLSH,
                    const Dizid::CHandle<Dizid::CStream>& camera);
// The camera found by its key over all groups: its group, then its device; false when either
// is missing (groupLSH may be set already).
bool GetLSHByStream(int& groupLSH, int& deviceLSH, int cameraLSH);
// group name + separator + camera name; empty when the camera or its group is missing.
QString GetGroupStreamName(const Dizid::CHandle<Dizid::CStream>& camera, const QString& separator);
Dizid::CHandle<Dizid::CDevice> GetHDeviceByHStream(Dizid::CHandle<Dizid::CStream>& camera);
Dizid::CHandle<Dizid::CChannel> GetHChannelByHStream(Dizid::CHandle<Dizid::CStream>& camera);
Dizid::CHandle<Dizid::CGroup> GetHGroupByHStream(Dizid::CHandle<Dizid::CStream>& camera);
// Whether the group holds a camera of the channel.  Only asks: nothing is renamed.
bool IsContainChannel(const Dizid::CHandle<Dizid::CGroup>& group,
                      const Dizid::CHandle<Dizid::CChannel>& channel);
// Renames the group's camera of the channel to "<device name>_<channel name>", for a refresh
// the user asked for; false when the group holds no camera of the channel.
bool RenameStreamAfterChannel(const Dizid::CHandle<Dizid::CGroup>& group,
                              const Dizid::CHandle<Dizid::CChannel>& channel);

// In use by any module, or (group, or the camera's group) cycling in live view.
bool g_IsUsingGroup(Dizid::CHandle<Dizid::CGroup>& group);
bool g_IsGroupCyclePreview(Dizid::CHandle<Dizid::CGroup>& group);
bool g_IsUsingStream(Dizid::CHandle<Dizid::CStream>& camera);

bool StreamIsZeroChannel(const Dizid::CHandle<Dizid::CStream>& camera);
// The zero channel's zoom state read from the device (false when it cannot be read).
bool ZeroIsFullScreen(const Dizid::CHandle<Dizid::CStream>& camera);
bool ZeroZoom(const Dizid::CHandle<Dizid::CStream>& camera, float x, float y, bool state);
bool PTZ_IsAutoTurn(Dizid::CPreviewStream* preview);
bool PTZ_Is3DPosition(Dizid::CPreviewStream* preview);

// The play windows show their own tool bar when the pointer enters them.
bool IsShowPlayWndToolsBar();
// The stored PictureQuality is 0.
bool IsBestPictureQuality();
// The stored display scale of the video windows (0 fill, 1 4:3, 2 16:9); 0 when unreadable.
int DisplayScaleSetting();
