// Receiving one live stream and handing it to the data callback.
#include "RealPlay.h"

#include "RealPlayTable.h"
#include "SdkCore.h"

#include "platform/DevWire/WireSocket.h"

#include <cstring>
#include <system_error>

namespace Dudizavu
{
CRealPlay::CRealPlay(RealPlayKind kind, int userID, int channel, int fd)
    : m_kind(kind), m_userID(userID), m_channel(channel), m_fd(fd)
{
}

CRealPlay::~CRealPlay()
{
    DevWire::CloseSocket(m_fd);
}

bool CRealPlay::Start()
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

void CRealPlay::SetCallback(DEZ_REALDATA_CALLBACK callback, void* user)
{
    std::lock_guard<std::recursive_mutex> lock(m_deliver);
    m_headerOwed = callback != nullptr && m_hasHeader && callback != m_callback;
    m_callback = callback;
    m_user = user;
}

void CRealPlay::Stop()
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
        m_thread.join();
    }
}

void CRealPlay::Receive()
{
    DevWire::tagFrame frame;
    DevWire::IoStatus status = DevWire::IoStatus::Ok;
    while (!m_stopping.load())
    {
        status = DevWire::RecvFrame(m_fd, frame, DevWire::kNoDeadline);
        if (status != DevWire::IoStatus::Ok)
        {
            break;
        }
        if (frame.header.code == DevWire::kStreamHeader)
        {
            if (frame.payload.size() != m_header.size())
            {
                status = DevWire::IoStatus::Malformed;
                break;
            }
            Deliver(DEZ_SYSHEAD_DATA, frame.payload.data(), frame.payload.size());
        }
        else if (frame.header.code == DevWire::kStreamData && !frame.payload.empty())
        {
            Deliver(DEZ_STREAM_DATA, frame.payload.data(), frame.payload.size());
        }
    }
    if (!m_stopping.load())
    {
        CSdkCore::Instance().Log().Write(LogLevel::Error, "stream %d (log-in %d, channel %d) ended: link %s",
                                         m_handle.load(), m_userID, m_channel,
                                         status == DevWire::IoStatus::Malformed ? "malformed" : "closed");
    }
}

void CRealPlay::Deliver(unsigned int type, uint8_t* data, size_t size)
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
