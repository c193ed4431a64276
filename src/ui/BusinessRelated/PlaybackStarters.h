// Start live view and remote playback, jump, stop and capture a picture from a remote
// playback, wrapped with what the user interface adds: the privilege and disk-space checks,
// the operation-log row, the error notice with the camera's name and the catalogue sentence,
// and lines in the client log.  Each returns true when the engine call succeeded.  UI thread.
#pragma once

#include "module/Public/Handle.h"

#include <QString>

class QWidget;

namespace Dizid
{
class CPlaybackRemote;
class CPreviewStream;
class CStream;
} // namespace Dizid

enum UI_Exception_Type
{
    UI_Exception_Playback = 0,
    UI_Exception_Download = 1,
};

// Binds the preview to the camera and starts it in window; success writes operation StartPreview.
bool g_StartPreview(Dizid::CPreviewStream* preview, Dizid::CHandle<Dizid::CStream>& camera, void* window,
                    QWidget* parent);
// The same without a notice: a failure's text (caller texts and the catalogue sentence) goes to
// failure, for a caller that decides whether it is still news when it arrives.
bool g_StartPreviewQuietly(Dizid::CPreviewStream* preview, Dizid::CHandle<Dizid::CStream>& camera,
                           void* window, QString& failure);
// Needs the remote playback right (RemotePlayback) on the playback's camera.
bool g_StartRemotePlayback(Dizid::CPlaybackRemote* playback, void* window, long startTime, QWidget* parent);
// A time without recording (playback number 16) fails silently.
bool g_RemotePlaybackByTime(Dizid::CPlaybackRemote* playback, long time, QWidget* parent);
bool g_StopRemotePlayback(Dizid::CPlaybackRemote* playback);
// Picture-folder space first, then the snapshot right (Snapshot); success writes operation PlaybackSnapshot
// with the picture's catalogue reference and sets filePath.
bool g_RemotePlayback_Snapshot(Dizid::CPlaybackRemote* playback, QString& filePath, QWidget* parent);
// Tells the user that a camera's playback or download stopped on an exception.
void g_EventInfoException(Dizid::CHandle<Dizid::CStream>& camera, UI_Exception_Type kind, QWidget* parent);
