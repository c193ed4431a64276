// Receiving one stream link and handing its frames to the data callback.
#include "StreamReceiver.h"
#include "platform/DOD/DOD.h"

#include "RealPlayTable.h"
#include "SdkCore.h"

#include <cstring>
#include <pthread.h>
#include <system_error>

namespace Dudizavu
{
namespace
{
const char* LinkEnd(DevWire::IoStatus status)
{
    switch (status)
    {
    case DevWire::IoStatus::Malformed:
        return "malformed";
    case DevWire::IoStatus::Forged:
        return "altered on the way";
    case DevWire::IoStatus::TimedOut:
        return "silent too long";
    default:
        return "closed";
    }
}
} // namespace

CStreamReceiver::CStreamReceiver(int userID, int channel, tagDetachedLink link)
    : m_userID(userID), m_channel(channel), m_fd(link.fd), m_tls(std::move(link.tls))
{
}

CStreamReceiver::~CStreamReceiver()
{
    DevWire::CloseSocket(m_fd);
}

bool CStreamReceiver::Start()
{
    CRealPlayTable& table = CRealPlayTable::Instance();
    table.ThreadStarted();
    try
    {
        // The thread keeps the stream alive until it ends, also when a callback
        // stopped its own stream and the thread was let go.
        m_thread = std::thread(
            [self = shared_from_this(), &table]() mutable
            {
                CRealPlayTable::MarkStreamThread();
                // Named, so that a profile tells the stream threads from the player's.
                ::pthread_setname_np(::pthread_self(), "dz-stream");
                self->Receive();
                self.reset();
                table.ThreadEnded();
            });
    }
    catch (const std::system_error&)
    {
        table.ThreadEnded();
        return false;
    }
    return true;
}

void CStreamReceiver::SetCallback(DEZ_REALDATA_CALLBACK callback, void* user)
{
    std::lock_guard<std::recursive_mutex> lock(m_deliver);
    m_headerOwed = callback != nullptr && m_hasHeader && callback != m_callback;
    m_callback = callback;
    m_user = user;
}

void CStreamReceiver::Stop()
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_deliver); // waits for a running callback
        m_stopped = true;
    }
    m_stopping = true;
    DevWire::ShutdownSocket(m_fd);
    if (m_thread.get_id() == std::this_thread::get_id())
    {
        m_thread.detach(); // stopped from its own callback: it ends when that returns
    }
    else if (m_thread.joinable())
    {
        DOD_JoinThread(m_thread);
    }
}

unsigned CStreamReceiver::IdleMs() const
{
    return CSdkCore::Instance().IdleLinkMs();
}

bool CStreamReceiver::OnOtherFrame(const DevWire::tagFrame&)
{
    return true; // frames of later protocol versions are skipped
}

void CStreamReceiver::Receive()
{
    DevWire::tagFrame other;
    DevWire::CFrameStream frames(m_fd, m_tls.get());
    DevWire::IoStatus status = DevWire::IoStatus::Ok;
    const unsigned frameMs = CSdkCore::Instance().FrameMs();
    while (!m_stopping.load())
    {
        const unsigned idleMs = IdleMs();
        const DevWire::Deadline idle = idleMs == 0 ? DevWire::kNoDeadline : DevWire::DeadlineIn(idleMs);
        // The frame stays in the stream's buffer: the callback reads it there.
        DevWire::tagFrameHeader header;
        uint8_t* payload = nullptr;
        status = frames.NextInPlace(header, payload, idle, frameMs);
        // A link that may be quiet now waits on; a half frame never does.
        if (status == DevWire::IoStatus::TimedOut && !frames.HasPartialFrame() && MayBeQuiet())
        {
            continue;
        }
        if (status != DevWire::IoStatus::Ok)
        {
            break;
        }
        if (header.code == DevWire::kStreamHeader)
        {
            if (header.length != m_header.size())
            {
                status = DevWire::IoStatus::Malformed;
                break;
            }
            Deliver(DEZ_SYSHEAD_DATA, payload, header.length);
        }
        else if (header.code == DevWire::kStreamData)
        {
            if (header.length != 0)
            {
                Deliver(DEZ_STREAM_DATA, payload, header.length);
            }
        }
        else
        {
            other.header = header;
            other.payload.assign(payload, payload + header.length);
            if (!OnOtherFrame(other))
            {
                status = DevWire::IoStatus::Malformed;
                break;
            }
        }
    }
    if (!m_stopping.load())
    {
        DevWire::ShutdownSocket(m_fd); // the device sees the link end (it may be silent, not gone)
        OnLinkLost();
        CSdkCore::Instance().Log().Write(LogLevel::Error, "%s %d (log-in %d, channel %d) ended: link %s",
                                         What(), m_handle.load(), m_userID, m_channel, LinkEnd(status));
    }
}

void CStreamReceiver::Deliver(unsigned int type, uint8_t* data, size_t size)
{
    std::lock_guard<std::recursive_mutex> lock(m_deliver);
    if (type == DEZ_SYSHEAD_DATA)
    {
        std::memcpy(m_header.data(), data, m_header.size());
        m_hasHeader = true;
        m_headerOwed = false;
    }
    if (m_stopped || m_callback == nullptr)
    {
        return;
    }
    if (m_headerOwed)
    {
        m_headerOwed = false;
        m_callback(m_handle.load(), DEZ_SYSHEAD_DATA, m_header.data(),
                   static_cast<unsigned int>(m_header.size()), m_user);
        if (m_stopped || m_callback == nullptr)
        {
            return;
        }
    }
    m_callback(m_handle.load(), type, data, static_cast<unsigned int>(size), m_user);
}
} // namespace Dudizavu
