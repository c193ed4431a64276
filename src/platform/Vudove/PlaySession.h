// One playing run of a port, from RDX_Play to RDX_Stop: the frame queue with
// the decoding and display threads around it (a live stream's port: one thread that
// decodes and shows, PortDecoder.h).
//
// Thread contract: Start and Stop from the port's API side (Stop waits for both
// threads); the control methods from any thread.
#pragma once

#include "platform/Vudove/FrameQueue.h"
#include "platform/Vudove/PortDecoder.h"
#include "platform/Vudove/PortPresenter.h"
#include "platform/Vudove/PortShared.h"

#include <memory>
#include <system_error>
#include <thread>

namespace Vudove
{

class CPlaySession : public std::enable_shared_from_this<CPlaySession>
{
public:
    CPlaySession(std::shared_ptr<tagPortShared> shared, tagPlaySource source);
    ~CPlaySession();
    CPlaySession(const CPlaySession&) = delete;
    CPlaySession& operator=(const CPlaySession&) = delete;

    bool Start();
    void Stop();

    void Seek(double fraction) { m_decoder.RequestSeek(fraction); }
    void Reset() { m_decoder.RequestReset(); }
    // Controls changed: the display thread looks again.
    void Wake();
    void SetDisplayBuffers(unsigned pictures);

private:
    static void Finish(std::thread& thread);

    // Counts the sessions alive; the last to go hands the memory freed back to the system.  The
    // first member, so that it goes after the others (the decoder and its pictures).
    struct tagCounted
    {
        tagCounted();
        ~tagCounted();
        tagCounted(const tagCounted&) = delete;
        tagCounted& operator=(const tagCounted&) = delete;
    };

    tagCounted m_counted;
    std::shared_ptr<tagPortShared> m_shared;
    const std::shared_ptr<StreamFormat::CStreamBuffer> m_liveBuffer; // a live stream's: one thread
    CFrameQueue m_queue;
    CPortDecoder m_decoder;
    CPortPresenter m_presenter;
    std::thread m_decodeThread;
    std::thread m_displayThread;
};

} // namespace Vudove
