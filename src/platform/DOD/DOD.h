// DOD: the portable runtime under the core (threads, mutexes, semaphores, ticks,
// files and folders, the executable's path, host-name resolution, debug output,
// processor, adapter and memory statistics).
//
// Conventions: functions returning int give 0 on success and -1 on failure; the
// reason of the last failure on the calling thread is DOD_GetLastError() (an errno
// value).  Every function may be called from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <shared_mutex>
#include <thread>

#include "platform/DOD/LockRecord.h"

extern "C"
{

    typedef void* DOD_HANDLE;
    typedef void* DOD_SEM;
    typedef int DOD_FILE;

#define DOD_INVALID_FILE (-1)

    int DOD_Init(void);
    int DOD_Fini(void);
    int DOD_GetLastError(void);

    // ---- time -------------------------------------------------------------------
    void DOD_Sleep(unsigned int milliseconds);
    // Milliseconds since an arbitrary start; wraps around after about 49 days.
    unsigned int DOD_GetTimeTick(void);
    // The same clock without wrapping.
    int64_t DOD_GetTimeTick64(void);
    // Local calendar fields (year 1970-2100, month 1-12, day within that month, hour
    // 0-23, minute and second 0-59) to seconds since the epoch, daylight saving decided
    // by the system (a time inside a spring-forward gap counts as that clock reading
    // before the change).  Fields out of range are refused with -1, never carried over
    // into the next month or year.
    int DOD_LocalTimeToSeconds(int year, int month, int day, int hour, int minute, int second,
                               int64_t* seconds);

    // ---- threads ----------------------------------------------------------------
    typedef void* (*DOD_THREAD_ROUTINE)(void* param);
    // Starts a joinable thread.  stackSize 0 takes the system default.  Null on failure.
    DOD_HANDLE DOD_Thread_Create(DOD_THREAD_ROUTINE routine, void* param, unsigned int stackSize);
    // Waits for the thread to end and releases its handle.  A thread may not wait for itself.
    int DOD_Thread_Wait(DOD_HANDLE thread);
    // Ends the calling thread (its routine's return is the normal way; this is for the rare early exit).
    void DOD_Thread_Exit(void);
    // Small positive number unique among the process's live threads.
    int DOD_Thread_GetSelfId(void);

    // ---- thread pools ------------------------------------------------------------
    typedef int (*DOD_POOL_ROUTINE)(void* param);
    // A pool that runs queued jobs on at most maxThreads threads at a time (each with
    // stackSize bytes of stack, 0 the system default); minThreads is accepted for the
    // callers' sake and threads are made as jobs need them.  Null on failure.
    DOD_HANDLE DOD_ThreadPool_CreateEx(int minThreads, int maxThreads, unsigned int stackSize);
    // Queues one job: routine(param) runs once on a pool thread, jobs starting in queueing
    // order.  flags is kept for the callers' sake.  -1 on failure (the job will not run).
    int DOD_ThreadPool_WorkEx(DOD_HANDLE pool, DOD_POOL_ROUTINE routine, void* param, int flags);
    // Runs the jobs still queued, waits until none runs, ends the threads and frees the
    // pool.  Not from a job of the same pool.
    int DOD_ThreadPool_Destroy(DOD_HANDLE pool);

    // ---- semaphores -------------------------------------------------------------
    int DOD_SemCreate(DOD_SEM* sem, unsigned int initialCount);
    int DOD_SemDestroy(DOD_SEM* sem);
    int DOD_SemPost(DOD_SEM* sem);
    int DOD_SemWait(DOD_SEM* sem);
    // -1 on time-out as on failure.
    int DOD_SemTimedWait(DOD_SEM* sem, unsigned int milliseconds);

    // ---- plain mutex handles (recursive) -------------------------------------------
    DOD_HANDLE DOD_MutexCreate(void);
    int DOD_MutexDestroy(DOD_HANDLE mutex);
    int DOD_MutexLock(DOD_HANDLE mutex);
    int DOD_MutexUnlock(DOD_HANDLE mutex);

    // ---- files ------------------------------------------------------------------
    enum
    {
        DOD_FILE_READ = 0x01,
        DOD_FILE_WRITE = 0x02,
        DOD_FILE_CREATE = 0x04,
        DOD_FILE_APPEND = 0x08,
        DOD_FILE_TRUNCATE = 0x10,
    };
    enum
    {
        DOD_SEEK_SET = 0,
        DOD_SEEK_CUR = 1,
        DOD_SEEK_END = 2,
    };
    // Access modes of DOD_AccessFile: 0 exists, 2 writable, 4 readable, 6 both.
    // A file DOD_OpenFile creates gets permissions when it is a POSIX mode (1..0777),
    // else 0600; DOD_CopyFile creates 0600 and DOD_MakeDir 0700 (the umask applies).
    DOD_FILE DOD_OpenFile(const char* path, int flags, int permissions);
    int DOD_CloseFile(DOD_FILE file);
    int DOD_ReadFile(DOD_FILE file, void* buffer, unsigned int size, unsigned int* bytesRead);
    int DOD_WriteFile(DOD_FILE file, const void* buffer, unsigned int size, unsigned int* bytesWritten);
    int DOD_FileSeek(DOD_FILE file, int64_t offset, int whence, int64_t* position);
    int DOD_FileStat(DOD_FILE file, uint64_t* size);
    int DOD_DeleteFile(const char* path);
    int DOD_RenameFile(const char* from, const char* to);
    int DOD_CopyFile(const char* from, const char* to, int failIfExists);
    int DOD_AccessFile(const char* path, int mode);
    // DOD_OpenFile for a file that must be a regular one (a user's chosen target or source): a
    // link is not followed, a FIFO, device, socket or folder is refused without blocking on it
    // (never read from or written to), and DOD_FILE_TRUNCATE empties the file only once it proved
    // a regular one.  -1 on failure, DOD_GetLastError() then ELOOP for a link, ENXIO for a FIFO,
    // device or socket, EISDIR for a folder, else the system's reason.
    DOD_FILE DOD_OpenRegularFile(const char* path, int flags, int permissions);

    // ---- folders ----------------------------------------------------------------
    // An existing folder counts as made.
    int DOD_MakeDir(const char* path);
    int DOD_RemoveDir(const char* path);
    DOD_HANDLE DOD_OpenDir(const char* path);
    // Next entry name ("." and ".." skipped) into name (size bytes); -1 at the end.
    // isDir is 1 for a folder, 0 for anything else (a link to a folder included).
    int DOD_FindFile(DOD_HANDLE dir, char* name, unsigned int size, int* isDir);
    int DOD_CloseDir(DOD_HANDLE dir);
    // 1 when path is a symbolic link (whatever it points to), 0 when it is something else, -1 on failure.
    int DOD_IsSymLink(const char* path);

    // ---- process ----------------------------------------------------------------
    // The executable's full path into path (size bytes, terminated).
    int DOD_GetCurExePath(char* path, unsigned int size);

    // ---- network ----------------------------------------------------------------
    typedef struct DOD_ADDRINFO
    {
        int family;       // AF_INET or AF_INET6
        char address[64]; // numeric text form
        struct DOD_ADDRINFO* next;
    } DOD_ADDRINFO;
    // Resolves host (name or numeric text).  service may be null; hints are ignored (any family).
    int DOD_GetAddressInfo(const char* host, const char* service, const void* hints, DOD_ADDRINFO** result);
    void DOD_FreeAddressInfo(DOD_ADDRINFO* result);
    // Like inet_pton: 1 parsed, 0 not an address of that family, -1 unknown family.
    int DOD_InetPton(int family, const char* text, void* address);

    // ---- system statistics (Linux /proc and /sys) ---------------------------------
    // Processor record: seven unsigned 64-bit counters per processor, in clock ticks since boot.
    // Counter 0 is the idle time (idle and waiting for input/output); counters 1 to 4 add up to the
    // total time, idle included (1 idle, 2 user, 3 system with interrupts, 4 stolen by a hypervisor);
    // counters 5 and 6 hold guest time, already counted in user time.
    typedef struct DOD_CPU_PERFORMANCE
    {
        uint64_t counters[7];
    } DOD_CPU_PERFORMANCE;

    // Number of processors online (the per-processor lines of /proc/stat); 0 when unknown.
    int DOD_GetCPUNumber(void);
    // Fills one processor record per processor into buffer; *length goes in as the buffer's size in
    // bytes and comes back as the number of bytes filled (whole records only, in processor order).
    int DOD_GetCPUPerformance(void* buffer, int* length);

    // One entry of the adapter list, in the order /proc/net/dev lists the adapters.
    typedef struct DOD_ADAPTER_INFO
    {
        struct DOD_ADAPTER_INFO* next; // null at the end
        uintptr_t adapterId;           // the adapter's interface index
        char name[64];
    } DOD_ADAPTER_INFO;
    // Builds the adapter list into *list (null when there is no adapter).
    int DOD_GetAdapterInfo(DOD_ADAPTER_INFO** list);
    // Frees a list of DOD_GetAdapterInfo; null is accepted.
    void DOD_FreeAdapterInfo(DOD_ADAPTER_INFO* list);

    // Traffic of one adapter (300 bytes).  The caller sets adapterId; the query fills the rest.
    // The byte counters are the adapter's totals cut to 32 bits, so they wrap.
    typedef struct DOD_NETWORK_FLOW
    {
        char name[260];         // bytes 0-259
        uint32_t adapterId;     // bytes 260-263 (input)
        uint32_t linkSpeed;     // bytes 264-267, bits per second; 0 when the link has no known speed
        uint32_t receivedBytes; // bytes 268-271
        uint32_t receivedPackets;
        uint32_t sentBytes; // bytes 276-279
        uint32_t sentPackets;
        uint32_t reserved[4];
    } DOD_NETWORK_FLOW;
    int DOD_GetNetWorkFlowData(DOD_NETWORK_FLOW* flow);

    // Memory the process holds in physical memory (resident set), in bytes.
    int DOD_GetProcessMemoryUsage(uint64_t* bytes);

    // ---- debug output -----------------------------------------------------------
    // One line to the debug output (standard error unless redirected), printf-style.
    void DOD_OutputDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
    void DOD_OutputDebugString(const char* text);
    // Where debug output goes: a function that takes each finished line, or null for standard error.
    typedef void (*DOD_DEBUG_SINK)(const char* line);
    void DOD_SetDebugSink(DOD_DEBUG_SINK sink);

} // extern "C"

// A runtime mutex.  Made with the default constructor it is recursive: the
// same thread may lock it again (handles and several managers rely on this).
class DOD_Mutex
{
public:
    enum Type
    {
        Recursive = 0,
        Plain = 1,
    };
    DOD_Mutex();
    explicit DOD_Mutex(Type type);
    ~DOD_Mutex();
    DOD_Mutex(const DOD_Mutex&) = delete;
    DOD_Mutex& operator=(const DOD_Mutex&) = delete;

    int Lock();
    int Unlock();
    bool TryLock();

    // Standard Lockable names, so std::lock_guard and std::unique_lock work.
    void lock() { Lock(); }
    void unlock() { Unlock(); }
    bool try_lock() { return TryLock(); }

private:
    struct Impl;
    Impl* m_pImpl;
};

// A reader-writer lock (std::unique_lock and std::shared_lock work): the standard one, which the
// lock record of debug builds sees (platform/DOD/LockRecord.h).
class DOD_SharedMutex
{
public:
    DOD_SharedMutex() = default;
    DOD_SharedMutex(const DOD_SharedMutex&) = delete;
    DOD_SharedMutex& operator=(const DOD_SharedMutex&) = delete;

    void lock();
    void unlock();
    bool try_lock();
    void lock_shared();
    void unlock_shared();
    bool try_lock_shared();

private:
    std::shared_mutex m_mutex;
#ifndef NDEBUG
    DodLockRecord::tagLockState m_record{"DOD_SharedMutex"};
#endif
};

// Joins thread; the lock record of debug builds sees the wait.
inline void DOD_JoinThread(std::thread& thread)
{
    DodLockRecord::CJoin join(static_cast<unsigned long>(thread.native_handle()), nullptr, nullptr);
    thread.join();
}

// Scoped lock over a DOD_Mutex.
class DOD_MutexGuard
{
public:
    explicit DOD_MutexGuard(DOD_Mutex& mutex) : m_mutex(mutex) { m_mutex.Lock(); }
    ~DOD_MutexGuard() { m_mutex.Unlock(); }
    DOD_MutexGuard(const DOD_MutexGuard&) = delete;
    DOD_MutexGuard& operator=(const DOD_MutexGuard&) = delete;

private:
    DOD_Mutex& m_mutex;
};
