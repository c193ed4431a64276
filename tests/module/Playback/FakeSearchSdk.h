// A scripted stand-in for the SDK's search calls: each opened search plays the next script
// (its find-next answers in order, then the end), and every call is recorded.  Installed for
// its lifetime; one at a time.
#pragma once

#include "module/Playback/Private/FindDeadline.h"
#include "module/Playback/Private/SearchSdk.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace DizidTest
{

struct tagFakeAnswer
{
    int status = DEZ_FIND_END;
    std::vector<uint8_t> record; // of DEZ_FIND_FOUND
};

// The answers of one search, in order; after the last one DEZ_FIND_END (or busy for ever).
struct tagFakeSearch
{
    std::deque<tagFakeAnswer> answers;
    bool busyForever = false;

    template <typename Record>
    tagFakeSearch& Found(const Record& record)
    {
        tagFakeAnswer answer{DEZ_FIND_FOUND, std::vector<uint8_t>(sizeof record)};
        std::memcpy(answer.record.data(), &record, sizeof record);
        answers.push_back(std::move(answer));
        return *this;
    }
    tagFakeSearch& Busy(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            answers.push_back(tagFakeAnswer{DEZ_FIND_BUSY, {}});
        return *this;
    }
    tagFakeSearch& Failed()
    {
        answers.push_back(tagFakeAnswer{DEZ_FIND_FAILED, {}});
        return *this;
    }
};

class CFakeSearchSdk
{
public:
    CFakeSearchSdk();
    ~CFakeSearchSdk();
    CFakeSearchSdk(const CFakeSearchSdk&) = delete;
    CFakeSearchSdk& operator=(const CFakeSearchSdk&) = delete;

    // Opens take the scripts in order; an open without a script left is refused.
    void AddSearch(tagFakeSearch search) { m_scripts.push_back(std::move(search)); }
    // The next open fails with this error.
    void RefuseNextOpen(unsigned int error) { m_refuseError = error; }

    // The condition record of every open, in order.
    std::vector<std::vector<uint8_t>> conditions;
    template <typename Condition>
    Condition ConditionAt(size_t index) const
    {
        Condition condition;
        std::memcpy(&condition, conditions.at(index).data(), sizeof condition);
        return condition;
    }
    // Counted on the searching thread, read on the test's.
    std::atomic<int> opens{0};
    std::atomic<int> closes{0};
    std::atomic<int> nexts{0};
    // Called before every find-next answer (a test stops a search from here).
    std::function<void()> onNext;
    // The error a failed call leaves.
    unsigned int failError = 29;

    // Labels: the identifier insert gives; whether edits succeed; the records sent.
    std::string insertedId = "label-1";
    bool editsSucceed = true;
    std::vector<tagDEZ_RECORD_LABEL> inserted;
    std::vector<int> insertHandles;
    std::vector<tagDEZ_MOD_RECORD_LABEL> renamed;
    std::vector<tagDEZ_DEL_RECORD_LABEL> deleted;

    // Pictures: the bytes the device gives (fails when they do not fit, as the SDK does).
    std::vector<char> pictureBytes;
    std::vector<std::string> pictureNames;
    std::vector<unsigned int> pictureBuffers;

private:
    static CFakeSearchSdk& Current();
    int Open(const void* condition, size_t size);
    int Next(int handle, void* record, size_t size);
    int Close(int handle);
    bool Edit(bool sent);
    int GetPicture(const char* name, char* buffer, unsigned int size, unsigned int* returned);

    template <typename Condition>
    static int OpenOf(int, const Condition* condition)
    {
        return Current().Open(condition, sizeof *condition);
    }
    template <typename Record>
    static int NextOf(int handle, Record* record)
    {
        return Current().Next(handle, record, sizeof *record);
    }
    static DEZ_BOOL CloseOf(int handle) { return Current().Close(handle); }
    static DEZ_BOOL Insert(int playHandle, const tagDEZ_RECORD_LABEL* label,
                           tagDEZ_LABEL_IDENTIFY* identifier);
    static DEZ_BOOL Modify(int, const tagDEZ_MOD_RECORD_LABEL* label);
    static DEZ_BOOL Delete(int, const tagDEZ_DEL_RECORD_LABEL* labels);
    static DEZ_BOOL Picture(int, const char* name, char* buffer, unsigned int size, unsigned int* returned);
    static unsigned int LastError() { return Current().m_lastError; }

    std::deque<tagFakeSearch> m_scripts;
    std::vector<tagFakeSearch> m_open;
    unsigned int m_refuseError = 0;
    unsigned int m_lastError = 0;
    Dizid::tagSearchSdk m_table;
    const Dizid::tagSearchSdk* m_previous = nullptr;
};

// A clock that moves only when the search sleeps, so a deadline passes without waiting.
struct tagFakeClock
{
    Dizid::tagFindTiming::Clock::time_point now{};
    unsigned int slept = 0; // milliseconds

    Dizid::tagFindTiming Timing(std::chrono::milliseconds limit)
    {
        return Dizid::tagFindTiming{[this] { return now; },
                                    [this](unsigned int ms)
                                    {
                                        slept += ms;
                                        now += std::chrono::milliseconds(ms);
                                    },
                                    limit};
    }
};

} // namespace DizidTest
