// LogService: the one object behind the logging functions of LogModule.h.
//
// Producers (any thread) copy finished lines into a 2 MB ring under m_mutexQueue;
// one writer thread takes them oldest first and writes each to the targets that are
// on: standard output, the runtime's debug output, and rotating files in one folder
// ("ClientLog_<n>_W.log" while written, renamed "ClientLog_<n>.log" when finished).
//
// Locks: m_mutexService (start/stop) may be held while taking m_mutexFile or
// m_mutexQueue; those two are never held together.  The writer never takes
// m_mutexService.  A line's ring bytes stay reserved until the writer has written it,
// so producers never overwrite a line not yet written; when the ring is full new
// lines are dropped (-4) instead of blocking the caller.
//
// A log file that cannot be opened or written loses its line; the runtime's debug
// output says so once per failure streak (not per line), and the next line tries again.
#pragma once

#include "module/Log/logmodule/LogModule.h"
#include "platform/DOD/DOD.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class LogService
{
public:
    static constexpr unsigned kRingSize = 2097152;
    static constexpr unsigned kDefaultMaxFileSize = 2097152;
    // One formatted line: at most 10237 characters, CR, LF and a terminating zero.
    static constexpr unsigned kLineBufferSize = 10240;
    static constexpr unsigned kMaxFolderLength = 256;
    static constexpr unsigned kWriterStackSize = 131072;

    LogService();
    // Stops the writer without writing the lines still queued (they are lost).
    ~LogService();
    LogService(const LogService&) = delete;
    LogService& operator=(const LogService&) = delete;

    // Starts the writer thread (allocating the ring on first use).  0, -1 or -2 (stopped for good).
    int ServiceStart();
    // Stops the writer.  wait: the queued lines are written first; otherwise they are
    // dropped.  Either way the writer has ended on return, then the file target is
    // switched off (file kept under its "_W" name) and the ring released.
    int ServiceStop(bool wait);
    // Queues one line of length bytes (its terminating zero included).  0, -2, -4, -6.
    int PushData(const char* text, unsigned length);

    // File target; the caller holds FileMutex() for StartWriteFile and StopWriteFile.
    int InputDataToFile(const char* text, unsigned length);
    int StartWriteFile(const char* folder, unsigned maxSize);
    int StopWriteFile();
    int SwitchFileService(bool on, const char* folder, unsigned maxSize, bool wrap);
    DOD_Mutex& FileMutex() { return m_mutexFile; }

    // Waits until the lines queued before the call have reached the targets, at most
    // timeoutMs.  True when they have (or nothing runs).  Not from the writer thread.
    bool WaitWritten(unsigned timeoutMs);

    // Diagnostics (tests, benchmarks).
    bool IsStarted() const { return m_bStarted.load(); }
    unsigned FreeBytes();
    unsigned FileIndex();

private:
    friend int StartLogService();
    friend int StopLogService(bool forGood);
    friend int EnableTarget(log_services target, const char* folder, unsigned maxSize, unsigned wrap);
    friend int DisableTarget(log_services target);
    friend int AdjustLogLevel(log_level level);
    friend int WriteLog(log_level level, const char* file, int line, const char* format, ...);

    struct tagLineRecord
    {
        const char* pText;
        unsigned nLength;   // bytes of the line, terminating zero included
        unsigned nReserved; // bytes given back once written: the line plus a skipped ring tail
    };

    static void* WriteLogProc(void* param);
    void RunWriter();
    // Moves the oldest queued lines (their bytes stay reserved) into batch; false when
    // the writer is to end.
    bool TakeBatch(std::vector<tagLineRecord>& batch);
    void WriteToTargets(const char* text, unsigned length);
    void GiveBack(const tagLineRecord& record);

    void DisableFileTarget();
    void CloseFile();
    void FinishFileIfFull(unsigned length);
    int OpenNextFile();
    int AppendToFile(const char* text, unsigned length);
    void ReportFileFault(const char* what, const std::string& path);
    std::string FilePath(bool working) const;
    bool AnyTargetOn() const;

    std::atomic<bool> m_bStarted{false};
    std::atomic<int> m_nLogLevel{LOG_LEVEL_INF};
    DOD_Mutex m_mutexService;
    bool m_bStopped = false;
    std::atomic<bool> m_bStdoutTarget{false};
    std::atomic<bool> m_bDebugTarget{false};
    std::atomic<bool> m_bFileTarget{false};
    DOD_HANDLE m_hWriteThread = nullptr;

    // Guarded by m_mutexQueue (the atomics are written under it except by the writer's
    // give-back, which only adds).
    DOD_Mutex m_mutexQueue{DOD_Mutex::Plain};
    bool m_bQuit = false;
    std::atomic<bool> m_bDiscard{false}; // with m_bQuit: end without writing the queued lines
    std::unique_ptr<char[]> m_pRingBuf;
    char* m_pWritePos = nullptr;
    std::atomic<unsigned> m_nFreeBytes{0};
    std::deque<tagLineRecord> m_queLines;
    uint64_t m_nQueuedLines = 0;              // lines accepted since the process started
    std::atomic<uint64_t> m_nWrittenLines{0}; // of those, lines handled by the writer (or discarded)

    // Guarded by m_mutexFile.
    DOD_Mutex m_mutexFile;
    DOD_FILE m_hFile = DOD_INVALID_FILE;
    unsigned m_nFileIndex = 0;
    bool m_bWrapIndex = true;
    unsigned m_nMaxFileSize = 0;
    uint64_t m_nFileSize = 0; // bytes written to the open file
    char m_szLogDir[260] = {};
    bool m_bFileFaultReported = false;
};
