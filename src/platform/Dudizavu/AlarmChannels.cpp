// Alarm channels: opening them on a log-in, the receiver thread, the message
// callback, and the three C entry points of the alarm block.
#include "AlarmChannels.h"
#include "AnswerParse.h"
#include "CallerCheck.h"
#include "platform/DOD/DOD.h"

#include "SdkCore.h"
#include "SdkError.h"
#include "SdkRequest.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace Dudizavu
{
namespace
{
constexpr int kPollMs = 200;

unsigned int ExchangeError(DevWire::ExchangeStatus status, const DevWire::tagAnswer& answer)
{
    switch (status)
    {
    case DevWire::ExchangeStatus::Ok:
        return static_cast<unsigned int>(answer.status);
    case DevWire::ExchangeStatus::TimedOut:
    case DevWire::ExchangeStatus::SendTimedOut:
    case DevWire::ExchangeStatus::OutOfStep:
        return DEZ_ERR_TIMEOUT;
    case DevWire::ExchangeStatus::SendFailed:
        return DEZ_ERR_SEND;
    case DevWire::ExchangeStatus::Malformed:
    case DevWire::ExchangeStatus::BadAnswer:
        return DEZ_ERR_BAD_DATA;
    case DevWire::ExchangeStatus::Forged:
        return DEZ_ERR_LINK_TAMPERED;
    case DevWire::ExchangeStatus::Closed:
        break;
    }
    return DEZ_ERR_RECEIVE;
}

// TLS to the log-in's own device (its certificate), hello, then the alarm open with the log-in's
// session id and link token; 0 or the reason it failed.  Made with the wire's own exchanges: an
// alarm channel is opened where the log-in's caller is, which the device-call check does not cover.
unsigned int OpenOnDevice(int fd, const tagSession& session, DevWire::Deadline deadline,
                          std::shared_ptr<DevWire::CLinkTls>& tls)
{
    DevWire::IoStatus status = DevWire::IoStatus::Ok;
    tls = DevWire::CLinkTls::Connect(fd, deadline, status);
    if (!tls)
    {
        return status == DevWire::IoStatus::TimedOut ? DEZ_ERR_TIMEOUT : DEZ_ERR_CONNECT;
    }
    if (tls->PeerFingerprint() != session.fingerprint)
    {
        return DEZ_ERR_CERTIFICATE_CHANGED; // no session id or link token goes to another device
    }
    DevWire::CWriter hello;
    hello.U16(DevWire::kProtocolVersion);
    DevWire::tagAnswer answer;
    unsigned int error = ExchangeError(
        DevWire::Exchange(fd, tls.get(), DevWire::kHello, 1, hello.Data(), deadline, answer), answer);
    uint16_t version = 0;
    if (error != DEZ_ERR_NONE)
    {
        return error;
    }
    if (!ParseHelloAnswer(answer.body, version))
    {
        return DEZ_ERR_BAD_DATA;
    }
    DevWire::CWriter open;
    WriteLinkOpen(open, session);
    return ExchangeError(
        DevWire::Exchange(fd, tls.get(), DevWire::kAlarmOpen, 2, open.Data(), deadline, answer), answer);
}

} // namespace

CAlarmChannels& CAlarmChannels::Instance()
{
    static CAlarmChannels* channels = new CAlarmChannels();
    return *channels;
}

CAlarmChannels::CAlarmChannels() : m_wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

int CAlarmChannels::Open(int userID)
{
    const auto session = CSdkCore::Instance().FindSession(userID);
    if (!session)
    {
        Fail(DEZ_ERR_USER_ID);
        return -1;
    }
    const DevWire::Deadline deadline = CSdkCore::Instance().NewDeadline();
    DevWire::IoStatus status = DevWire::IoStatus::Ok;
    tagDetachedLink link;
    link.fd = DevWire::ConnectTcp(session->address, session->port, deadline, status);
    if (link.fd < 0)
    {
        Fail(status == DevWire::IoStatus::TimedOut ? DEZ_ERR_TIMEOUT : DEZ_ERR_CONNECT);
        return -1;
    }
    const unsigned int error = OpenOnDevice(link.fd, *session, deadline, link.tls);
    if (error != DEZ_ERR_NONE)
    {
        link.tls.reset();
        DevWire::CloseSocket(link.fd);
        Fail(error);
        return -1;
    }
    int handle = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        do
        {
            handle = m_nextHandle;
            m_nextHandle = m_nextHandle == INT32_MAX ? 0 : m_nextHandle + 1;
        } while (m_channels.count(handle) != 0);
        m_channels[handle] =
            tagChannel{userID, link.fd, session->address, session->port, std::move(link.tls)};
        StartReceiver();
    }
    // A log-out that ran meanwhile has not seen this channel: close it for it.
    if (!CSdkCore::Instance().FindSession(userID))
    {
        Close(handle);
        Fail(DEZ_ERR_USER_ID);
        return -1;
    }
    Wake();
    CSdkCore::Instance().Log().Write(LogLevel::Info, "alarm channel %d opened on log-in %d", handle, userID);
    Succeed();
    return handle;
}

bool CAlarmChannels::Close(int handle)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_channels.find(handle);
        if (found == m_channels.end())
        {
            return Fail(DEZ_ERR_USER_ID);
        }
        if (found->second.fd >= 0)
        {
            DevWire::ShutdownSocket(found->second.fd);
            m_retired.push_back(found->second.fd);
        }
        m_channels.erase(found);
    }
    Wake();
    CSdkCore::Instance().Log().Write(LogLevel::Info, "alarm channel %d closed", handle);
    return Succeed();
}

void CAlarmChannels::CloseForLogin(int userID)
{
    std::vector<int> handles;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& entry : m_channels)
        {
            if (entry.second.userID == userID)
            {
                handles.push_back(entry.first);
            }
        }
    }
    for (int handle : handles)
    {
        Close(handle);
    }
}

bool CAlarmChannels::CloseAll()
{
    std::thread receiver;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_receiver.joinable() && m_receiver.get_id() == std::this_thread::get_id())
        {
            return false;
        }
        for (const auto& entry : m_channels)
        {
            if (entry.second.fd >= 0)
            {
                m_retired.push_back(entry.second.fd);
            }
        }
        m_channels.clear();
        ++m_generation;
        receiver.swap(m_receiver);
    }
    Wake();
    if (receiver.joinable())
    {
        DOD_JoinThread(receiver);
    }
    CloseRetired();
    return true;
}

template <typename Assign>
void CAlarmChannels::ReplaceCallback(Assign assign)
{
    std::thread::id receiver;
    {
        std::lock_guard<std::mutex> channelsLock(m_mutex);
        receiver = m_receiver.get_id();
    }
    std::unique_lock<std::mutex> lock(m_callbackMutex);
    // From now on no call of the old callback starts; then wait for one that runs
    // (not from inside it: it would wait for itself).
    assign();
    const uint64_t replaced = m_callbackGeneration++;
    if (receiver != std::this_thread::get_id())
    {
        m_callbackIdle.wait(lock, [&] { return !m_callbackRunning || m_runningGeneration > replaced; });
    }
}

void CAlarmChannels::SetCallback(DEZ_MSG_CALLBACK callback, void* user)
{
    ReplaceCallback(
        [&]
        {
            m_callback = callback;
            m_user = user;
        });
}

void CAlarmChannels::SetKeyboardCallback(DEZ_KEYBOARD_CALLBACK callback, void* user)
{
    ReplaceCallback(
        [&]
        {
            m_keyboardCallback = callback;
            m_keyboardUser = user;
        });
}

template <typename Pick>
bool CAlarmChannels::BeginCall(Pick pick)
{
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    if (!pick())
    {
        return false;
    }
    m_callbackRunning = true;
    m_runningGeneration = m_callbackGeneration;
    return true;
}

void CAlarmChannels::EndCall()
{
    {
        std::lock_guard<std::mutex> lock(m_callbackMutex);
        m_callbackRunning = false;
    }
    m_callbackIdle.notify_all();
}

void CAlarmChannels::StartReceiver()
{
    if (m_receiver.joinable())
    {
        return;
    }
    // A receiver that CloseAll let go but has not joined yet sees the new generation and ends.
    const uint64_t generation = ++m_generation;
    m_receiver = std::thread([this, generation] { ReceiveLoop(generation); });
}

void CAlarmChannels::Wake()
{
    const uint64_t one = 1;
    if (::write(m_wakeFd, &one, sizeof one) < 0)
    {
        // The counter is full: the receiver is woken already.
    }
}

void CAlarmChannels::CloseRetired()
{
    std::vector<int> retired;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        retired.swap(m_retired);
    }
    for (int fd : retired)
    {
        DevWire::CloseSocket(fd);
    }
}

void CAlarmChannels::ReceiveLoop(uint64_t generation)
{
    Readers readers;
    for (;;)
    {
        CloseRetired();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (generation != m_generation)
            {
                return;
            }
        }
        ReceiveOnce(readers);
    }
}

void CAlarmChannels::ReceiveOnce(Readers& readers)
{
    std::vector<pollfd> polled{{m_wakeFd, POLLIN, 0}};
    std::vector<int> handles{-1};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& entry : m_channels)
        {
            if (entry.second.fd >= 0)
            {
                polled.push_back({entry.second.fd, POLLIN, 0});
                handles.push_back(entry.first);
            }
        }
    }
    // Readers of channels closed meanwhile go.
    for (auto reader = readers.begin(); reader != readers.end();)
    {
        const bool open = std::find(handles.begin(), handles.end(), reader->first) != handles.end();
        reader = open ? std::next(reader) : readers.erase(reader);
    }
    if (::poll(polled.data(), polled.size(), kPollMs) > 0)
    {
        if (polled[0].revents != 0)
        {
            uint64_t count = 0;
            if (::read(m_wakeFd, &count, sizeof count) < 0)
            {
                // Nothing to clear.
            }
        }
        for (size_t i = 1; i < polled.size(); ++i)
        {
            if (polled[i].revents != 0)
            {
                Read(readers, handles[i], polled[i].fd);
            }
        }
    }
    DropStalled(readers);
}

void CAlarmChannels::Read(Readers& readers, int handle, int fd)
{
    DevWire::CFrameReader& reader = readers[handle];
    tagChannel channel;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_channels.find(handle);
        if (found == m_channels.end() || found->second.fd != fd)
        {
            return; // closed meanwhile: its socket is retired
        }
        channel = found->second;
    }
    // Read until nothing more has come, so no part of a frame stays inside the session unseen.
    for (;;)
    {
        const DevWire::IoStatus status = reader.ReadAvailable(fd, channel.tls.get());
        if (status == DevWire::IoStatus::TimedOut)
        {
            return; // the rest has not come yet
        }
        if (status == DevWire::IoStatus::Forged)
        {
            CSdkCore::Instance().Log().Write(
                LogLevel::Error, "alarm channel %d of log-in %d: a message failed its integrity check",
                handle, channel.userID);
        }
        if (status != DevWire::IoStatus::Ok)
        {
            DropLink(readers, handle, fd);
            return;
        }
        if (reader.Frame().header.code == DevWire::kAlarmPush)
        {
            Deliver(channel, reader.Frame());
        }
        reader.Reset();
    }
}

void CAlarmChannels::DropStalled(Readers& readers)
{
    const auto now = DevWire::Clock::now();
    const auto frameTime = std::chrono::milliseconds(CSdkCore::Instance().FrameMs());
    std::vector<std::pair<int, int>> stalled;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& entry : readers)
        {
            const auto found = m_channels.find(entry.first);
            if (entry.second.Started() && now - entry.second.StartedAt() > frameTime &&
                found != m_channels.end() && found->second.fd >= 0)
            {
                stalled.emplace_back(entry.first, found->second.fd);
            }
        }
    }
    for (const auto& [handle, fd] : stalled)
    {
        DropLink(readers, handle, fd);
    }
}

void CAlarmChannels::DropLink(Readers& readers, int handle, int fd)
{
    readers.erase(handle);
    int userID = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_channels.find(handle);
        if (found == m_channels.end() || found->second.fd != fd)
        {
            return; // closed meanwhile: its socket is retired
        }
        // Only this thread closes sockets, and this one is not retired: no one else
        // can have it.
        DevWire::CloseSocket(found->second.fd);
        found->second.fd = -1;
        userID = found->second.userID;
    }
    CSdkCore::Instance().Log().Write(LogLevel::Error, "alarm channel %d of log-in %d dropped", handle,
                                     userID);
}

void CAlarmChannels::Deliver(const tagChannel& channel, DevWire::tagFrame& frame)
{
    uint32_t command = 0;
    DEZ_ALARMER alarmer;
    std::memset(&alarmer, 0, sizeof alarmer);
    const uint8_t* payload = nullptr;
    size_t length = 0;
    if (!ParseAlarmPush(frame.payload, command, alarmer.sDeviceSerial, payload, length))
    {
        CSdkCore::Instance().Log().Write(LogLevel::Error, "malformed alarm message on log-in %d dropped",
                                         channel.userID);
        return;
    }
    if (command == DEZ_MSG_KEYBOARD)
    {
        DeliverKeyboard(channel, payload, length);
        return;
    }
    alarmer.userID = channel.userID;
    alarmer.userIDValid = 1;
    alarmer.serialValid = 1;
    alarmer.addressValid = 1;
    alarmer.port = channel.port;
    std::strncpy(alarmer.address, channel.address.c_str(), sizeof alarmer.address - 1);

    DEZ_MSG_CALLBACK callback = nullptr;
    void* user = nullptr;
    if (!BeginCall(
            [&]
            {
                callback = m_callback;
                user = m_user;
                return callback != nullptr;
            }))
    {
        return;
    }
    // The payload lies in our own frame buffer, which the callback may not keep.
    callback(static_cast<int>(command), &alarmer, reinterpret_cast<char*>(const_cast<uint8_t*>(payload)),
             static_cast<unsigned int>(length), user);
    EndCall();
}

void CAlarmChannels::DeliverKeyboard(const tagChannel& channel, const uint8_t* payload, size_t length)
{
    DEZ_KEYBOARD_MESSAGE message;
    if (length != sizeof message)
    {
        CSdkCore::Instance().Log().Write(LogLevel::Error, "malformed keyboard message on log-in %d dropped",
                                         channel.userID);
        return;
    }
    std::memcpy(&message, payload, sizeof message);
    // The device's texts need not be terminated.
    message.code[sizeof message.code - 1] = '\0';
    message.param[sizeof message.param - 1] = '\0';
    DEZ_KEYBOARD_CALLBACK callback = nullptr;
    void* user = nullptr;
    if (!BeginCall(
            [&]
            {
                callback = m_keyboardCallback;
                user = m_keyboardUser;
                return callback != nullptr;
            }))
    {
        return;
    }
    callback(DEZ_MSG_KEYBOARD, message.action, message.number, message.extra, message.code, message.param,
             user);
    EndCall();
}
} // namespace Dudizavu

using Dudizavu::CAlarmChannels;

extern "C"
{
    DEZ_BOOL DEZ_SetDVRMessageCallBack_V30(DEZ_MSG_CALLBACK callback, void* user)
    {
        const Dudizavu::CEntryName entry(__func__);
        CAlarmChannels::Instance().SetCallback(callback, user);
        Dudizavu::Succeed();
        return DEZ_TRUE;
    }

    DEZ_BOOL DEZ_SetKeyboardMessageCallBack(DEZ_KEYBOARD_CALLBACK callback, void* user)
    {
        const Dudizavu::CEntryName entry(__func__);
        CAlarmChannels::Instance().SetKeyboardCallback(callback, user);
        Dudizavu::Succeed();
        return DEZ_TRUE;
    }

    int DEZ_SetupAlarmChan_V30(int userID)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (!Dudizavu::CSdkCore::Instance().IsInitialised())
        {
            Dudizavu::Fail(DEZ_ERR_NOT_INITIALISED);
            return -1;
        }
        return CAlarmChannels::Instance().Open(userID);
    }

    DEZ_BOOL DEZ_CloseAlarmChan_V30(int alarmHandle)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (!Dudizavu::CSdkCore::Instance().IsInitialised())
        {
            return Dudizavu::Fail(DEZ_ERR_NOT_INITIALISED) ? DEZ_TRUE : DEZ_FALSE;
        }
        return CAlarmChannels::Instance().Close(alarmHandle) ? DEZ_TRUE : DEZ_FALSE;
    }
} // extern "C"
