// Sending and receiving on a voice connection.
#include "VoiceLink.h"
#include "platform/DOD/DOD.h"

#include "SdkRequest.h"

#include "platform/DevWire/WireSocket.h"

#include <algorithm>
#include <vector>

namespace Dudizavu
{
namespace
{
// A send that cannot go out this fast means the device no longer takes the sound.
constexpr unsigned kSendMs = 500;
} // namespace

std::shared_ptr<CVoiceLink> CVoiceLink::Open(int userID, uint16_t openCode, uint16_t audioCode,
                                             unsigned int voiceChannel)
{
    DevWire::CWriter request;
    request.U32(voiceChannel);
    const auto opened = OpenSecondaryLink(userID, openCode, request);
    return opened ? std::make_shared<CVoiceLink>(opened->Detach(), audioCode) : nullptr;
}

CVoiceLink::CVoiceLink(tagDetachedLink link, uint16_t audioCode)
    : m_fd(link.fd), m_tls(std::move(link.tls)), m_audioCode(audioCode),
      m_lastSent(DevWire::Clock::now().time_since_epoch().count())
{
}

CVoiceLink::~CVoiceLink()
{
    Close();
    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (m_receiver.joinable())
    {
        // Only the receiving thread itself can still hold it here (it dropped the last reference).
        m_receiver.detach();
    }
    int fd = m_fd;
    DevWire::CloseSocket(fd);
}

void CVoiceLink::StartReceiving(AudioHandler onAudio)
{
    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (m_receiver.joinable() || m_closing.load())
    {
        return;
    }
    // The thread keeps the link alive until it has seen the socket close.
    auto self = shared_from_this();
    m_receiver = std::thread([self, onAudio = std::move(onAudio)] { self->Receive(onAudio); });
}

void CVoiceLink::Receive(const AudioHandler& onAudio)
{
    DevWire::tagFrame frame;
    const CSdkCore& core = CSdkCore::Instance();
    const auto idle = std::chrono::milliseconds(core.IdleLinkMs());
    auto lastReceived = DevWire::Clock::now();
    for (;;)
    {
        // Quiet is idle only when neither side has sent anything for the whole time.
        const DevWire::Clock::time_point lastSent{DevWire::Clock::duration(m_lastSent.load())};
        const DevWire::Deadline deadline = std::max(lastReceived, lastSent) + idle;
        bool started = false;
        const DevWire::IoStatus status =
            DevWire::RecvFrameAfterIdle(m_fd, m_tls.get(), frame, deadline, core.FrameMs(), &started);
        if (status == DevWire::IoStatus::TimedOut && !started &&
            DevWire::Clock::time_point(DevWire::Clock::duration(m_lastSent.load())) != lastSent)
        {
            continue;
        }
        if (status != DevWire::IoStatus::Ok)
        {
            break;
        }
        lastReceived = DevWire::Clock::now();
        if (frame.header.code == m_audioCode && frame.payload.size() <= DevWire::kMaxVoiceFrame &&
            !m_closing.load())
        {
            onAudio(frame.payload.data(), frame.payload.size());
        }
    }
    if (!m_closing.load())
    {
        DevWire::ShutdownSocket(m_fd);
    }
    if (!m_closing.load())
    {
        m_broken = true;
    }
}

bool CVoiceLink::SendAudio(const uint8_t* bytes, size_t size)
{
    if (m_broken.load() || m_closing.load() || size > DevWire::kMaxVoiceFrame)
    {
        return false;
    }
    const std::vector<uint8_t> payload(bytes, bytes + size);
    std::lock_guard<std::mutex> lock(m_sendMutex);
    if (DevWire::SendFrame(m_fd, m_tls.get(), m_audioCode, 0, payload, DevWire::DeadlineIn(kSendMs)) !=
        DevWire::IoStatus::Ok)
    {
        if (!m_closing.load())
        {
            m_broken = true;
        }
        DevWire::ShutdownSocket(m_fd);
        return false;
    }
    m_lastSent = DevWire::Clock::now().time_since_epoch().count();
    return true;
}

void CVoiceLink::Close()
{
    m_closing = true;
    DevWire::ShutdownSocket(m_fd);
    std::thread receiver;
    {
        std::lock_guard<std::mutex> lock(m_threadMutex);
        if (!m_receiver.joinable() || m_receiver.get_id() == std::this_thread::get_id())
        {
            return;
        }
        receiver = std::move(m_receiver);
    }
    DOD_JoinThread(receiver);
}
} // namespace Dudizavu
