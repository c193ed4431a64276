// One connection to a simulated device, served on its own thread inside a TLS 1.3
// session the connection opens with (the device's identity, DeviceIdentity.h): the log-in
// channel (hello, log-in, requests, log-out), a talk link, a broadcast link, an alarm
// link, a stream link or a playback link (after its one request the connection sends
// the stream until either side ends it).
//
// Requests go through one dispatch table (message code, the stage it needs, the
// handler), then through the tables of DeviceRequests.h (served after log-in).  A
// malformed payload is answered with DEZ_ERR_BAD_DATA and the connection goes on;
// a frame whose header cannot be read ends the connection.  The connection ends after
// DevWire::kMaxLoginFailures failed log-ins or link opens.  Audio frames (talk,
// broadcast) are never answered.  Data that fails the session's check ends the
// connection (the library's alert tells the client) and is counted (forged).
#pragma once

#include "SimDevice.h"
#include "VoiceEcho.h"

#include "platform/DevWire/LinkTls.h"
#include "platform/DevWire/WireSocket.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace DevSim
{
class CLiveSource;
class CPlaybackSource;

class CDeviceConnection
{
public:
    // fd is owned by the caller, which closes it after Run returns.
    CDeviceConnection(CSimDevice& device, int fd, const std::atomic<bool>& stopping);
    ~CDeviceConnection();
    CDeviceConnection(const CDeviceConnection&) = delete;
    CDeviceConnection& operator=(const CDeviceConnection&) = delete;

    // Serves requests until the peer closes, the link is dropped or the simulator stops.
    void Run();

    enum class Stage
    {
        Fresh,        // nothing yet
        Greeted,      // hello done
        LoggedIn,     // a log-in channel
        Talking,      // a talk link
        Broadcasting, // a broadcast link
        Alarming,     // an alarm link: the device pushes alarms, the client only listens
        Streaming,    // a stream link
    };

private:
    using Handler = int (CDeviceConnection::*)(DevWire::CReader& request, DevWire::CWriter& answer);
    struct tagHandler
    {
        uint16_t code;
        Stage stage;
        Handler handler;
    };
    static const tagHandler kHandlers[];

    // False when the connection must end.
    bool Serve(const DevWire::tagFrame& frame);
    // Sends the answer.
    DevWire::IoStatus Answer(const DevWire::tagFrame& request, int status, const DevWire::CWriter& body);
    void Stall() const;
    int OnHello(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnLogin(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnLogout(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnKeepAlive(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnGetConfig(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnSetConfig(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnGetWorkState(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnGetAbility(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnCaptureJpeg(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnGetDeviceConfig(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnRemoteControl(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnReboot(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnRestoreConfig(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnOperationStart(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnRaidOperation(DevWire::CReader& request, DevWire::CWriter& answer);
    // Backups onto the device's backup disks (BackupDisks.h).
    int OnBackupDiskList(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnBackupStart(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnOperationProgress(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnOperationClose(DevWire::CReader& request, DevWire::CWriter& answer);
    // File uploads (UploadHandler.cpp).
    int OnUploadFile(DevWire::CReader& request, DevWire::CWriter& answer);
    // Firmware upgrades and the configuration file (FileTransferHandlers.cpp).
    int OnFirmwareUpgrade(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnConfigFileGet(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnConfigFileSet(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnAlarmOpen(DevWire::CReader& request, DevWire::CWriter& answer);
    // Reads a secondary link's session id and link token and checks the token against
    // the session's: DEZ_ERR_NONE, or the status to answer.
    int ProveLink(DevWire::CReader& request);
    // A failed log-in or open: too many end the connection; returns status.
    int RefuseLogin(int status);
    // Voice (VoiceHandlers.cpp).
    int OnTalkOpen(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnTalkAudio(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnBroadcastOpen(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnBroadcastAudio(DevWire::CReader& request, DevWire::CWriter& answer);
    // PTZ (PtzHandlers.cpp).
    int OnPtzControl(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnPtzPreset(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnPtzCruise(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnPtzGetCruise(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnPtzTrack(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnPtzZoomBox(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnPtzLens(DevWire::CReader& request, DevWire::CWriter& answer);
    // Live streams (DeviceStream.cpp).
    int OnStreamOpen(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnMakeKeyFrame(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnPreviewRequest(DevWire::CReader& request, DevWire::CWriter& answer);
    // Sends the stream opened by OnStreamOpen until the link ends.
    void RunStream();
    // Playbacks (DevicePlayback.cpp).
    int OnPlaybackOpen(DevWire::CReader& request, DevWire::CWriter& answer);
    // Sends the playback opened by OnPlaybackOpen until the link ends.
    void RunPlayback();
    // DEZ_ERR_NO_PRIVILEGE when the account lacks the right a search opening asks for.
    int SearchRightRefusal(const std::vector<uint8_t>& payload) const;
    // An entry of the device log for a remote action of this log-in.
    void NoteInLog(uint32_t minorType, uint32_t channel, const std::string& description);
    // A handler's status for a frame that gets no answer.
    static constexpr int kNoAnswer = -1;

    CSimDevice& m_device;
    const int m_fd;
    const std::atomic<bool>& m_stopping;
    Stage m_stage = Stage::Fresh;
    unsigned m_loginFailures = 0;
    SessionToken m_token{};
    std::string m_userName; // of the log-in, for the device log
    // The account logged in with (an impostor's holds what an administrator holds).
    tagUserProfile m_account{"", "", 2};
    bool m_closeAfterAnswer = false;
    // Answers, pushes and stream frames go out through it, and requests come in
    // through it; made by Run's handshake.
    std::shared_ptr<DevWire::CLinkTls> m_tls;
    bool m_restartAfterAnswer = false;
    std::mutex m_sendMutex; // answers and the talk's echo share the socket
    std::unique_ptr<CVoiceEcho> m_echo;
    std::shared_ptr<CLiveSource> m_stream;       // set by an accepted stream request
    std::unique_ptr<CPlaybackSource> m_playback; // set by an accepted playback request
    // The device's playback fault when the request was accepted: a fault set after a
    // client holds its handle applies only to later playbacks.
    PlaybackFault m_playbackFault = PlaybackFault::Normal;
};
} // namespace DevSim
