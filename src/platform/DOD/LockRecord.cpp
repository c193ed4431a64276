#include "platform/DOD/LockRecord.h"

#ifndef NDEBUG

#include <dlfcn.h>
#include <execinfo.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace DodLockRecord
{
namespace
{
constexpr int kFrames = 24;
// The record's own frames and the lock's: left out of the site that names a report.
constexpr int kSkippedFrames = 2;
constexpr int kSiteFrames = 8;

enum State
{
    Undecided = 0,
    Off = 1,
    Running = 2,
};
std::atomic<int> g_state{Undecided};

// The UI thread, 0 before a check is installed.
std::atomic<unsigned long> g_uiThread{0};

// Guards everything below and every tagLockState's fields.
std::mutex g_mutex;
// Made at first use and never freed: locks are taken while the program's statics are made and
// destroyed.
struct tagFiles
{
    std::string path;
    std::string program;
    std::set<std::string> sites;
};
tagFiles& Files()
{
    static tagFiles* files = new tagFiles;
    return *files;
}
FILE* g_file = nullptr; // opened at the first report: a program with none leaves no file

// What the UI thread waits for right now: a lock, or a thread to end.
struct tagWait
{
    tagLockState* lock = nullptr;
    bool joining = false;
    unsigned long nativeThread = 0;
    const void* thread = nullptr;
    IsJoinedThread isJoined = nullptr;
    unsigned generation = 0;
    void* frames[kFrames] = {};
    int frameCount = 0;
};
tagWait g_wait;

struct tagThread
{
    // A plain array: the thread's record must outlive its thread-local objects, whose
    // destructors take locks too.  Holds past its size are counted, not seen.
    tagLockState* held[64];
    int heldCount;
    int heldBeyond;
    int exchangeDepth;
    const char* entry;
    const void* workFor;
};
thread_local tagThread t_thread; // zeroed

unsigned long Self()
{
    return static_cast<unsigned long>(pthread_self());
}

bool IsUi()
{
    return g_uiThread.load(std::memory_order_relaxed) == Self();
}

void WriteFrames(void* const* frames, int count)
{
    for (int i = 0; i < count; ++i)
    {
        Dl_info info{};
        if (dladdr(frames[i], &info) != 0 && info.dli_fname != nullptr)
            // The program itself comes by the name it was started with.
            std::fprintf(
                g_file, "   %s+0x%zx\n", info.dli_fname[0] == '/' ? info.dli_fname : Files().program.c_str(),
                static_cast<size_t>(static_cast<char*>(frames[i]) - static_cast<char*>(info.dli_fbase)));
        else
            std::fprintf(g_file, "   ?+%p\n", frames[i]);
    }
}

// Under g_mutex.  Once per UI-side site and wait (the lock's kind, the exchange).
void Report(const std::string& what, void* const* uiFrames, int uiCount, void* const* otherFrames,
            int otherCount, const char* otherSide)
{
    char site[32 * kSiteFrames + 1] = {};
    size_t used = 0;
    for (int i = kSkippedFrames; i < std::min(uiCount, kSkippedFrames + kSiteFrames); ++i)
        used += static_cast<size_t>(std::snprintf(site + used, sizeof site - used, "%p ", uiFrames[i]));
    if (!Files().sites.insert(what + site).second)
        return;
    if (g_file == nullptr && !Files().path.empty())
    {
        g_file = std::fopen(Files().path.c_str(), "a");
        char program[4096] = {};
        if (readlink("/proc/self/exe", program, sizeof program - 1) > 0)
            Files().program = program;
        if (g_file != nullptr)
            std::fprintf(g_file, "## program %s\n", Files().program.c_str());
    }
    if (g_file == nullptr)
        return;
    std::fprintf(g_file, "== %s\n-- UI thread\n", what.c_str());
    WriteFrames(uiFrames, uiCount);
    if (otherCount > 0)
    {
        std::fprintf(g_file, "-- %s\n", otherSide);
        WriteFrames(otherFrames, otherCount);
    }
    std::fprintf(g_file, "==\n");
    std::fflush(g_file);
}

void Open(const char* path)
{
    std::string name(path);
    const size_t pid = name.find("%p");
    if (pid != std::string::npos)
        name.replace(pid, 2, std::to_string(getpid()));
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_file != nullptr)
        std::fclose(g_file);
    g_file = nullptr;
    Files().path = name;
    Files().sites.clear();
}

// A join of the calling thread, seen when it begins or ends an exchange: reported.
void CheckJoin(const char* entry, const char* when)
{
    unsigned generation = 0;
    unsigned long nativeThread = 0;
    const void* thread = nullptr;
    IsJoinedThread isJoined = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (!g_wait.joining)
            return;
        generation = g_wait.generation;
        nativeThread = g_wait.nativeThread;
        thread = g_wait.thread;
        isJoined = g_wait.isJoined;
    }
    // The kind's own test runs outside the record's mutex: it may take locks of its own.
    const bool joined = isJoined != nullptr ? isJoined(thread) : nativeThread == Self();
    if (!joined)
        return;
    void* frames[kFrames];
    const int count = backtrace(frames, kFrames);
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_wait.joining && g_wait.generation == generation)
        Report(std::string("joins a thread that ") + when + " the device exchange " + entry, g_wait.frames,
               g_wait.frameCount, frames, count, "joined thread");
}
} // namespace

bool On()
{
    int state = g_state.load(std::memory_order_acquire);
    if (state == Undecided)
    {
        const char* path = std::getenv("DIZID_LOCK_RECORD");
        if (path != nullptr && *path != '\0')
        {
            Open(path);
            state = Running;
        }
        else
            state = Off;
        int undecided = Undecided;
        if (!g_state.compare_exchange_strong(undecided, state))
            state = undecided;
    }
    return state == Running;
}

void Start(const char* path)
{
    Open(path);
    g_state.store(Running, std::memory_order_release);
}

void SetUiThreadCheck(int (*isUiThread)())
{
    // The check is installed on the UI thread (when the application object is made); asking it
    // here would count as a call of its own.
    g_uiThread.store(isUiThread != nullptr ? Self() : 0);
}

void Taking(tagLockState& state, bool exclusive)
{
    if (!IsUi())
        return;
    const unsigned long self = Self();
    void* frames[kFrames];
    int count = 0;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        const bool heldByOther =
            (state.owner != 0 && state.owner != self) || (exclusive && state.readers > 0);
        if (!heldByOther)
            return;
    }
    count = backtrace(frames, kFrames);
    std::lock_guard<std::mutex> lock(g_mutex);
    if (state.across != nullptr)
        Report(std::string("takes a ") + state.kind + " whose holder " +
                   (state.inExchange ? "is in the device exchange " : "held it across the device exchange ") +
                   state.across,
               frames, count, state.holderFrames, state.holderFrameCount, "holder (entering the exchange)");
    g_wait.lock = &state;
    std::copy(frames, frames + count, g_wait.frames);
    g_wait.frameCount = count;
}

void Took(tagLockState& state, bool exclusive)
{
    const unsigned long self = Self();
    tagThread& me = t_thread;
    if (me.heldCount < static_cast<int>(std::size(me.held)))
        me.held[me.heldCount++] = &state;
    else
        ++me.heldBeyond;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_wait.lock == &state && IsUi())
        g_wait.lock = nullptr;
    if (exclusive)
    {
        if (state.owner == self)
            ++state.depth;
        else
        {
            state.owner = self;
            state.depth = 1;
        }
    }
    else
        ++state.readers;
}

void Releasing(tagLockState& state, bool exclusive)
{
    tagThread& me = t_thread;
    int at = me.heldCount - 1;
    while (at >= 0 && me.held[at] != &state)
        --at;
    if (at < 0)
    {
        if (me.heldBeyond == 0)
            return; // taken before the record started
        --me.heldBeyond;
    }
    else
    {
        std::copy(me.held + at + 1, me.held + me.heldCount, me.held + at);
        --me.heldCount;
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    if (exclusive)
    {
        if (state.owner == Self() && --state.depth == 0)
            state.owner = 0;
    }
    else if (state.readers > 0)
        --state.readers;
    if (state.owner == 0 && state.readers == 0)
    {
        // The next hold starts clean: a report never rests on an earlier one.
        state.across = nullptr;
        state.inExchange = false;
        state.holderFrameCount = 0;
    }
}

void ExchangeBegins(const char* entry)
{
    tagThread& me = t_thread;
    if (me.exchangeDepth++ > 0)
        return;
    me.entry = entry;
    if (IsUi())
        return; // the device SDK's own report names these
    if (me.heldCount > 0)
    {
        void* frames[kFrames];
        const int count = backtrace(frames, kFrames);
        std::lock_guard<std::mutex> lock(g_mutex);
        for (int i = 0; i < me.heldCount; ++i)
        {
            tagLockState* state = me.held[i];
            if (state->across == nullptr)
            {
                state->across = entry;
                std::copy(frames, frames + count, state->holderFrames);
                state->holderFrameCount = count;
            }
            state->inExchange = true;
            if (g_wait.lock == state)
                Report(std::string("takes a ") + state->kind + " whose holder enters the device exchange " +
                           entry,
                       g_wait.frames, g_wait.frameCount, frames, count, "holder (entering the exchange)");
        }
    }
    CheckJoin(entry, "enters");
}

void ExchangeEnds()
{
    tagThread& me = t_thread;
    if (me.exchangeDepth == 0 || --me.exchangeDepth > 0)
        return;
    const char* entry = me.entry;
    me.entry = nullptr;
    if (IsUi())
        return;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        for (int i = 0; i < me.heldCount; ++i)
            me.held[i]->inExchange = false;
    }
    CheckJoin(entry, "was in");
}

void JoinBegins(unsigned long nativeThread, const void* thread, IsJoinedThread isJoined)
{
    if (!IsUi())
        return;
    void* frames[kFrames];
    const int count = backtrace(frames, kFrames);
    std::lock_guard<std::mutex> lock(g_mutex);
    g_wait.joining = true;
    g_wait.nativeThread = nativeThread;
    g_wait.thread = thread;
    g_wait.isJoined = isJoined;
    ++g_wait.generation;
    std::copy(frames, frames + count, g_wait.frames);
    g_wait.frameCount = count;
}

void JoinEnds()
{
    if (!IsUi())
        return;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_wait.joining = false;
}

void BeginWorkFor(const void* owner)
{
    t_thread.workFor = owner;
}

void EndWorkFor()
{
    t_thread.workFor = nullptr;
}

bool DoesWorkFor(const void* owner)
{
    return t_thread.workFor == owner;
}

bool UiWaits()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_wait.lock != nullptr || g_wait.joining;
}
} // namespace DodLockRecord

#endif
