// What the camera configuration page asks of the information model, by camera key: the
// camera's channel and device (logging the device in when needed), the user's rights, the
// operation log, the client-side connection settings and the device's PTZ protocol list.
// Tests bind their own functions; InfoModel() binds the application's managers.
#pragma once

#include "ui/configkit/DeviceLogin.h"

#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuAccessCamera.h"
#include "ui/cameraconfig/CameraConfigRules.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;
namespace Dizid
{
class AudioVideoCompressInfo;
class JpegCaptureAbility;
} // namespace Dizid

namespace qDizid
{
namespace CameraConfig
{

struct tagPreviewEngine;

struct tagCameraFacts
{
    bool found = false; // the camera, its channel and its device exist
    bool channelEnabled = false;
    int userId = -1; // the device's log-in id; -1 when the log-in failed (or was not tried)
    int channelNo = -1;
    int channelType = ChannelAnalog;
    int hostDeviceType = 0; // the device record's type
    int deviceKey = -1;
    QString name; // the camera's name
    QString deviceName;
    QString loginUser; // the device account the device is logged in with
};

struct tagCameraEnv
{
    // Worker side: the camera's facts; login false leaves the device as it is.
    std::function<tagCameraFacts(int camera, bool login)> facts;
    // UI thread: whether the user holds a camera-bound right; notify shows the refusal.
    std::function<bool(int right, int camera, QWidget* parent, bool notify)> permitted;
    // UI thread: the notice permitted(..., notify) shows for a refusal of that right; unset: none.
    std::function<QString(int right, int camera)> refusalNotice;
    // UI thread: a device-bound right (remote settings).
    std::function<bool(int right, int deviceKey)> permittedOnDevice;
    // UI thread: the other cameras of the camera's group, in order (keys).
    std::function<std::vector<int>(int camera)> groupCameras;
    // UI thread: one operation-log row for the camera.
    std::function<void(int camera, int code, const QString& text)> operationLog;
    // Worker side: the camera's stored connection settings; false when the camera is gone.
    std::function<bool(int camera, tagConnection& connection)> readConnection;
    std::function<bool(int camera, const tagConnection& connection)> writeConnection;
    // Worker side: the device's (or, with perChannel, the channel's) PTZ protocol list.
    std::function<bool(int userId, int channel, bool perChannel, DEZ_PTZCFG& list)> ptzProtocols;
    // UI thread: the device's remote-configuration panel; true when it was shown.
    std::function<bool(int userId, int deviceKey, QWidget* parent)> remotePanel;
    // UI thread: one operation-log row for a device.
    std::function<void(int deviceKey, int code, const QString& text)> deviceLog;
    // UI thread: notices at the screen's corner; withEvent also adds an event-list row.
    std::function<void(const QString& text, QWidget* parent, bool withEvent)> notice;
    // UI thread: a text notice showed is no longer the latest outcome: the notice and the status
    // line drop it while they still show it (its event row stays).
    std::function<void(const QString& text)> withdraw;

    // Worker side: the channel's compression ability answer; false when the device refused it.
    std::function<bool(int userId, int channel, tagDEZ_COMPRESSIONCFG_ABILITY& ability)> compressionAbility;
    // Worker side: the channel's audio and video compression capability; false when none came.
    std::function<bool(int userId, int channel, Dizid::AudioVideoCompressInfo& capability)>
        compressCapability;

    // Worker side: the per-stream compression ability of the advanced encoding dialog; unset, the
    // device's own call.
    std::function<bool(int userId, const void* query, unsigned querySize, void* answer, unsigned answerSize)>
        streamAbility;

    // UI thread: a client-wide right of the current user (not bound to a camera).
    std::function<bool(int right)> clientRight;
    // Worker side: whether any holiday of the device's holiday table is in use.
    std::function<bool(int userId)> holidaysEnabled;
    // Worker side: the channel's snapshot capability; false when none came.
    std::function<bool(int userId, int channel, Dizid::JpegCaptureAbility& capability)> snapshotCapability;
    // Worker side: whether the advanced record dialog offers redundant recording (also when the
    // device sends no capability saying otherwise).
    std::function<bool(int userId)> redundantRecord;
    // Worker side: whether the device's capability offers the picture-to-FTP action; none when
    // it sends no such capability.
    std::function<std::optional<bool>(int userId)> uploadFtp;
    // A worker, blocking: the device's picture-size answer for the advanced snapshot dialog;
    // unset, the device's own call.
    std::function<bool(int userId, int channel, void* answer, unsigned answerSize)> snapshotSizes;
    // UI thread: the name of the NVR that records the camera; empty when there is none.
    std::function<QString(int camera)> nvrName;
    // UI thread, returning at once: starts the asynchronous access-camera write, whose states
    // arrive through the callback on another thread; -1 when it was not started.  Closing a
    // handle ends its callbacks.  Unset, the device's own calls.
    std::function<long(int userId, int channel, const tagDEZ_ACCESS_CAMERA_INFO& record,
                       DEZ_LONGCFG_CALLBACK callback, void* user)>
        accessWrite;
    std::function<void(long handle)> closeLongCfg;
    // The camera's device log-in as it is at each call (the device logs in again after a reboot
    // or a dropped link); empty: the id the camera was loaded with.
    std::function<CDeviceLogin(int camera)> login;
    // UI thread, once: the live view behind the page's preview; unset, the application's engine.
    std::function<tagPreviewEngine()> previewEngine;

    static tagCameraEnv InfoModel();
};

} // namespace CameraConfig
} // namespace qDizid
