// A stand-in for the SDK's record calls (DEZ_GetDVRConfig / DEZ_SetDVRConfig and their last
// error), for tests of configuration pages without a device.  It keeps records by (command,
// channel), records every read and write in order, fails a given command with a given error,
// and can hold a command's calls until released (a stalled device, for cancel tests).  A record
// never seeded answers error 23 (not supported), or a pattern given for them.  A set command
// linked to its get command stores what later reads return.  Any thread; header only.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace DizidTest
{

class CFakeConfigSdk
{
public:
    static constexpr unsigned int s_nNotSupported = 23;

    struct tagCall
    {
        bool write = false;
        unsigned int command = 0;
        int channel = 0;
        std::vector<uint8_t> bytes; // what was written; what was returned for a read
    };

    template <class Record>
    void Seed(unsigned int getCommand, int channel, const Record& record)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
        m_records[{getCommand, channel}] = std::vector<uint8_t>(bytes, bytes + sizeof(Record));
    }
    // Reads of records never seeded answer these bytes, repeated to the size asked: a device
    // that sends anything (fuzzing).  Empty: error 23 again.
    void AnswerUnseeded(std::vector<uint8_t> pattern)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_unseeded = std::move(pattern);
    }
    void Link(unsigned int getCommand, unsigned int setCommand)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_setToGet[setCommand] = getCommand;
    }
    void Fail(unsigned int command, unsigned int error)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_failures[command] = error;
    }
    // Writes of one channel's record fail.
    void FailChannel(unsigned int command, int channel, unsigned int error)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_channelFailures[{command, channel}] = error;
    }
    void Heal(unsigned int command)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_failures.erase(command);
        for (auto failure = m_channelFailures.begin(); failure != m_channelFailures.end();)
            failure = failure->first.first == command ? m_channelFailures.erase(failure) : std::next(failure);
    }
    // Calls of command wait (after being counted) until Release().
    void Hold(unsigned int command)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held.insert(command);
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held.clear();
        m_changed.notify_all();
    }
    // How many calls are waiting in Hold.
    int Waiting() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_waiting;
    }

    // The record as stored (seeded or written), zero-filled when there is none.
    template <class Record>
    Record Stored(unsigned int getCommand, int channel) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Record record;
        std::memset(&record, 0, sizeof(record));
        const auto found = m_records.find({getCommand, channel});
        if (found != m_records.end())
            std::memcpy(&record, found->second.data(), std::min(sizeof(record), found->second.size()));
        return record;
    }

    std::vector<tagCall> Calls() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }
    std::vector<tagCall> Writes() const
    {
        std::vector<tagCall> writes;
        for (const tagCall& call : Calls())
        {
            if (call.write)
                writes.push_back(call);
        }
        return writes;
    }

    bool Get(int /*user*/, unsigned int command, int channel, void* buffer, unsigned int size,
             unsigned int* returned)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_calls.push_back({false, command, channel, {}});
        WaitWhileHeld(lock, command);
        if (Refused(command))
            return false;
        const auto channelFailure = m_channelFailures.find({command, channel});
        if (channelFailure != m_channelFailures.end())
            return Failed(channelFailure->second);
        const auto found = m_records.find({command, channel});
        if (found == m_records.end() && !m_unseeded.empty())
            return AnswerPattern(static_cast<uint8_t*>(buffer), size, returned);
        if (found == m_records.end())
            return Failed(s_nNotSupported);
        if (found->second.size() > size)
            return Failed(s_nBufferTooSmall);
        std::memcpy(buffer, found->second.data(), found->second.size());
        if (returned != nullptr)
            *returned = static_cast<unsigned int>(found->second.size());
        m_calls.back().bytes = found->second;
        return true;
    }

    bool Set(int /*user*/, unsigned int command, int channel, const void* buffer, unsigned int size)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const auto* bytes = static_cast<const uint8_t*>(buffer);
        m_calls.push_back({true, command, channel, std::vector<uint8_t>(bytes, bytes + size)});
        WaitWhileHeld(lock, command);
        if (Refused(command))
            return false;
        const auto channelFailure = m_channelFailures.find({command, channel});
        if (channelFailure != m_channelFailures.end())
            return Failed(channelFailure->second);
        const auto linked = m_setToGet.find(command);
        m_records[{linked == m_setToGet.end() ? command : linked->second, channel}] = m_calls.back().bytes;
        return true;
    }

    // The error of the calling thread's last failed call, as the SDK keeps it.
    static unsigned int LastError() { return Error(); }
    // Sets it, for stand-ins of other SDK calls that fail the same way.
    static void SetLastError(unsigned int error) { Error() = error; }

private:
    static constexpr unsigned int s_nBufferTooSmall = 43;

    static unsigned int& Error()
    {
        thread_local unsigned int error = 0;
        return error;
    }
    static bool Failed(unsigned int error)
    {
        Error() = error;
        return false;
    }
    bool AnswerPattern(uint8_t* buffer, unsigned int size, unsigned int* returned)
    {
        for (unsigned int i = 0; i < size; ++i)
            buffer[i] = m_unseeded[i % m_unseeded.size()];
        if (returned != nullptr)
            *returned = size;
        m_calls.back().bytes.assign(buffer, buffer + size);
        return true;
    }
    bool Refused(unsigned int command) const
    {
        const auto found = m_failures.find(command);
        return found != m_failures.end() && !Failed(found->second);
    }
    void WaitWhileHeld(std::unique_lock<std::mutex>& lock, unsigned int command)
    {
        if (m_held.count(command) == 0)
            return;
        ++m_waiting;
        m_changed.wait(lock, [&] { return m_held.count(command) == 0; });
        --m_waiting;
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::pair<unsigned int, int>, std::vector<uint8_t>> m_records;
    std::map<unsigned int, unsigned int> m_setToGet;
    std::map<unsigned int, unsigned int> m_failures;
    std::map<std::pair<unsigned int, int>, unsigned int> m_channelFailures;
    std::set<unsigned int> m_held;
    std::vector<uint8_t> m_unseeded;
    std::vector<tagCall> m_calls;
    int m_waiting = 0;
};

} // namespace DizidTest
