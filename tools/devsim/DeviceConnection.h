// One connection to a simulated device, served on its own thread: the log-in
// channel (hello, log-in, requests, log-out), a talk link or a stream link (after
// its one request the connection sends the stream until either side ends it).
//
// Requests go through one dispatch table (message code, the stage it needs, the
// handler).  A malformed payload is answered with DEZ_ERR_BAD_DATA and the
// connection goes on; a frame whose header cannot be read ends the connection.
#pragma once

#include "SimDevice.h"

#include "platform/DevWire/WireSocket.h"

#include <atomic>
#include <memory>

namespace DevSim
{
class CLiveSource;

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
        Fresh,     // nothing yet
        Greeted,   // hello done, the nonce is known
        LoggedIn,  // a log-in channel
        Talking,   // a talk link
        Streaming, // a stream link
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
    int OnTalkOpen(DevWire::CReader& request, DevWire::CWriter& answer);
    // Live streams (DeviceStream.cpp).
    int OnStreamOpen(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnMakeKeyFrame(DevWire::CReader& request, DevWire::CWriter& answer);
    int OnPreviewRequest(DevWire::CReader& request, DevWire::CWriter& answer);
    // Sends the stream opened by OnStreamOpen until the link ends.
    void RunStream();

    CSimDevice& m_device;
    const int m_fd;
    const std::atomic<bool>& m_stopping;
    Stage m_stage = Stage::Fresh;
    uint8_t m_nonce[DevWire::kNonceSize] = {};
    SessionToken m_token{};
    bool m_closeAfterAnswer = false;
    std::shared_ptr<CLiveSource> m_stream; // set by an accepted stream request
};
} // namespace DevSim
