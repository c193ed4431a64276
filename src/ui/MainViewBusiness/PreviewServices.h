// The services every page that shows live video uses around a preview: logging a camera's
// device or NVR in, a preview snapshot with its catalogue row and log row, setting a device's
// clock.  Each reports its own failure once (notice and event-list row) and returns false;
// callers do not report again.  A deleted camera, channel, device or group met on the way ends
// the function with false and no message.
//
// Threads: called on the UI thread (Mainview_StartPreviewHere on a worker).  Device requests (log-in, clock)
// run on a worker through CBusyCall, so the window keeps painting while a device answers slowly.
#pragma once

#include "module/Public/Handle.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <string>

class QDateTime;
class QString;
class QWidget;

namespace Dizid
{
class CPreviewStream;
class CStream;
} // namespace Dizid

// Logs in the device that owns the camera's channel when it is not; "login failed." on failure.
bool Mainview_LoginDevice(Dizid::CHandle<Dizid::CStream> camera, QWidget* parent);
// g_StartPreview on a worker behind the busy box (the engine joins the device's stream there).
bool Mainview_StartPreview(Dizid::CPreviewStream* preview, Dizid::CHandle<Dizid::CStream>& camera,
                           void* window, QWidget* parent);
// The same on the calling worker thread, with no busy box and no notice: the device logged in first
// when it is not; a failure's text ("login failed." or the start's) goes to failure, for the caller
// to show when it is still the newest outcome.  The window must outlive the call.
bool Mainview_StartPreviewHere(Dizid::CPreviewStream* preview, Dizid::CHandle<Dizid::CStream> camera,
                               void* window, QString& failure);
// Logs in the NVR the camera's channel is linked to when it is not; silent.
bool g_LoginNVR(Dizid::CHandle<Dizid::CStream> camera);
// Right Snapshot, picture-folder space, then the engine's snapshot; path receives the picture's
// file; log row PreviewSnapshot with the snapshot link.  The caller shows the picture notice.
bool MainView_Snapshot(Dizid::CPreviewStream* preview, QString& path, QWidget* parent);
// Right TimeSync, then sets the device clock to this computer's time; log row SynchronizeTime.  The caller
// announces success.
bool CheckDeviceTime(Dizid::CHandle<Dizid::CStream>& camera, QWidget* parent);
// A JPEG of the first picture of a recording file, made without a window; an error log line on
// failure.  Runs the local player synchronously (call it off the UI thread).
bool MainView_RecordEnd_Snapshot(const std::string& recordPath, const std::string& picturePath);
// A device time record as a date and time (milliseconds 0); always true.
bool NetSDKdateToQDatetime(const DEZ_TIME* time, QDateTime* out);
